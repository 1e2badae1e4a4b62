/*
 * Gives each test a fresh copy of the template data file, a fixed clock and reset shared state,
 * then checks for unscripted boxes and closes the file. The add helpers write rows straight into
 * the tables through exec, so stored test data does not depend on the program's own save code.
 * They need the connection that SetUp opens, and journal reads back through it.
 */
#include "JournalFixture.h"

#include "AppPath.h"
#include "AppSettings.h"
#include "Clock.h"
#include "DataFile.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Startup.h"

#include <QDir>
#include <QFile>

void JournalFixture::SetUp()
{
    // Created before the other steps, so a box raised while the data file is opened is already
    // caught.
    strayBoxes_ = std::make_unique<dl::MsgBoxScript>();
    ASSERT_TRUE(dir.isValid());
    dl::SetAppPath(dir.path());
    dl::SetUserStoreFile(dir.file("userstore.ini"));
    // QFile::copy does not create folders, so the data folder has to exist before the template is
    // copied.
    QDir().mkpath(dir.dataDir());
    ASSERT_TRUE(QFile::copy(QStringLiteral(DL_BIN_DIR) + "/tdlbas.emp", dl::DataFilePath()));
    dl::OpenDataFileOrThrow();
    setToday(today());
    // The preferences and the flags below are globals that outlive a fixture object; without this
    // reset a test would start with what the one before it left.
    dl::Pref = dl::Preferences{};
    dl::PrivateView = 1;
    dl::CmbSetFlag = 0;
    dl::JnalPassChk = 0;
    dl::JnalUnlocked = false;
    dl::CurView = dl::kViewHome;
}

void JournalFixture::TearDown()
{
    // A non-fatal check, so the clock reset and the close below still run when it fails.
    EXPECT_TRUE(strayBoxes_->texts().isEmpty()) << "boxes no test expected: "
                                                << strayBoxes_->texts().join(" | ").toStdString();
    strayBoxes_.reset();
    dl::SetClockForTests(QDateTime());
    dl::CloseDataFile();
}

void JournalFixture::setToday(const QDate& d)
{
    dl::SetClockForTests(QDateTime(d, QTime(21, 5)));
}

void JournalFixture::exec(const QString& sql, const QVariantList& params)
{
    dl::DB().Execute(sql, params);
}

void JournalFixture::addJournal(const QString& date, const QString& memo)
{
    exec("INSERT INTO TDayJournalTable (DjDate, DjMemo) VALUES (?1, ?2)", {date, memo});
}

QString JournalFixture::journal(const QString& date)
{
    const auto rs = dl::DB().OpenRecordset("SELECT DjMemo FROM TDayJournalTable WHERE DjDate = ?1", {date});
    // A missing row and a row with empty text give different results, so a test can tell deleted
    // from blanked.
    return rs.Eof() ? QStringLiteral("<none>") : rs.Text("DjMemo");
}

void JournalFixture::addAction(qint32 no, const QString& title, const QString& date, int timed, const QString& start,
                               int done, qint32 prj, int priv, qint32 cat, qint32 place, const QString& memo)
{
    // The number doubles as NaOrder, so action 5 has manual order 5 until a test updates it. An
    // empty date also clears NaDatedChk.
    exec("INSERT INTO TNextActionTable (NaNo, NaTitle, NaMemo, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
         "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, NaOrder) "
         "VALUES (?1, ?2, ?3, ?4, 0, ?5, ?6, ?7, ?8, ?9, ?10, ?11, '', ?12, ?1)",
         {no, title, memo, prj, cat, place, done, date.isEmpty() ? 0 : 1, date, timed, start, priv});
}

void JournalFixture::addProject(qint32 no, const QString& title, const QString& status, int priv,
                                const QString& start, const QString& memo)
{
    exec("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjMemo, PrjCat, PrjStartDate, PrjColor, "
         "PrjPrivateChk, PrjOrder) VALUES (?1, ?2, ?3, ?4, 21, ?5, -1, ?6, ?1)",
         {no, title, status, memo, start.isEmpty() ? QVariant() : QVariant(start), priv});
}

void JournalFixture::addCalInfo(qint32 no, const QString& title, const QString& date, qint32 cat, int priv,
                                const QString& memo)
{
    exec("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiMemo, CiCat, CiStartDate, CiPrivateChk) "
         "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
         {no, title, memo, cat, date, priv});
}

void JournalFixture::addSpecialDay(qint32 no, const QString& title, const QString& mmdd, int lunar, int holiday)
{
    exec("INSERT INTO TSpecialDayTable (SdayNo, SdayTitle, SdayDate, SdayMType, SdayHType, SdayCat) "
         "VALUES (?1, ?2, ?3, ?4, ?5, 19)",
         {no, title, mmdd, lunar, holiday});
}

void JournalFixture::addContact(qint32 no, const QString& name, const QString& look, int priv)
{
    exec("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) VALUES (?1, ?2, ?3, 20, ?4)",
         {no, name, look, priv});
}

qint32 JournalFixture::addCategory(const QString& name)
{
    // One above the highest number in use, so the new row cannot clash with those of the template.
    const auto rs = dl::DB().OpenRecordset("SELECT MAX(LkNo) AS M FROM TLookUpTable");
    const qint32 no = static_cast<qint32>(rs.Long("M")) + 1;
    exec("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (?1, 'NA', ?2)", {no, name});
    return no;
}
