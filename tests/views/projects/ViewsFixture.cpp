/*
 * Gives a view test its own program folder with a copy of the template data file, and sets the
 * process-wide clock, preferences and view state to known values. The helpers then write records
 * straight into the tables and read single values back by SQL, past the views under test. SetUp
 * has to set the paths before it copies and opens the data file.
 */
#include "ViewsFixture.h"

#include "AppPath.h"
#include "AppSettings.h"
#include "Clock.h"
#include "DataFile.h"
#include "Preferences.h"
#include "SharedState.h"

#include <QDir>
#include <QFile>

void ViewsFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    dl::SetAppPath(dir.path());
    dl::SetUserStoreFile(dir.file("userstore.ini"));
    QDir().mkpath(dir.dataDir());
    // QFile::copy neither creates folders nor overwrites a file, so the data folder is made first
    // and the target must not exist yet.
    ASSERT_TRUE(QFile::copy(QStringLiteral(DL_BIN_DIR) + "/tdlbas.emp", dl::DataFilePath()));
    dl::OpenDataFileOrThrow();
    dl::SetClockForTests(QDateTime(today(), QTime(10, 0)));
    dl::Pref = dl::Preferences{};
    dl::PrivateView = 1;
    dl::CmbSetFlag = 0;
    dl::CurView = dl::kViewHome;
}

void ViewsFixture::TearDown()
{
    dl::SetClockForTests(QDateTime());
    // Closed here because the folder itself is removed later, when the member dir is destroyed.
    dl::CloseDataFile();
}

void ViewsFixture::addAction(const Act& a)
{
    // The dated flag follows from the date: empty gives 0, anything else 1. A negative order falls
    // back to the record number.
    dl::DB().Execute(
        "INSERT INTO TNextActionTable (NaNo, NaTitle, NaMemo, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
        "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, NaOrder) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)",
        {a.no, a.title, a.memo, a.prj, a.cont, a.cat, a.place, a.done, a.date.isEmpty() ? 0 : 1, a.date, a.timed,
         a.start, QString(), a.priv, a.order < 0 ? a.no : a.order});
}

void ViewsFixture::addProject(qint32 no, const QString& title, const QString& status, qint64 color, int priv,
                              qint32 cat, qint32 order, const QString& start, const QString& memo)
{
    // ?6 is bound twice, so the project starts and ends on the same day.
    dl::DB().Execute("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjProgress, PrjMemo, PrjCat, "
                     "PrjStartDate, PrjEndDate, PrjColor, PrjPrivateChk, PrjOrder) "
                     "VALUES (?1, ?2, ?3, 0, ?4, ?5, ?6, ?6, ?7, ?8, ?9)",
                     {no, title, status, memo, cat, start, color, priv, order < 0 ? no : order});
}

void ViewsFixture::addContact(qint32 no, const QString& look, int priv)
{
    dl::DB().Execute("INSERT INTO TContactTable (ContNo, ContLook, ContPrivateChk) VALUES (?1, ?2, ?3)",
                     {no, look, priv});
}

qint32 ViewsFixture::addCategory(const QString& kind, const QString& name)
{
    const auto rs = dl::DB().OpenRecordset("SELECT MAX(LkNo) AS M FROM TLookUpTable");
    // Takes the number after the highest in use, so it cannot collide with the template's entries.
    const qint32 no = static_cast<qint32>(rs.Long("M")) + 1;
    dl::DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (?1, ?2, ?3)", {no, kind, name});
    return no;
}

qint64 ViewsFixture::field(const QString& sql, qint32 key)
{
    const auto rs = dl::DB().OpenRecordset(sql, {key});
    // -999 marks a missing record, so it is not mistaken for a stored 0.
    return rs.RecordCount() ? rs.Field(0).toLongLong() : -999;
}

QString ViewsFixture::text(const QString& sql, qint32 key)
{
    const auto rs = dl::DB().OpenRecordset(sql, {key});
    // Tells a missing record from an empty text, such as the date of an undated action.
    return rs.RecordCount() ? rs.Field(0).toString() : QStringLiteral("<none>");
}
