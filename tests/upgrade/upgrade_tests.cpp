// Storelift driven through its window: press the start button, answer and
// read the message boxes, then look at the folder "data" and at every row of
// the converted data file.
#include "OlderFiles.h"
#include "FileMode.h"

#include "AppPath.h"
#include "LayoutCheck.h"
#include "MsgBox.h"
#include "PasswordDigest.h"
#include "Schema.h"
#include "Storelift.h"
#include "TempProgramDir.h"
#include "db/Database.h"
#include "frmMain.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace upgradetest;
namespace sl = dl::storelift;

namespace {

// Box texts are compared whole, so small differences count: the 1.0 message has a dot in "DB
// Ver.1.0", while those for 1.1 and 2.0 have none.
const QString kDone10 = QStringLiteral("DB 업그레이드를 성공적으로 완료하였습니다.(DB Ver.1.0 -> 2.1)");
const QString kDone11 = QStringLiteral("DB 업그레이드를 성공적으로 완료하였습니다.(DB Ver1.1 -> 2.1)");
const QString kDone20 = QStringLiteral("DB 업그레이드를 성공적으로 완료하였습니다.(DB Ver2.0 -> 2.1)");
const QString kLatest = QStringLiteral("DB가 최신버전입니다. (DB Ver2.1)");
const QString kNoFile = QStringLiteral("데이터파일(DLData.gmd)이 없습니다. 확인후 다시 시도해주세요.");
const QString kNoTemplate = QStringLiteral("tdlupg.emp 파일이 없습니다. 확인후 다시 시도해주세요.");
// The end of a failure message, naming the file that was being upgraded; gtd_data.mdb belongs to
// 1.0 only. The start depends on the error, so the tests check the two ends apart.
const QString kNotDoneGmd = QStringLiteral("\n\nDB 업그레이드를 하지 못했습니다. 데이터파일(DLData.gmd)은 바뀌지 않았습니다.");
const QString kNotDoneMdb = QStringLiteral("\n\nDB 업그레이드를 하지 못했습니다. 데이터파일(gtd_data.mdb)은 바뀌지 않았습니다.");

// The progress bar after each of the 13 tables.
const QList<int> kAllTables = {7, 15, 23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100};

// Comparing as text lets an integer match a long long of the same value, while Null stays apart
// from an empty string, which toString() alone would not do.
QString show(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("<Null>") : v.toString();
}

struct BoxSeen {
    dl::MsgBoxCall call;
    bool barVisible = false;
    int barValue = -1;
    bool windowOpen = false;
};

struct Press {
    std::vector<BoxSeen> boxes;
    // The bar signals changes only, so a value set twice in a row shows once, and an empty list
    // means the bar did not move.
    QList<int> progress;  // every value the progress bar took
    bool unloaded = false;
    QStringList texts() const
    {
        QStringList out;
        for (const auto& b : boxes)
            out << b.call.text;
        return out;
    }
};

// Gives each test its own program folder with the template and an empty folder "data". A test
// writes older files with writeOlder(), runs press(), then checks the boxes, the folder, the bytes
// and the rows. The helpers build on program and password, which SetUp() fills, so they can be
// used only after it.
class StoreliftTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // A folder name with an apostrophe and a blank: no character of it
        // may reach a statement.
        program = tmp.path() + "/O'Neil's 폴더";
        ASSERT_TRUE(QDir().mkpath(program + "/data"));
        dl::SetAppPath(program);
        // install.ini is copied only if the build folder has one. The template below is required,
        // and the test ends here without it.
        if (QFile::exists(bin("install.ini"))) {
            ASSERT_TRUE(QFile::copy(bin("install.ini"), program + "/install.ini"));
        }
        ASSERT_TRUE(QFile::copy(bin("tdlupg.emp"), program + "/tdlupg.emp"));
        password = sl::DataFilePassword();
    }

    static QString bin(const QString& name) { return QStringLiteral(DL_BIN_DIR) + "/" + name; }
    QString data(const QString& name) const { return program + "/data/" + name; }

    // Hidden entries count too, so a leftover working copy would show. Names come sorted, and a
    // folder that does not exist gives an empty list.
    QStringList dataFolder() const
    {
        return QDir(program + "/data").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // A file that cannot be opened reads as empty, just like a file of no bytes.
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Describes an undamaged file of the layout, for the caller to alter before writing. info is
    // set for 1.1, 2.0 and 2.1 but stays empty for 1.0, so s.info-> may be used only with the
    // other three.
    OlderFileLayout fileOf(Layout layout) const
    {
        OlderFileLayout s;
        s.layout = layout;
        s.password = password;
        if (layout == Layout::V11 || layout == Layout::V20)
            s.info = SampleInfo(layout);
        if (layout == Layout::V21) {
            InfoRow i;
            i.DBVer = QStringLiteral("2.1");
            i.DBPassChk = 0;
            i.PrivateChk = 1;
            s.info = i;
        }
        return s;
    }

    QString olderPath(Layout layout) const
    {
        return layout == Layout::V10 ? data("gtd_data.mdb") : data("DLData.gmd");
    }

    // The path follows the layout, so 1.1, 2.0 and 2.1 files share one name, and a test that
    // writes a second one has to remove the first.
    void writeOlder(const OlderFileLayout& s, const TableRows& rows = SampleRows())
    {
        WriteDataFile(olderPath(s.layout), s, rows);
    }

    // Shows the window and presses the start button once.
    Press press(sl::frmMain& w)
    {
        Press result;
        auto* button = w.findChild<QPushButton*>("Command1");
        auto* bar = w.findChild<QProgressBar*>("ProgressBar1");
        EXPECT_NE(button, nullptr);
        EXPECT_NE(bar, nullptr);
        // ASSERT macros need a function that returns void, so a missing widget is only reported
        // above, and this return keeps the null pointer from being used.
        if (!button || !bar)
            return result;
        QSignalSpy values(bar, &QProgressBar::valueChanged);
        dl::MsgBoxScript script;
        dl::MsgBoxHandler answer;
        // Wraps the handler in force: SetMsgBoxHandler hands back the one it replaces, which goes
        // into answer. The lambda holds answer by reference, so it can be installed before answer
        // is filled, as long as no box opens in between.
        answer = dl::SetMsgBoxHandler([&](const dl::MsgBoxCall& call) {
            // The state is read before the answer is given, because the run goes on once the box
            // returns and the window may then close.
            result.boxes.push_back({call, bar->isVisible(), bar->value(), w.isVisible()});
            return answer(call);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // Puts the earlier handler back before this function's locals end. Left installed, the
        // lambda would refer to variables that are gone.
        dl::SetMsgBoxHandler(std::move(answer));
        // Each box recorded here must also have reached the script through answer, so the two
        // counts agree.
        EXPECT_EQ(script.count(), static_cast<int>(result.boxes.size()));
        for (const auto& v : values)
            result.progress << v.at(0).toInt();
        result.unloaded = w.IsUnloaded();
        return result;
    }

    // For tests that need only the result, as the window lives just for this call. A test that
    // presses twice keeps its own window and calls the overload above.
    Press press()
    {
        sl::frmMain w;
        w.show();
        return press(w);
    }

    // The expected values follow the order of the field list below. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void expectInfo(dl::db::Database& db, const QVariantList& expected)
    {
        const QStringList fields = {"DBNo",   "DBVer", "DBPassChk",   "DBPass",    "FTPAdd",
                                    "FTPID",  "FTPPass", "JnalPassChk", "PrivateChk"};
        const auto rs = db.OpenRecordset("SELECT * FROM DBInfoTable");
        ASSERT_EQ(rs.RecordCount(), 1);
        for (int i = 0; i < fields.size(); ++i) {
            // An empty expected password skips this branch and is compared as plain text, so no
            // digest may be stored for it.
            if (fields[i] == "DBPass" && !expected[i].toString().isEmpty()) {
                // A carried password is stored as the sign-in stores it: a
                // salted digest that the password matches, never in clear.
                const QString stored = rs.Text("DBPass");
                EXPECT_TRUE(dl::IsPasswordDigest(stored)) << stored.toStdString();
                EXPECT_TRUE(dl::CheckPassword(expected[i].toString(), stored));
                EXPECT_FALSE(dl::CheckPassword(expected[i].toString() + "x", stored));
                continue;
            }
            EXPECT_EQ(show(rs.Field(fields[i])), show(expected[i])) << fields[i].toStdString();
        }
    }

    // Rows are read in key order and matched by position, so the expected rows must be listed by
    // ascending key, as SampleRows lists them.
    void expectRows(dl::db::Database& db, const TableRows& expected)
    {
        for (const auto& t : dl::SchemaTables()) {
            const QString table = QString::fromLatin1(t.name);
            if (table == "DBInfoTable")
                continue;
            SCOPED_TRACE(table.toStdString());
            const std::vector<Row>& want = expected.at(table);
            auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, t.key));
            // Stops on a wrong count, since the loop below steps through both lists together and
            // could otherwise move past the last record.
            ASSERT_EQ(rs.RecordCount(), static_cast<long>(want.size()));
            for (const Row& row : want) {
                for (const auto& f : t.fields)
                    EXPECT_EQ(show(rs.Field(f.name)), show(row.value(f.name)))
                        << "row " << show(row.value(t.key)).toStdString() << " field " << f.name;
                rs.MoveNext();
            }
        }
    }

    TempProgramDir tmp;
    QString program;
    QString password;
};

// ---- the window ----------------------------------------------------------------

TEST_F(StoreliftTest, WindowShowsItsTextsAndClosingChangesNothing)
{
    // An upgradable file is put in place so that closing the window has something it could change;
    // its bytes are compared at the end.
    writeOlder(fileOf(Layout::V20));
    const QByteArray before = bytes(data("DLData.gmd"));
    dl::MsgBoxScript boxes;
    sl::frmMain w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Dayloom DB Upgrade Utility V2.1");
    EXPECT_EQ(w.size(), QSize(558, 151));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* label1 = w.findChild<QLabel*>("Label1");
    auto* label2 = w.findChild<QLabel*>("Label2");
    auto* button = w.findChild<QPushButton*>("Command1");
    auto* bar = w.findChild<QProgressBar*>("ProgressBar1");
    ASSERT_TRUE(label1 && label2 && button && bar);
    EXPECT_EQ(label1->text(), "Dayloom DB Upgrade Utility To DBVer.2.1");
    EXPECT_TRUE(label1->font().bold());
    // The heading stands at its place and shows its whole text.
    EXPECT_EQ(label1->pos(), QPoint(120, 24));
    EXPECT_GE(label1->width(), 287);
    // Measured with the font in use, because the least width of 287 alone would not show that a
    // wider font cuts the heading off.
    EXPECT_GE(label1->contentsRect().width(), label1->fontMetrics().horizontalAdvance(label1->text()));
    const QStringList problems = dl::test::LayoutProblems(&w);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(button->text(), "업그레이드 시작");
    EXPECT_EQ(button->geometry(), QRect(184, 56, 177, 25));
    EXPECT_EQ(label2->text(), "* 만일을 대비하여, 업그레이드 전 데이터파일을 반드시 백업해두시길 권합니다.");
    EXPECT_EQ(bar->geometry(), QRect(8, 96, 545, 20));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_FALSE(bar->isVisible());
    QAccessibleInterface* barRead = QAccessible::queryAccessibleInterface(bar);
    ASSERT_TRUE(barRead);
    EXPECT_EQ(barRead->text(QAccessible::Name), label1->text());
    // Assistive technology meets a dialog named by its title, not a filler.
    QAccessibleInterface* windowRead = QAccessible::queryAccessibleInterface(&w);
    ASSERT_TRUE(windowRead);
    EXPECT_EQ(windowRead->role(), QAccessible::Dialog);
    EXPECT_EQ(windowRead->text(QAccessible::Name), "Dayloom DB Upgrade Utility V2.1");

    // The close box: the window goes, no file changes, nothing is said.
    QSignalSpy unloaded(&w, &sl::frmMain::unloaded);
    // Closed without a press of the button. The spy was set up just before, so exactly one
    // unloaded signal must come from this call.
    w.close();
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_TRUE(w.IsUnloaded());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(dataFolder(), QStringList{"DLData.gmd"});
    EXPECT_EQ(bytes(data("DLData.gmd")), before);
}

// ---- the three upgrades ------------------------------------------------------------

struct UpgradeCase {
    // GoogleTest takes this as the end of the test's name, so names must differ within the suite
    // and hold only letters, digits or underscores.
    const char* name;
    Layout layout;
    QString message;
    QVariantList info;  // DBNo, DBVer, DBPassChk, DBPass, FTPAdd, FTPID, FTPPass, JnalPassChk, PrivateChk
};

// GoogleTest finds this function by its argument type and prints the case by name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const UpgradeCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpgradeRoad : public StoreliftTest, public ::testing::WithParamInterface<UpgradeCase> {};

// The whole successful upgrade, once for each older layout. The box and the progress are checked
// first, then the folder, and last the converted file is opened and compared with ExpectedRows for
// the same layout.
TEST_P(UpgradeRoad, ConvertsEveryRowAndReplacesTheOlderFile)
{
    const UpgradeCase& c = GetParam();
    writeOlder(fileOf(c.layout));
    // A working copy left by an earlier run gives way to a fresh one.
    {
        // The enclosing block closes this file before the button is pressed, so its text is on
        // disk by then.
        QFile stale(data("tdlupg.emp"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("left over from an earlier run");
    }
    // A template readable by all must not give its mode to the data file.
    ASSERT_TRUE(QFile::setPermissions(program + "/tdlupg.emp", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                                   QFile::ReadOther));

    const Press p = press();

    // Ends the test on any other count, as the lines below index the first box.
    ASSERT_EQ(p.boxes.size(), 1u);
    EXPECT_EQ(p.boxes[0].call.text, c.message);
    EXPECT_EQ(p.boxes[0].call.title, "Storelift");
    EXPECT_EQ(p.boxes[0].call.style, dl::vbOKOnly);  // OK only, no icon
    EXPECT_TRUE(p.boxes[0].barVisible);
    EXPECT_EQ(p.boxes[0].barValue, 100);
    EXPECT_TRUE(p.boxes[0].windowOpen);  // the message first, then the window goes
    // One step for each of 13 tables, rounded down: 100 / 13 gives 7 after the first, 200 / 13
    // gives 15 after the second, and the last gives 100.
    EXPECT_EQ(p.progress, kAllTables);
    EXPECT_TRUE(p.unloaded);

    // The working copy took the data file's name; the older file is gone.
    EXPECT_EQ(dataFolder(), QStringList{"DLData.gmd"});
    EXPECT_EQ(FileMode(data("DLData.gmd")), 0600);  // private data: its owner's only
    auto db = dl::db::Database::Open(data("DLData.gmd"), password);
    // The 13 data tables and DBInfoTable. sqlite_master lists indexes as well, hence the filter on
    // the type.
    EXPECT_EQ(db->OpenRecordset("SELECT name FROM sqlite_master WHERE type='table'").RecordCount(), 14);
    expectRows(*db, ExpectedRows(SampleRows(), c.layout));
    expectInfo(*db, c.info);
}

// Each list is what DBInfoTable must hold afterwards, in the order expectInfo reads it. PrivateChk
// ends as 1 after 1.0, from the template's own row, but as 0 after 2.0, where the older file's
// Null is carried.
INSTANTIATE_TEST_SUITE_P(
    Layouts, UpgradeRoad,
    ::testing::Values(
        // 1.0: no information row is carried; the template's row stays.
        UpgradeCase{"V10", Layout::V10, kDone10, {1, "2.1", 0, "", "", "", "", 0, 1}},
        // 1.1: every carried value, trimmed, apostrophes and all (the password
        // as its digest).
        UpgradeCase{"V11", Layout::V11, kDone11, {1, "2.1", -1, "o'pen sesame", "ftp://o'neil.example", "kim", "x'y", 2, 3}},
        // 2.0: Null fields carry as no, empty text and 0.
        UpgradeCase{"V20", Layout::V20, kDone20, {1, "2.1", 0, "", "", "", "", 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// "Ask for the password" as older files hold it: 0 is no, any other value
// yes (the preferences window writes -1, some files hold 1); it is carried
// in the form the preferences window writes.
TEST_F(StoreliftTest, ASignInChoiceOtherThanZeroCarriesAsYes)
{
    struct Case {
        Layout layout;
        int stored;
        int carried;
    } const cases[] = {
        {Layout::V11, 0, 0}, {Layout::V11, 1, -1}, {Layout::V11, -1, -1}, {Layout::V20, -1, -1}, {Layout::V20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.layout == Layout::V11 ? "1.1 " : "2.0 ") << c.stored);
        // The round before left its converted file under this name, and WriteDataFile needs a path
        // that is free.
        ASSERT_TRUE(!QFile::exists(data("DLData.gmd")) || QFile::remove(data("DLData.gmd")));
        OlderFileLayout s = fileOf(c.layout);
        s.info->DBPassChk = c.stored;
        writeOlder(s);
        const Press p = press();
        ASSERT_EQ(p.boxes.size(), 1u);
        EXPECT_EQ(p.boxes[0].call.text, c.layout == Layout::V11 ? kDone11 : kDone20);
        auto db = dl::db::Database::Open(data("DLData.gmd"), password);
        EXPECT_EQ(db->OpenRecordset("SELECT DBPassChk FROM DBInfoTable WHERE DBNo = 1").Field(0).toInt(), c.carried);
    }
}

// Both files: only DLData.gmd is read and converted. Its empty tables copy
// nothing, the conversions pass them by, and the progress still moves on.
TEST_F(StoreliftTest, BothFilesPresentConvertsOnlyDLDataGmd)
{
    // Four tables are emptied in the 1.1 file only, while the 1.0 file keeps its rows there. A row
    // taken from gtd_data.mdb would therefore break the comparison at the end.
    TableRows rows = SampleRows();
    for (const char* table : {"TNoteTable", "TProjectTable", "TSmTable", "TContactTable"})
        rows[table].clear();
    writeOlder(fileOf(Layout::V11), rows);
    writeOlder(fileOf(Layout::V10));
    const QByteArray mdb = bytes(data("gtd_data.mdb"));

    const Press p = press();

    EXPECT_EQ(p.texts(), QStringList{kDone11});
    EXPECT_EQ(p.progress, kAllTables);
    EXPECT_EQ(dataFolder(), (QStringList{"DLData.gmd", "gtd_data.mdb"}));
    EXPECT_EQ(bytes(data("gtd_data.mdb")), mdb);
    auto db = dl::db::Database::Open(data("DLData.gmd"), password);
    expectRows(*db, ExpectedRows(rows, Layout::V11));
}

// ---- refusals ---------------------------------------------------------------------

TEST_F(StoreliftTest, NoDataFileSaysSoAndEnds)
{
    // The round with the folder comes first, because the second removes it. dataFolder() reads a
    // missing folder as empty, so the last check serves both.
    for (bool withFolder : {true, false}) {
        SCOPED_TRACE(withFolder);
        if (!withFolder) {
            ASSERT_TRUE(QDir(program + "/data").removeRecursively());
        }
        const Press p = press();
        EXPECT_EQ(p.texts(), QStringList{kNoFile});
        EXPECT_EQ(p.boxes[0].call.title, "Storelift");
        EXPECT_EQ(p.boxes[0].call.style, dl::vbOKOnly);
        EXPECT_TRUE(p.unloaded);
        EXPECT_TRUE(p.progress.isEmpty());
        EXPECT_EQ(dataFolder(), QStringList{});
    }
}

TEST_F(StoreliftTest, CurrentFileIsLeftAsItIs)
{
    writeOlder(fileOf(Layout::V21));
    const QByteArray before = bytes(data("DLData.gmd"));
    const Press p = press();
    EXPECT_EQ(p.texts(), QStringList{kLatest});
    // The bar is still hidden when the box comes up, so the version is settled before the copying
    // stage shows itself.
    EXPECT_FALSE(p.boxes[0].barVisible);
    EXPECT_TRUE(p.unloaded);
    EXPECT_EQ(dataFolder(), QStringList{"DLData.gmd"});
    EXPECT_EQ(bytes(data("DLData.gmd")), before);
}

struct UnreadCase {
    const char* name;
    // Alters a 2.0 description before the file is written; each case changes one thing, so the
    // outcome can be put down to it.
    std::function<void(OlderFileLayout&)> change;
    QString message;  // the one box shown, or empty for none
};

void PrintTo(const UnreadCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnreadVersion : public StoreliftTest, public ::testing::WithParamInterface<UnreadCase> {};

// A DLData.gmd whose version is no upgrade road: nothing changes and the
// window stays open for another try.
TEST_P(UnreadVersion, LeavesFileAndWindow)
{
    OlderFileLayout s = fileOf(Layout::V20);
    GetParam().change(s);
    writeOlder(s);
    const QByteArray before = bytes(data("DLData.gmd"));
    // One window serves both tries, so the second press shows that the first left the button
    // working and the file readable as before.
    sl::frmMain w;
    w.show();
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        const Press p = press(w);
        if (GetParam().message.isEmpty()) {
            EXPECT_TRUE(p.boxes.empty()) << p.texts().join('|').toStdString();
        } else {
            ASSERT_EQ(p.boxes.size(), 1u);
            // Only the start is compared: for "3031; " the case fixes the error number and leaves
            // the words after it open.
            EXPECT_TRUE(p.boxes[0].call.text.startsWith(GetParam().message)) << p.boxes[0].call.text.toStdString();
            EXPECT_EQ(p.boxes[0].call.title, "Storelift");
            EXPECT_EQ(p.boxes[0].call.style, dl::vbOKOnly);
        }
        EXPECT_FALSE(p.unloaded);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(p.progress.isEmpty());
    }
    EXPECT_EQ(dataFolder(), QStringList{"DLData.gmd"});
    EXPECT_EQ(bytes(data("DLData.gmd")), before);
}

// A blank version passes in silence while a Null one brings up error 94, so each has its own case.
// NoRowOne keeps the version 2.0 but numbers its row 2, which shows that the version is looked for
// in row 1 only.
INSTANTIATE_TEST_SUITE_P(
    Versions, UnreadVersion,
    ::testing::Values(
        UnreadCase{"NoInfoTable", [](OlderFileLayout& s) { s.infoTable = false; }, QString()},
        UnreadCase{"OtherVersion", [](OlderFileLayout& s) { s.info->DBVer = QStringLiteral("1.9"); }, QString()},
        UnreadCase{"EmptyVersion", [](OlderFileLayout& s) { s.info->DBVer = QStringLiteral("  "); }, QString()},
        UnreadCase{"NoRowOne", [](OlderFileLayout& s) { s.info->DBNo = 2; }, QString()},
        UnreadCase{"NullVersion", [](OlderFileLayout& s) { s.info->DBVer = QVariant(); },
                   QStringLiteral("94; Null을 잘못 사용했습니다.")},
        UnreadCase{"OtherPassword", [](OlderFileLayout& s) { s.password = QStringLiteral("another key"); },
                   QStringLiteral("3031; ")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreliftTest, MissingTemplateTouchesNoDataFile)
{
    writeOlder(fileOf(Layout::V20));
    const QByteArray before = bytes(data("DLData.gmd"));
    ASSERT_TRUE(QFile::remove(program + "/tdlupg.emp"));
    const Press p = press();
    ASSERT_EQ(p.texts(), QStringList{kNoTemplate});
    // The bar is already showing at 0 when the template is found missing, unlike with a current
    // file, where it stays hidden.
    EXPECT_TRUE(p.boxes[0].barVisible);
    EXPECT_EQ(p.boxes[0].barValue, 0);
    EXPECT_TRUE(p.unloaded);
    EXPECT_EQ(dataFolder(), QStringList{"DLData.gmd"});
    EXPECT_EQ(bytes(data("DLData.gmd")), before);
}

// ---- failures on the way ---------------------------------------------------------------

struct FailureCase {
    const char* name;
    Layout layout;
    // Alters the older file's description. Setting customTemplate also replaces the template with
    // one that lacks FrCat.
    std::function<void(OlderFileLayout& older, bool& customTemplate)> change;
    QString messageStart;
    QString messageEnd;
    // Tells how many of the 13 tables were finished, rounded down: 84 means 11 were copied (1100 /
    // 13) and the twelfth failed.
    int lastProgress;     // the progress bar when the failure came
    QStringList folder;   // the folder "data" afterwards
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailedUpgrade : public StoreliftTest, public ::testing::WithParamInterface<FailureCase> {};

// A failure anywhere leaves the older file byte for byte as it was, no
// working copy, and a message that says the upgrade did not happen.
TEST_P(FailedUpgrade, KeepsTheOlderFile)
{
    const FailureCase& c = GetParam();
    OlderFileLayout older = fileOf(c.layout);
    bool customTemplate = false;
    c.change(older, customTemplate);
    writeOlder(older);
    if (customTemplate) {
        // A template whose review table has no category field either: the copy
        // goes through and the conversion of the categories fails.
        ASSERT_TRUE(QFile::remove(program + "/tdlupg.emp"));
        // Written in the current layout with no sample rows, so its tables are empty except for
        // the one row in DBInfoTable.
        OlderFileLayout t = fileOf(Layout::V21);
        t.dropFields["TFReviewTable"] = QStringList{"FrCat"};
        WriteDataFile(program + "/tdlupg.emp", t);
    }
    // A folder, not a file, takes the name here. With a file called DLData.gmd the program would
    // convert that one and leave gtd_data.mdb alone, and the 1.0 upgrade would not be reached.
    if (c.layout == Layout::V10 && c.folder.contains("DLData.gmd")) {
        ASSERT_TRUE(QDir().mkpath(data("DLData.gmd")));
    }
    const QByteArray before = bytes(olderPath(c.layout));
    // bytes() gives an empty array for a file it cannot open, and two empty arrays would make the
    // comparison at the end hold for nothing.
    ASSERT_FALSE(before.isEmpty());

    const Press p = press();

    ASSERT_EQ(p.boxes.size(), 1u);
    const QString text = p.boxes[0].call.text;
    EXPECT_TRUE(text.startsWith(c.messageStart)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(c.messageEnd)) << text.toStdString();
    EXPECT_EQ(p.boxes[0].call.title, "Storelift");
    EXPECT_EQ(p.boxes[0].call.style, dl::vbOKOnly);
    // A bar that did not move counts as 0.
    EXPECT_EQ(p.progress.isEmpty() ? 0 : p.progress.last(), c.lastProgress);
    EXPECT_TRUE(p.unloaded);
    EXPECT_EQ(dataFolder(), c.folder);
    EXPECT_EQ(bytes(olderPath(c.layout)), before);
}

// The cases fail at different stages. TContactTable is the fourth table, so 3 finished ones give
// 23; the unknown column stops the tenth, TNoteTable, at 69. The last two fail with the copying
// finished at 100: one in converting the categories, the other because the data file's name is
// taken.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailedUpgrade,
    ::testing::Values(
        FailureCase{"V20TableMissing", Layout::V20,
                    [](OlderFileLayout& s, bool&) { s.dropTables << "TSmTable"; },
                    QStringLiteral("3078; 입력 테이블 또는 쿼리 'TSmTable'을(를) 찾을 수 없습니다."), kNotDoneGmd, 84,
                    {"DLData.gmd"}},
        FailureCase{"V10TableMissing", Layout::V10,
                    [](OlderFileLayout& s, bool&) { s.dropTables << "TContactTable"; },
                    QStringLiteral("3078; 입력 테이블 또는 쿼리 'ContactTable'을(를) 찾을 수 없습니다."), kNotDoneMdb,
                    23, {"gtd_data.mdb"}},
        FailureCase{"V11ColumnUnknown", Layout::V11,
                    [](OlderFileLayout& s, bool&) { s.extraFields["TNoteTable"] = QStringList{"NtColour"}; },
                    QStringLiteral("3000; "), kNotDoneGmd, 69, {"DLData.gmd"}},
        FailureCase{"V11ConversionFails", Layout::V11,
                    [](OlderFileLayout& s, bool& custom) {
                        s.dropFields["TFReviewTable"] = QStringList{"FrCat"};
                        custom = true;
                    },
                    QStringLiteral("3265; "), kNotDoneGmd, 100, {"DLData.gmd"}},
        FailureCase{"V10NameTaken", Layout::V10, [](OlderFileLayout&, bool&) {},
                    QStringLiteral("58; 'DLData.gmd' 파일이 이미 있습니다."), kNotDoneMdb, 100,
                    {"DLData.gmd", "gtd_data.mdb"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- reading dates -------------------------------------------------------------------------

TEST(StoreliftDates, WhatCountsAsADate)
{
    // A month and day without a year count, and 02-29 passes because no year is there to rule it
    // out. 13-01 fails, having no such month, and 1999-02-30 fails although its form is right.
    struct {
        const char* text;
        bool date;
    } const cases[] = {
        {"1970-03-15", true}, {"2001/10/20", true}, {"2004.5.6", true}, {"03-01", true}, {"02-29", true},
        {"", false},          {"  ", false},        {"1999-02-30", false}, {"결혼한 날", false}, {"13-01", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sl::IsDateText(QString::fromUtf8(c.text)), c.date) << c.text;
}

} // namespace
