/*
 * Checks the settings file from single values up to the whole Preferences object. ReadINI and
 * WriteINI handle one key in the file at IniPath(), LoadPreferences turns section 1 into the
 * global Pref, and the combo functions use section CMBSET, with lookup numbers for categories and
 * plain text for sort orders. Many tests write the file as raw text, run one step and compare the
 * values or the complete file text. Pref outlives a single test, so each test that checks it calls
 * LoadPreferences first.
 */
#include "StoreFixture.h"

#include "FileMode.h"

#include "AppPath.h"
#include "AppSettings.h"
#include "DataFile.h"
#include "Ini.h"
#include "MsgBox.h"
#include "Preferences.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace dl;

namespace {

// A file that cannot be opened reads as empty text, the same as an empty file. The callers compare
// with text that is not empty, so a missing file still fails them.
QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Replaces the whole file. It is closed when the function returns, so the text is on disk before
// the next read. ASSERT_TRUE needs a void function and leaves only this one on failure.
void writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Every preference as "name=value", so that one comparison names the ones
// that went astray.
QStringList prefFields(const Preferences& p)
{
    const auto b = [](bool v) { return QString(v ? "true" : "false"); };
    const auto n = [](qint64 v) { return QString::number(v); };
    // A preference missing from this list is not compared at all. A new one needs a line here, its
    // default at the same place in the list of defaults below, and a case of its own in the test
    // of single keys.
    return {"SearchOpt=" + p.SearchOpt,
            "LvGridLine=" + b(p.LvGridLine),
            "LvLineColor=" + b(p.LvLineColor),
            "Time24=" + b(p.Time24),
            "NoDatedAct=" + b(p.NoDatedAct),
            "UpdateChk=" + b(p.UpdateChk),
            "HomeDayAct=" + n(p.HomeDayAct),
            "HomeDayReview=" + n(p.HomeDayReview),
            "HomeDayWF=" + n(p.HomeDayWF),
            "ShowLun=" + b(p.ShowLun),
            "IconMenu=" + b(p.IconMenu),
            "PrjClrIng=" + n(p.PrjClrIng),
            "PrjClrWait=" + n(p.PrjClrWait),
            "PrjClrII=" + n(p.PrjClrII),
            "PrjClrFinish=" + n(p.PrjClrFinish),
            "ActClrToday=" + n(p.ActClrToday),
            "ActClrPast=" + n(p.ActClrPast),
            "ActClrFur=" + n(p.ActClrFur),
            "ActClrNoTime=" + n(p.ActClrNoTime),
            "ActClrDone=" + n(p.ActClrDone),
            "SDayClr=" + n(p.SDayClr),
            "CInfoClr=" + n(p.CInfoClr),
            "TPrjShow=" + b(p.TPrjShow),
            "WPrjShow=" + b(p.WPrjShow),
            "APrjShow=" + b(p.APrjShow),
            "TPrjShowNo=" + n(p.TPrjShowNo),
            "WPrjShowNo=" + n(p.WPrjShowNo),
            "APrjShowNo=" + n(p.APrjShowNo),
            "Sep1=" + p.Sep1,
            "Sep2=" + p.Sep2,
            "BackupDir=" + p.BackupDir,
            "ExitBackup=" + b(p.ExitBackup),
            "BackupNo=" + n(p.BackupNo)};
}

} // namespace

class SettingsTest : public StoreFixture {};

TEST_F(SettingsTest, MissingFileGivesDefaultsAndTheFirstWriteCreatesIt)
{
    ASSERT_FALSE(QFile::exists(IniPath()));
    EXPECT_EQ(ReadINI("1", "Sep1", "["), "[");
    WriteINI("CMBSET", "PSort", "제목");
    EXPECT_TRUE(QFile::exists(IniPath()));
    // Section and key are found whatever their case. The default differs from the stored value, so
    // a miss would show.
    EXPECT_EQ(ReadINI("cmbset", "psort", "상태"), "제목");
}

TEST_F(SettingsTest, WritesChangeValuesInPlaceAndKeepEverythingElse)
{
    // The four writes below replace a value, add a key to a section in the middle, add one to the
    // last section, and add a new section. The comment line and untouched keys must come through
    // unchanged.
    writeFile(IniPath(), "; my notes\n[1]\nTime24=True\nSep1=<\n\n[CMBSET]\nACat=21\n");
    // The key is matched without regard to case, but the line takes the spelling of the write:
    // Time24=True becomes time24=False.
    WriteINI("1", "time24", "False");
    // A new key goes after the last filled line of its section, before the blank line that sets
    // off the next one.
    WriteINI("1", "ShowLun", "0");
    WriteINI("CMBSET", "PSort", "사용자정의");
    WriteINI("New", "Key", "값");
    EXPECT_EQ(readFile(IniPath()),
              "; my notes\n[1]\ntime24=False\nSep1=<\nShowLun=0\n\n[CMBSET]\nACat=21\nPSort=사용자정의\n\n[New]\nKey=값\n");

    // Of two sections of one name the first counts, for reading and writing.
    writeFile(IniPath(), "[1]\nSep1=<\n[CMBSET]\nACat=21\n[1]\nSep1=(\nSep2=)\n");
    EXPECT_EQ(ReadINI("1", "Sep1", "["), "<");
    // Sep2 stands only in the second [1], so the default comes back and not the ")" found there.
    EXPECT_EQ(ReadINI("1", "Sep2", "]"), "]");
    // The key is added to the first [1], although the second one already has a Sep2, which stays
    // as it was.
    WriteINI("1", "Sep2", ">");
    EXPECT_EQ(readFile(IniPath()), "[1]\nSep1=<\nSep2=>\n[CMBSET]\nACat=21\n[1]\nSep1=(\nSep2=)\n");
}

TEST_F(SettingsTest, EmptyValueGivesTheDefaultAndLongValuesAreKeptWhole)
{
    const QString longValue(300, QChar('x'));
    // Sep1 is present without a value and counts as missing. For Sep2 the spaces outside the
    // quotes and the quotes themselves are dropped, which leaves just the brace.
    writeFile(IniPath(), "[1]\nSep1=\nBackupDir=" + longValue + "\nSep2=  \"}\"  \n");
    EXPECT_EQ(ReadINI("1", "Sep1", "["), "[");
    EXPECT_EQ(ReadINI("1", "BackupDir", ""), longValue);
    EXPECT_EQ(ReadINI("1", "Sep2", "]"), "}");
}

TEST_F(SettingsTest, FailedWriteIsShown)
{
    // A folder in the file's place cannot be written as a file.
    QDir().mkpath(IniPath());
    MsgBoxScript boxes;
    WriteINI("1", "Time24", "1");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "An error occured while writing profile!");
    EXPECT_EQ(boxes.last().icon(), vbInformation);
    EXPECT_EQ(boxes.last().title, "Dayloom");
}

// The file-size limit of the process stands in for a full disk: writes past
// it fail as they would with no room left.
class FullDisk {
public:
    // The limit holds for every file the process writes, so the object should live in as small a
    // block as possible.
    explicit FullDisk(rlim_t bytes)
    {
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write returns an error that the tested code can handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays, because a process without special
        // rights could not raise it again afterwards.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        // The limit goes back before the signal handler, so that there is no moment with a low
        // limit and a deadly signal.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SettingsTest, FullDiskKeepsEverySettingAndIsReported)
{
    // About 230 bytes, well over the 64 allowed below, so a rewrite of the whole file cannot fit.
    const QString before = "[1]\nTime24=True\nSep1=<\nBackupDir=" + QString(200, QChar('d')) + "\n";
    writeFile(IniPath(), before);
    MsgBoxScript boxes;
    {
        // The block ends before the checks, so that nothing they write runs into the limit.
        FullDisk full(64);
        EXPECT_FALSE(WriteINI("1", "ShowLun", "0"));
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "An error occured while writing profile!");
    // The old text is complete, so the failed write cannot have begun by emptying the settings
    // file.
    EXPECT_EQ(readFile(IniPath()), before);
    // Lists hidden files as well: a partly written helper file whose name starts with DYPref must
    // not stay behind.
    EXPECT_EQ(QDir(dir.dataDir()).entryList({"DYPref*"}, QDir::Files | QDir::Hidden), QStringList{"DYPref.ini"});
}

TEST_F(SettingsTest, ValuesAndNamesWithLineBreaksAreRefused)
{
    writeFile(IniPath(), "[1]\nExitBackup=False\nBackupNo=30\n");
    // The break may sit in the value, the key or the section, and a bare carriage return counts as
    // one too. Written as passed, the first value would leave two more lines that read as settings
    // of their own.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"1", "BackupDir", "/home/me/bk\nExitBackup=True\nBackupNo=0"},
        {"1", "BackupDir", "/home/me/bk\r[1]\rBackupNo=0"},
        {"1", "Backup\nNo", "0"},
        {"1]\n[1", "BackupNo", "0"},
    };
    for (const auto& c : cases) {
        MsgBoxScript boxes;
        EXPECT_FALSE(WriteINI(c.section, c.key, c.value)) << c.value;
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith("줄바꿈이 들어 있는 값은 설정파일에 저장할 수 없습니다.")) << c.value;
        // Unchanged text shows that the refusal comes before the file is touched.
        EXPECT_EQ(readFile(IniPath()), "[1]\nExitBackup=False\nBackupNo=30\n") << c.value;
    }
}

TEST_F(SettingsTest, SettingsFileAndTheDataFolderAreTheOwnersOnly)
{
    // The data file is closed before its folder is removed. WriteINI then has to create the folder
    // itself, which lets the test check the folder's mode as well.
    CloseDataFile();
    ASSERT_TRUE(QDir(dir.dataDir()).removeRecursively());
    WriteINI("1", "Time24", "True");
    // Octal modes: 0600 is reading and writing for the owner. The folder's 0700 adds the right to
    // enter it, without which the file inside could not be reached.
    EXPECT_EQ(FileMode(IniPath()), 0600);
    EXPECT_EQ(FileMode(dir.dataDir()), 0700);
    // A file made readable to all earlier is made private by the next write.
    ASSERT_TRUE(QFile(IniPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    WriteINI("1", "Time24", "False");
    EXPECT_EQ(FileMode(IniPath()), 0600);
}

TEST(IniConversions, BooleansNumbersAndWholeNumbers)
{
    // Case does not matter, and a number is true unless it is 0, so 2.5 and -1 are true. Other
    // text gives no value instead of false, which lets the caller tell a bad entry from a real
    // False and use its default.
    struct BoolCase {
        const char* text;
        std::optional<bool> value;
    } bools[] = {{"True", true}, {"FALSE", false}, {"true", true}, {"1", true}, {"0", false},
                 {"-1", true},   {"2.5", true},    {"yes", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : bools)
        EXPECT_EQ(IniToBool(c.text), c.value) << c.text;

    // The number at the start is taken and the rest ignored, so "12abc" is 12 and "abc" is 0.
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A number beyond 32 bits gives
    // no value.
    struct LongCase {
        const char* text;
        std::optional<qint32> value;
    } longs[] = {{"255", 255}, {"abc", 0}, {"12abc", 12}, {"  -7", -7}, {"2.5", 2}, {"3.5", 4},
                 {"16711680", 16711680}, {"99999999999", std::nullopt}};
    for (const auto& c : longs)
        EXPECT_EQ(IniToLong(c.text), c.value) << c.text;

    // The largest 16-bit number is 32767, so 40000 gives no value; it is neither cut to the limit
    // nor wrapped.
    EXPECT_EQ(IniToInt("40000"), std::nullopt);
    EXPECT_EQ(IniToInt("15"), std::optional<qint16>(15));
    EXPECT_EQ(IniToWholeLong("20"), std::optional<qint32>(20));
    // Stricter than IniToLong, which would stop at the x and give 20.
    EXPECT_EQ(IniToWholeLong("20x"), std::nullopt);
}

TEST_F(SettingsTest, LoadPreferencesUsesDefaultsForMissingKeys)
{
    Pref = Preferences{};
    Pref.Time24 = true;  // proves the reading replaces every value
    LoadPreferences();
    const Preferences d;
    EXPECT_EQ(Pref.SearchOpt, "0100010000");
    EXPECT_FALSE(Pref.Time24);
    EXPECT_EQ(Pref.HomeDayAct, 2);
    EXPECT_EQ(Pref.HomeDayReview, 2);
    EXPECT_EQ(Pref.HomeDayWF, 3);
    EXPECT_EQ(Pref.PrjClrII, 16711680);
    EXPECT_EQ(Pref.SDayClr, 12615680);
    EXPECT_EQ(Pref.APrjShowNo, 15);
    // This default depends on where the fixture keeps its data, so it is built here from DataDir()
    // and not written out.
    EXPECT_EQ(Pref.BackupDir, DataDir() + "/");
    EXPECT_EQ(Pref.BackupNo, 20);
    // Every default, as the settings file's keys promise them.
    EXPECT_EQ(prefFields(Pref),
              (QStringList{"SearchOpt=0100010000", "LvGridLine=true", "LvLineColor=false", "Time24=false",
                           "NoDatedAct=true", "UpdateChk=true", "HomeDayAct=2", "HomeDayReview=2", "HomeDayWF=3",
                           "ShowLun=true", "IconMenu=true", "PrjClrIng=0", "PrjClrWait=192", "PrjClrII=16711680",
                           "PrjClrFinish=8421504", "ActClrToday=0", "ActClrPast=255", "ActClrFur=16711680",
                           "ActClrNoTime=0", "ActClrDone=8421504", "SDayClr=12615680", "CInfoClr=10485760",
                           "TPrjShow=true", "WPrjShow=true", "APrjShow=true", "TPrjShowNo=8", "WPrjShowNo=10",
                           "APrjShowNo=15", "Sep1=[", "Sep2=]", "BackupDir=" + DataDir() + "/",
                           "ExitBackup=false", "BackupNo=20"}));
}

// One key at a time, each set to a value of its own: only its own variable
// takes it, every other keeps its default.
TEST_F(SettingsTest, EachKeyOfSectionOneGoesIntoItsOwnVariable)
{
    // The fixture's folder has no settings file yet, so this load leaves the defaults in Pref.
    // Every case below starts from this copy.
    LoadPreferences();
    const Preferences defaults = Pref;
    // The line goes into the file, and change makes the same step on a copy of the defaults. Key
    // and field names can differ: Search fills SearchOpt, and HomeDay fills three fields.
    const struct Case {
        const char* line;
        std::function<void(Preferences&)> change;
    } cases[] = {
        {"Search=1111100000", [](Preferences& p) { p.SearchOpt = "1111100000"; }},
        {"LvGridLine=False", [](Preferences& p) { p.LvGridLine = false; }},
        {"LvLineColor=True", [](Preferences& p) { p.LvLineColor = true; }},
        {"Time24=True", [](Preferences& p) { p.Time24 = true; }},
        {"NoDatedAct=False", [](Preferences& p) { p.NoDatedAct = false; }},
        {"UpdateChk=False", [](Preferences& p) { p.UpdateChk = false; }},
        {"HomeDay=579", [](Preferences& p) {
             // HomeDay packs three settings into one value, a digit for each: 579 gives 5, 7 and 9
             // in this order.
             p.HomeDayAct = 5;
             p.HomeDayReview = 7;
             p.HomeDayWF = 9;
         }},
        {"ShowLun=False", [](Preferences& p) { p.ShowLun = false; }},
        {"IconMenu=False", [](Preferences& p) { p.IconMenu = false; }},
        {"PrjClrIng=101", [](Preferences& p) { p.PrjClrIng = 101; }},
        {"PrjClrWait=102", [](Preferences& p) { p.PrjClrWait = 102; }},
        {"PrjClrII=103", [](Preferences& p) { p.PrjClrII = 103; }},
        {"PrjClrFinish=104", [](Preferences& p) { p.PrjClrFinish = 104; }},
        {"ActClrToday=105", [](Preferences& p) { p.ActClrToday = 105; }},
        {"ActClrPast=106", [](Preferences& p) { p.ActClrPast = 106; }},
        {"ActClrFur=107", [](Preferences& p) { p.ActClrFur = 107; }},
        {"ActClrNoTime=108", [](Preferences& p) { p.ActClrNoTime = 108; }},
        {"ActClrDone=109", [](Preferences& p) { p.ActClrDone = 109; }},
        {"SDayClr=110", [](Preferences& p) { p.SDayClr = 110; }},
        {"CInfoClr=111", [](Preferences& p) { p.CInfoClr = 111; }},
        {"TPrjShow=False", [](Preferences& p) { p.TPrjShow = false; }},
        {"WPrjShow=False", [](Preferences& p) { p.WPrjShow = false; }},
        {"APrjShow=False", [](Preferences& p) { p.APrjShow = false; }},
        {"TPrjShowNo=3", [](Preferences& p) { p.TPrjShowNo = 3; }},
        {"WPrjShowNo=4", [](Preferences& p) { p.WPrjShowNo = 4; }},
        {"APrjShowNo=5", [](Preferences& p) { p.APrjShowNo = 5; }},
        {"Sep1=\" < \"", [](Preferences& p) { p.Sep1 = "<"; }},  // trimmed inside its quotes too
        {"Sep2=>", [](Preferences& p) { p.Sep2 = ">"; }},
        {"BackupDir=/home/kim/backup/", [](Preferences& p) { p.BackupDir = "/home/kim/backup/"; }},
        {"ExitBackup=True", [](Preferences& p) { p.ExitBackup = true; }},
        {"BackupNo=7", [](Preferences& p) { p.BackupNo = 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Overwrites the file of the case before, so its key is gone and must fall back to the
        // default in this load.
        writeFile(IniPath(), QString("[1]\n%1\n").arg(QString::fromLatin1(c.line)));
        LoadPreferences();
        Preferences expected = defaults;
        c.change(expected);
        // Comparing the full lists also catches a value that landed in a second field besides its
        // own.
        EXPECT_EQ(prefFields(Pref), prefFields(expected));
    }
}

TEST_F(SettingsTest, LoadPreferencesConvertsEachKeyAndSurvivesBadValues)
{
    // Good and bad values are mixed in one file, to show that a bad one affects its own key and
    // does not stop the reading.
    writeFile(IniPath(),
              "[1]\nLvGridLine=maybe\nLvLineColor=True\nTime24=1\nHomeDay=2\nShowLun=false\n"
              "PrjClrIng=abc\nActClrPast=65280\nTPrjShowNo=99999\nSep1=  (  \nSep2=\nBackupNo=ten\nExitBackup=-1\n");
    LoadPreferences();
    EXPECT_TRUE(Pref.LvGridLine);  // "maybe" gives the key's default
    EXPECT_TRUE(Pref.LvLineColor);  // the keys after it are still read
    EXPECT_TRUE(Pref.Time24);
    EXPECT_EQ(Pref.HomeDayAct, 2);
    // HomeDay=2 has just the first digit. The digits that are missing give 0, not the defaults 2
    // and 3 of a missing key.
    EXPECT_EQ(Pref.HomeDayReview, 0);
    EXPECT_EQ(Pref.HomeDayWF, 0);
    EXPECT_FALSE(Pref.ShowLun);
    EXPECT_EQ(Pref.PrjClrIng, 0);
    EXPECT_EQ(Pref.ActClrPast, 65280);
    EXPECT_EQ(Pref.TPrjShowNo, 8);  // out of the Integer range: default
    EXPECT_EQ(Pref.Sep1, "(");
    EXPECT_EQ(Pref.Sep2, "]");
    // "ten" is no whole number and gives the default. Read leniently, as the colours are, it would
    // become 0.
    EXPECT_EQ(Pref.BackupNo, 20);
    EXPECT_TRUE(Pref.ExitBackup);

    // Backups kept: only what the preferences window accepts; anything else is the default.
    const std::pair<const char*, qint32> kept[] = {{"0", 20},  {"-3", 20},   {"10000", 20}, {"99999999999", 20},
                                                   {"1", 1},   {"35", 35},   {"9999", 9999}};
    // The accepted range runs from 1 to 9999. Both ends are tried with their neighbours 0 and
    // 10000, and the longest value does not fit 32 bits at all.
    for (const auto& [text, expected] : kept) {
        writeFile(IniPath(), QString("[1]\nBackupNo=%1\n").arg(text));
        LoadPreferences();
        EXPECT_EQ(Pref.BackupNo, expected) << text;
    }

    writeFile(IniPath(), "[1]\nHomeDay=abc\n");
    LoadPreferences();
    // A HomeDay without digits gives three zeros, while a file without the key gives 2, 2 and 3.
    EXPECT_EQ(Pref.HomeDayAct, 0);
    EXPECT_EQ(Pref.HomeDayReview, 0);
    EXPECT_EQ(Pref.HomeDayWF, 0);
}

TEST_F(SettingsTest, ValuesLongerThanTheirUseReadAsTheDefault)
{
    const QString million(1000000, QChar('['));
    // The 1 in front makes this one character longer than a number may be.
    const QString longDigits = "1" + QString(kMaxNumberSetting, QChar('0'));
    // "/home/kim/" has 10 characters, so this folder is exactly as long as allowed, and the x
    // added below makes it one too long.
    const QString folder = "/home/kim/" + QString(kMaxFolderSetting - 10, QChar('d'));
    // Each value is over its limit, most by a single character. The contents are chosen so that
    // reading them anyway would show: a row of zeros would turn LvGridLine off, whose default is
    // on.
    writeFile(IniPath(), "[1]\nSep1=" + million + "\nSep2=" + QString(kMaxBracketSetting + 1, QChar(')')) +
                             "\nActClrPast=" + longDigits + "\nLvGridLine=" + QString(kMaxNumberSetting + 1, QChar('0')) +
                             "\nBackupDir=" + folder + "x\nSearch=" + QString(kMaxNumberSetting + 1, QChar('1')) + "\n");
    LoadPreferences();
    EXPECT_EQ(Pref.Sep1, "[");
    EXPECT_EQ(Pref.Sep2, "]");
    EXPECT_EQ(Pref.ActClrPast, 255);
    EXPECT_TRUE(Pref.LvGridLine);
    EXPECT_EQ(Pref.BackupDir, DataDir() + "/");
    EXPECT_EQ(Pref.SearchOpt, Preferences().SearchOpt);

    // Values as long as their use can need are read as ever.
    writeFile(IniPath(), "[1]\nSep1=" + QString(kMaxBracketSetting, QChar('<')) + "\nSep2=▶\nBackupDir=" + folder + "\n");
    // The brackets and the folder are now exactly at their limits and must be read unchanged. The
    // ▶ takes three bytes in the file but is one character once read.
    LoadPreferences();
    EXPECT_EQ(Pref.Sep1, QString(kMaxBracketSetting, QChar('<')));
    EXPECT_EQ(Pref.Sep2, "▶");
    EXPECT_EQ(Pref.BackupDir, folder);
}

TEST_F(SettingsTest, ComboSettingsWriteLookupNumbersOrText)
{
    // Each function stands in for a combo box and returns its current text. SaveComboSettings
    // stores the text of PSort as it is and turns the category and context names into lookup
    // numbers.
    RegisterComboText("ACat", [] { return QStringLiteral("모두"); });
    RegisterComboText("PCat", [] { return QStringLiteral("범주없음"); });
    RegisterComboText("WCat", [] { return QStringLiteral("없는 범주"); });
    RegisterComboText("AAt", [] { return QStringLiteral("@대기"); });
    RegisterComboText("PSort", [] { return QStringLiteral("제목"); });
    // Each category key looks the name up in its own kind: "범주없음" is a
    // row of several kinds, a context of one.
    RegisterComboText("DAt", [] { return QStringLiteral("@대기"); });
    RegisterComboText("CCat", [] { return QStringLiteral("범주없음"); });
    RegisterComboText("ICat", [] { return QStringLiteral("범주없음"); });
    RegisterComboText("SCat", [] { return QStringLiteral("범주없음"); });
    RegisterComboText("RCat", [] { return QStringLiteral("범주없음"); });
    WriteINI("CMBSET", "MCat", "26");  // memo view not loaded: left as it is
    SaveComboSettings();
    // Registrations are not tied to the test, so they are removed here; otherwise a later save
    // could write these values again.
    for (const char* k : {"ACat", "PCat", "WCat", "AAt", "PSort", "DAt", "CCat", "ICat", "SCat", "RCat"})
        UnregisterComboText(k);
    EXPECT_EQ(ReadINI("CMBSET", "DAt", "x"), "30");
    // The same name gives 20 here and 21 for the other four keys that use it, so a lookup in the
    // wrong kind would show.
    EXPECT_EQ(ReadINI("CMBSET", "CCat", "x"), "20");
    EXPECT_EQ(ReadINI("CMBSET", "ICat", "x"), "21");
    EXPECT_EQ(ReadINI("CMBSET", "SCat", "x"), "21");
    EXPECT_EQ(ReadINI("CMBSET", "RCat", "x"), "21");
    // "모두" stands for no particular category and is stored as 0. The unknown name under WCat ends
    // up as 0 too.
    EXPECT_EQ(ReadINI("CMBSET", "ACat", "x"), "0");
    EXPECT_EQ(ReadINI("CMBSET", "PCat", "x"), "21");
    EXPECT_EQ(ReadINI("CMBSET", "WCat", "x"), "0");
    EXPECT_EQ(ReadINI("CMBSET", "AAt", "x"), "30");
    EXPECT_EQ(ReadINI("CMBSET", "PSort", "x"), "제목");
    EXPECT_EQ(ReadINI("CMBSET", "MCat", "x"), "26");
    EXPECT_EQ(ReadINI("CMBSET", "CSort", "x"), "x");  // contacts view not loaded: nothing written
}

TEST_F(SettingsTest, StoredChoicesThatNoLongerExistFallBack)
{
    // 21 is a fixed lookup row, 999 has no row, -3 cannot be a row's number, and ICat is not
    // written at all. The last three read as "모두", so a view never opens with a category that does
    // not exist.
    WriteINI("CMBSET", "ACat", "21");
    WriteINI("CMBSET", "PCat", "999");
    WriteINI("CMBSET", "WCat", "-3");
    WriteINI("CMBSET", "PSort", "없는정렬");
    EXPECT_EQ(ReadCmbSetCategory("ACat"), "범주없음");
    EXPECT_EQ(ReadCmbSetCategory("PCat"), "모두");
    EXPECT_EQ(ReadCmbSetCategory("WCat"), "모두");
    EXPECT_EQ(ReadCmbSetCategory("ICat"), "모두");
    const QStringList sorts{"상태", "제목", "사용자정의"};
    // A stored order that is not in the list gives "상태", the list's first entry.
    EXPECT_EQ(ReadCmbSetSort("PSort", sorts), "상태");
    WriteINI("CMBSET", "PSort", "제목");
    EXPECT_EQ(ReadCmbSetSort("PSort", sorts), "제목");
}

