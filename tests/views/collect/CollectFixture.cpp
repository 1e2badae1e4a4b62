/*
 * Builds the state the collection-list tests start from and undoes it afterwards. SetUp opens a
 * store through the base fixture, then resets the program's shared globals and replaces home-view
 * procedures and main-window commands with recorders that append their names to calls. The add
 * helpers write rows straight into the tables, so a view that is already open needs a rebuild to
 * show them.
 */
#include "CollectFixture.h"

#include "Clock.h"
#include "Preferences.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "Windows.h"

#include <QTreeWidget>

void CollectFixture::SetUp()
{
    StoreFixture::SetUp();
    dl::SetClockForTests(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    dl::Pref = dl::Preferences{};
    // 1 lists private items; tests set 3 to hide them.
    dl::PrivateView = 1;
    dl::CurView = dl::kViewHome;
    dl::PopMode = 0;
    dl::CmbSetFlag = 0;
    for (const char* proc : {"SetInboxList", "SetSMList", "SetReview"}) {
        const QString name = QString::fromLatin1(proc);
        dl::RegisterViewProc("frmHome", name, [this, name] { calls << "frmHome." + name; });
    }
    for (const char* cmd : {"mnuView_Review", "frmCat2_NA", "frmCat2_MO"}) {
        const QString name = QString::fromLatin1(cmd);
        dl::RegisterCommand(name, [this, name] { calls << name; });
    }
    dl::Windows::ResetModalRecord();
    dl::Windows::SetModalGuard(true);
}

void CollectFixture::TearDown()
{
    dl::Windows::ClearModalAnswers();
    dl::Windows::SetModalGuard(false);
    // The recorders hold this fixture's address, so they must go before it is destroyed: the view
    // is unregistered and each command is overwritten with an empty one.
    dl::UnregisterView("frmHome");
    for (const char* cmd : {"mnuView_Review", "frmCat2_NA", "frmCat2_MO"})
        dl::RegisterCommand(QString::fromLatin1(cmd), [] {});
    StoreFixture::TearDown();
}

void CollectFixture::addInbox(qint32 no, const QString& title, const QString& memo, qint32 cat, const QString& date,
                              int priv)
{
    dl::DB().Execute("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate, IbPrivateChk) VALUES (?1, ?2, "
                     "?3, ?4, ?5, ?6)",
                     {no, title, memo, cat, date, priv});
}

void CollectFixture::addSM(qint32 no, const QString& title, const QString& memo, qint32 cat, const QString& date,
                           int priv)
{
    dl::DB().Execute("INSERT INTO TSmTable (SmNo, SmTitle, SmMemo, SmCat, SmInputDate, SmPrivateChk) VALUES (?1, ?2, "
                     "?3, ?4, ?5, ?6)",
                     {no, title, memo, cat, date, priv});
}

void CollectFixture::addReview(qint32 no, const QString& title, const QString& review, qint32 cat, const QString& date,
                               int priv)
{
    // The review date is bound after the input date, the reverse of the parameter order, and the
    // memo column is stored empty.
    dl::DB().Execute("INSERT INTO TFReviewTable (FrNo, FrTitle, FrMemo, FrCat, FrInputDate, FrReviewDate, "
                     "FrPrivateChk) VALUES (?1, ?2, '', ?3, ?4, ?5, ?6)",
                     {no, title, cat, date, review, priv});
}

void CollectFixture::addMemo(qint32 no, const QString& title, const QString& memo, qint32 cat, const QString& date,
                             int priv)
{
    dl::DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle, NtMemo, NtCat, NtDate, NtPrivateChk) VALUES (?1, ?2, ?3, "
                     "?4, ?5, ?6)",
                     {no, title, memo, cat, date, priv});
}

long CollectFixture::count(const QString& table)
{
    // A table name cannot be bound as a parameter, so it is joined into the SQL text.
    return static_cast<long>(dl::DB().OpenRecordset("SELECT COUNT(*) AS n FROM " + table).Long("n"));
}

QStringList CollectFixture::rowTitles(const QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}
