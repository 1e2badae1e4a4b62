// The views behind other tabs fill after the main window is shown: when the
// user shows them, when anything reaches them, or in the idle turns of the
// event loop. Whatever reads a view sees its rows; nothing shown is empty or
// stale.

#include "ShellFixture.h"

#include "Clock.h"
#include "Compact.h"
#include "DamageCheck.h"
#include "DataFile.h"
#include "Ini.h"
#include "ListRows.h"
#include "Preferences.h"
#include "ProjectsEdit.h"
#include "RegisterModules.h"
#include "SharedState.h"
#include "Startup.h"
#include "UpdateLists.h"
#include "VelTextBox.h"
#include "Windows.h"
#include "ViewRegistry.h"
#include "db/Database.h"
#include "frmActionPop.h"
#include "frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QHeaderView>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <functional>

namespace {

// A view's list as the window holds it, read without going through the
// registry (which would fill it first): what the user sees.
QTreeWidget* widget(const char* form, const char* list)
{
    QWidget* view = dl::frmMain::Instance()->findChild<QWidget*>(QString::fromLatin1(form));
    return view ? view->findChild<QTreeWidget*>(QString::fromLatin1(list)) : nullptr;
}

QStringList keys(const QTreeWidget* lv)
{
    QStringList k;
    for (int i = 0; lv && i < lv->topLevelItemCount(); ++i)
        k << dl::RowKey(lv->topLevelItem(i));
    return k;
}

QStringList shownKeys(const char* form, const char* list)
{
    return keys(widget(form, list));
}

QString shownCurrent(const char* form, const char* list)
{
    const QTreeWidget* lv = widget(form, list);
    return lv && lv->currentItem() ? dl::RowKey(lv->currentItem()) : QString();
}

class LazyFill : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        copyTemplate();
        dl::RegisterAllModules();
        const QString today = dl::Today().toString("yyyy-MM-dd");
        execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                       "PrjColor, PrjPrivateChk, PrjOrder) VALUES (1, '이사', '진행중', 21, ?1, ?1, -1, 0, 1), "
                       "(2, '가구', '진행중', 21, ?1, ?1, -1, 0, 2)",
                       {today});
        execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                       "NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                       "(1, '견적 받기', 1, 21, 17, 0, 1, ?1, 0, 0, 1), (2, '짐 싸기', 1, 21, 17, 0, 0, '', 0, 0, 2)",
                       {today});
    }

    // The start, with no turn of the event loop after it.
    void start() { ASSERT_EQ(dl::Main(), dl::StartResult::Running); }

    static QStringList waitingViews()
    {
        QStringList w;
        for (const QString& form : dl::ViewLoadOrder())
            if (dl::ViewIsWaiting(form))
                w << form;
        return w;
    }
    // Some bytes in the middle of the first page of a table or index go bad.
    static bool garbleRootPage(const char* name)
    {
        qint64 page = 0;
        {
            auto db = dl::db::Database::Open(dl::DataFilePath(), dl::DataFilePassword(), false);
            page = db->OpenRecordset("SELECT rootpage FROM sqlite_master WHERE name = ?1", {QString::fromLatin1(name)})
                       .Field(0)
                       .toLongLong();
        }
        QFile f(dl::DataFilePath());
        return page > 1 && f.open(QIODevice::ReadWrite) && f.seek((page - 1) * dl::db::kCipherPageSize + 500) &&
               f.write(QByteArray(16, '\x5a')) == 16;
    }
    // Turns of the event loop until nothing waits (bounded).
    static void runIdleTurns()
    {
        for (int turn = 0; turn < 500 && !waitingViews().isEmpty(); ++turn)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Until the check of every page after the start has ended (bounded).
    static void waitForTheDamageCheck()
    {
        QDeadlineTimer deadline(30000);
        while (dl::DamageCheckRunning() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The next actions' key index damaged (the lists' scans do not read it),
    // the program started and every view filled: the damage told once.
    void startWithTheActionIndexDamagedAndTold()
    {
        ASSERT_TRUE(garbleRootPage("PrimaryKey_TNextActionTable"));
        start();
        runIdleTurns();
        waitForTheDamageCheck();
        settle();
        ASSERT_TRUE(dl::DamageTold());
        ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    }
};

TEST_F(LazyFill, OnlyTheHomeViewFillsAtTheStartAndIdleTurnsFillTheOthersOneATurn)
{
    start();
    QStringList waiting = waitingViews();
    EXPECT_FALSE(waiting.contains("frmHome"));
    for (const char* form : {"frmAction", "frmProject", "frmCont", "frmInbox", "frmSM", "frmMemo", "frmReview", "frmWeek"})
        EXPECT_TRUE(waiting.contains(QString::fromLatin1(form))) << form;
    ASSERT_EQ(widget("frmAction", "lvList")->topLevelItemCount(), 0);
    EXPECT_EQ(keys(widget("frmHome", "lvNA")), QStringList({"ID1", "ID2"}));

    // A turn of the event loop fills one view at most, so the user's input
    // between two fills goes first.
    for (int turn = 0; turn < 500 && !waiting.isEmpty(); ++turn) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const QStringList now = waitingViews();
        ASSERT_GE(now.size(), waiting.size() - 1);
        waiting = now;
    }
    EXPECT_TRUE(waitingViews().isEmpty()) << waitingViews().join(' ').toStdString();
    EXPECT_EQ(keys(widget("frmAction", "lvList")), QStringList({"ID1", "ID2"}));
    EXPECT_EQ(keys(widget("frmProject", "lvPrj")), QStringList({"ID1", "ID2"}));
}

// Each way in which one part of the program reaches a view that has not
// been shown nor filled yet; each must find the view's rows.
struct Reach {
    const char* name;
    std::function<void()> reach;
    std::function<void()> check;
};

const std::vector<Reach>& reaches()
{
    static const std::vector<Reach> r = {
        {"ViewList",
         [] { EXPECT_EQ(dl::ViewList("frmAction", "lvList")->topLevelItemCount(), 2); },
         [] { EXPECT_EQ(shownKeys("frmAction", "lvList"), QStringList({"ID1", "ID2"})); }},
        {"SelectItemInView",
         [] {
             dl::CurView = dl::kViewAction;
             dl::SelectItemInView(2);
         },
         [] { EXPECT_EQ(shownCurrent("frmAction", "lvList"), "ID2"); }},
        {"ProjectSelectedFromAnotherView", [] { ASSERT_TRUE(dl::PrjSelectFromOutside(2, 0)); },
         [] {
             EXPECT_EQ(shownKeys("frmProject", "lvPrj"), QStringList({"ID1", "ID2"}));
             EXPECT_EQ(shownCurrent("frmProject", "lvPrj"), "ID2");
         }},
        {"ActionSelectedFromAnotherView", [] { ASSERT_TRUE(dl::PrjSelectFromOutside(1, 2)); },
         [] {
             EXPECT_EQ(shownCurrent("frmProject", "lvPrj"), "ID1");
             EXPECT_EQ(shownCurrent("frmProject", "lvAct"), "ID2");
         }},
        {"ProjectNumberHandedToTheView",
         [] {
             ASSERT_TRUE(dl::SetViewNumber("frmProject", "IngPrjNo", 2));
             ASSERT_TRUE(dl::CallViewProc("frmProject", "SetPrjList"));
         },
         [] { EXPECT_EQ(shownCurrent("frmProject", "lvPrj"), "ID2"); }},
        {"AnotherViewsProcedure", [] { ASSERT_TRUE(dl::CallViewProc("frmProject", "SetActionDetail")); },
         [] { EXPECT_EQ(shownKeys("frmProject", "lvPrj"), QStringList({"ID1", "ID2"})); }},
        {"MenuShowsTheView", [] { ASSERT_TRUE(dl::RunCommand("mnuView_Action")); },
         [] { EXPECT_EQ(shownKeys("frmAction", "lvList"), QStringList({"ID1", "ID2"})); }},
    };
    return r;
}

class LazyFillReach : public LazyFill, public ::testing::WithParamInterface<int> {};

TEST_P(LazyFillReach, AViewNeverShownShowsItsRowsToWhateverReachesIt)
{
    const Reach& r = reaches()[static_cast<std::size_t>(GetParam())];
    start();
    ASSERT_TRUE(dl::ViewIsWaiting("frmAction"));
    ASSERT_TRUE(dl::ViewIsWaiting("frmProject"));
    r.reach();
    r.check();
    EXPECT_EQ(boxes->count(), 0) << boxes->texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, LazyFillReach, ::testing::Range(0, static_cast<int>(reaches().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(reaches()[static_cast<std::size_t>(info.param)].name);
                         });

TEST_F(LazyFill, FilterChoicesAreThereBeforeTheFillAndTheExitKeepsThem)
{
    // Each view's choice differs from the others', so none can stand in for
    // another.
    dl::WriteINI("CMBSET", "ACat", "21");
    dl::WriteINI("CMBSET", "AAt", "9");
    dl::WriteINI("CMBSET", "PCat", "2");
    dl::WriteINI("CMBSET", "PSort", "제목");
    start();
    const QString name = dl::ReadCmbSetCategory("ACat");
    ASSERT_NE(name, "모두");
    ASSERT_NE(dl::ReadCmbSetCategory("PCat"), name);
    EXPECT_EQ(dl::ViewText("frmAction", "cmbCat"), name);
    EXPECT_EQ(dl::ViewText("frmAction", "cmbAt"), "@전화");
    EXPECT_EQ(dl::ViewText("frmProject", "cmbCat"), dl::ReadCmbSetCategory("PCat"));
    EXPECT_EQ(dl::ViewText("frmProject", "cmbSort"), "제목");
    dl::SaveComboSettings();
    EXPECT_EQ(dl::ReadINI("CMBSET", "ACat", ""), "21");
    EXPECT_EQ(dl::ReadINI("CMBSET", "AAt", ""), "9");
    EXPECT_EQ(dl::ReadINI("CMBSET", "PCat", ""), "2");
    EXPECT_EQ(dl::ReadINI("CMBSET", "PSort", ""), "제목");
}

TEST_F(LazyFill, ASwitchRightAfterARefreshShowsTheNewRow)
{
    start();
    runIdleTurns();
    ASSERT_TRUE(waitingViews().isEmpty());
    dl::DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                     "NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                     "(3, '상자 사기', 2, 21, 17, 0, 0, '', 0, 0, 3)");
    dl::RefreshAllViews();
    // No turn of the event loop: the view shown fills as it is shown.
    dl::frmMain::Instance()->SelectTab(3);
    ASSERT_EQ(dl::CurView, dl::kViewAction);
    EXPECT_EQ(keys(widget("frmAction", "lvList")), QStringList({"ID1", "ID2", "ID3"}));
    // The others fill in idle time with the same row.
    runIdleTurns();
    EXPECT_TRUE(waitingViews().isEmpty());
    dl::SetViewNumber("frmProject", "IngPrjNo", 2);
    dl::PrjSelectFromOutside(2, 0);
    EXPECT_EQ(keys(widget("frmProject", "lvAct")), QStringList({"ID3"}));
}

// The rebuilds after a change run in pieces, one a turn of the event loop;
// whatever reaches a view in the middle of one finds the whole list as the
// data file holds it now, never a list half rebuilt or read before a change.
class CatchUp : public LazyFill {
protected:
    void SetUp() override
    {
        LazyFill::SetUp();
        start();
        runIdleTurns();
        ASSERT_TRUE(waitingViews().isEmpty());
        ASSERT_EQ(dl::frmMain::Instance()->FrontView(), "frmHome");
    }
    static void addUndatedAction(int n, const QString& title)
    {
        dl::DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                         "NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                         "(?1, ?2, 0, 21, 17, 0, 0, '', 0, 0, ?1)",
                         {n, title});
    }
    // One turn of the event loop.
    static void turn() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }
    static QString rowText(const char* form, const char* list, const QString& key)
    {
        const QTreeWidgetItem* row = dl::FindRowByKey(widget(form, list), key);
        return row ? row->text(0) : QString();
    }
};

TEST_F(CatchUp, AListReachedWhileItsRebuildIsUnderWayIsWholeAndCurrent)
{
    QStringList expected = {"ID1", "ID2"};
    // Reached after one turn (the rows read) and after two (the rows made).
    for (int turns = 1; turns <= 2; ++turns) {
        SCOPED_TRACE(turns);
        const int n = 2 + turns;
        addUndatedAction(n, "상자 사기");
        dl::RefreshAllViews();
        // The next-action view comes first; its rebuild takes more than a
        // turn, and until its last piece the list shows what it showed.
        for (int t = 0; t < turns; ++t)
            turn();
        ASSERT_TRUE(dl::ViewIsWaiting("frmAction"));
        EXPECT_EQ(shownKeys("frmAction", "lvList"), expected);
        // Reached now, it finishes at once.
        expected << QStringLiteral("ID%1").arg(n);
        QTreeWidget* lv = dl::ViewList("frmAction", "lvList");
        EXPECT_EQ(keys(lv), expected);
        EXPECT_EQ(dl::ViewListCountLabel("frmAction", "lvList")->text(), QStringLiteral("( %1 )").arg(n));
        EXPECT_FALSE(dl::ViewIsWaiting("frmAction"));
        runIdleTurns();
        EXPECT_EQ(shownKeys("frmAction", "lvList"), expected);
    }
}

TEST_F(CatchUp, AChangeDuringARebuildStartsItAgain)
{
    struct Case {
        const char* name;
        std::function<void()> change;  // made while the rebuild is under way
        std::function<void()> check;   // on the list reached afterwards
    };
    const std::vector<Case> cases = {
        {"the data file changed, nothing asked",
         [] { dl::DB().Execute("UPDATE TNextActionTable SET NaTitle = '견적 다시' WHERE NaNo = 1"); },
         [] { EXPECT_TRUE(rowText("frmAction", "lvList", "ID1").endsWith("견적 다시")); }},
        {"asked again after a change of what rows show",
         [] {
             dl::Pref.APrjShow = !dl::Pref.APrjShow;
             dl::RefreshAllViews();
         },
         [] { EXPECT_EQ(rowText("frmAction", "lvList", "ID1").contains("이사"), dl::Pref.APrjShow); }},
        {"called after a change of what rows show",
         [] {
             dl::Pref.APrjShow = !dl::Pref.APrjShow;
             dl::CallViewProc("frmAction", "SetActionList");
         },
         [] { EXPECT_EQ(rowText("frmAction", "lvList", "ID1").contains("이사"), dl::Pref.APrjShow); }},
    };
    int round = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QStringLiteral("ID%1").arg(round);
        addUndatedAction(round++, "새 행동");
        dl::RefreshAllViews();
        turn();
        turn();
        ASSERT_TRUE(dl::ViewIsWaiting("frmAction"));
        c.change();
        if (dl::ViewIsWaiting("frmAction")) {
            turn();
            ASSERT_NE(dl::ViewList("frmAction", "lvList"), nullptr);
        }
        EXPECT_TRUE(shownKeys("frmAction", "lvList").contains(key));
        c.check();
        runIdleTurns();
        c.check();
    }
}

TEST_F(CatchUp, EachListRebuiltInPiecesIsWholeWhenReachedMidway)
{
    struct Case {
        const char* form;
        const char* list;  // shows undated open actions
        int front;         // the tab in front meanwhile
    };
    const Case cases[] = {{"frmWeek", "lvWeek(7)", 1}, {"frmHome", "lvNA", 3}};
    int n = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        dl::frmMain::Instance()->SelectTab(c.front);
        runIdleTurns();
        ASSERT_TRUE(shownKeys(c.form, c.list).contains("ID2"));
        const QString key = QStringLiteral("ID%1").arg(n);
        addUndatedAction(n++, "상자 사기");
        dl::RefreshAllViews();
        // Everything else is reached first, so the turns go to this view.
        for (const QString& form : waitingViews())
            if (form != QLatin1String(c.form))
                dl::RunWaitingViewProcs(form);
        ASSERT_EQ(waitingViews(), QStringList{c.form});
        turn();
        turn();
        ASSERT_TRUE(dl::ViewIsWaiting(c.form));
        EXPECT_FALSE(shownKeys(c.form, c.list).contains(key));
        EXPECT_TRUE(keys(dl::ViewList(c.form, c.list)).contains(key));
        EXPECT_TRUE(waitingViews().isEmpty());
    }
}

TEST_F(CatchUp, CompactionOrTheEndOfTheRunDuringARebuildShowNoErrorBox)
{
    addUndatedAction(3, "상자 사기");
    dl::RefreshAllViews();
    turn();
    turn();
    ASSERT_TRUE(dl::ViewIsWaiting("frmAction"));
    // The data file is closed and opened again; the views load anew.
    boxes->answer(dl::vbYes);
    boxes->answer(dl::vbOK);
    ASSERT_TRUE(dl::CompactDataFile());
    runIdleTurns();
    EXPECT_TRUE(waitingViews().isEmpty());
    EXPECT_EQ(keys(widget("frmAction", "lvList")), QStringList({"ID1", "ID2", "ID3"}));
    EXPECT_EQ(boxes->count(), 2) << boxes->texts().join('\n').toStdString();

    ASSERT_EQ(dl::frmMain::Instance()->FrontView(), "frmHome");
    addUndatedAction(4, "테이프 사기");
    dl::RefreshAllViews();
    turn();
    turn();
    ASSERT_TRUE(dl::ViewIsWaiting("frmAction"));
    dl::EndRun();
    settle();
    runIdleTurns();
    EXPECT_EQ(boxes->count(), 2) << boxes->texts().join('\n').toStdString();
}

// The first fills after the start run in pieces as well, one a turn of the
// event loop: a list reached midway through its first fill is whole and has
// a current row, and a change of the data file meanwhile starts the fill
// again, so the row it added is there.
struct FirstFill {
    const char* form;
    const char* insert;  // a third row, added midway
};

const FirstFill kFirstFills[] = {
    {"frmAction",
     "INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, NaDatedChk, "
     "NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES (3, '상자 사기', 0, 21, 17, 0, 0, '', 0, 0, 3)"},
    {"frmCont", "INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                "VALUES (3, '박민수', '민수', 20, 0)"},
    {"frmMemo", "INSERT INTO TNoteTable (NtNo, NtTitle, NtCat, NtDate, NtPrivateChk) "
                "VALUES (3, '장보기', 26, '2026-12-17', 0)"},
};

void PrintTo(const FirstFill& f, std::ostream* os)
{
    *os << f.form;
}

class FirstFillInPieces : public LazyFill, public ::testing::WithParamInterface<FirstFill> {
protected:
    void SetUp() override
    {
        LazyFill::SetUp();
        execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                       "VALUES (1, '김철수', '철수', 20, 0), (2, '이영희', '영희', 20, 0)");
        execOnDataFile("INSERT INTO TNoteTable (NtNo, NtTitle, NtCat, NtDate, NtPrivateChk) "
                       "VALUES (1, '회의 메모', 26, '2026-12-17', 0), (2, '여행 계획', 26, '2026-12-16', 0)");
    }
};

TEST_P(FirstFillInPieces, ReachedMidwayItIsWholeAndCurrentAndAChangeStartsItAgain)
{
    const char* form = GetParam().form;
    start();
    // The fills keep out of the way until the main window is on screen.
    for (int turn = 0; turn < 500 && !dl::frmMain::Instance()->windowHandle()->isExposed(); ++turn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_TRUE(dl::frmMain::Instance()->windowHandle()->isExposed());
    // The views fill in load order: the turns until this one is next.
    for (int turn = 0; turn < 500 && waitingViews().value(0) != QLatin1String(form); ++turn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_EQ(waitingViews().value(0), QLatin1String(form));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // One turn did part of the fill; the list shows nothing of it yet.
    ASSERT_TRUE(dl::ViewIsWaiting(form));
    EXPECT_TRUE(shownKeys(form, "lvList").isEmpty());

    dl::DB().Execute(GetParam().insert);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QStringList expected = {"ID1", "ID2", "ID3"};
    QTreeWidget* lv = dl::ViewList(form, "lvList");
    ASSERT_NE(lv, nullptr);
    EXPECT_FALSE(dl::ViewIsWaiting(form));
    QStringList got = keys(lv);
    got.sort();
    EXPECT_EQ(got, expected);
    const QString count = dl::ViewListCountLabel(form, "lvList")->text();
    EXPECT_TRUE(count.contains("( 3 )")) << count.toStdString();
    EXPECT_FALSE(shownCurrent(form, "lvList").isEmpty());
    runIdleTurns();
    got = shownKeys(form, "lvList");
    got.sort();
    EXPECT_EQ(got, expected);
    EXPECT_EQ(boxes->count(), 0) << boxes->texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Views, FirstFillInPieces, ::testing::ValuesIn(kFirstFills),
                         [](const ::testing::TestParamInfo<FirstFill>& info) { return std::string(info.param.form); });

TEST_F(LazyFill, CompactionAndTheEndOfTheRunWhileViewsWaitShowNoErrorBox)
{
    start();
    ASSERT_FALSE(waitingViews().isEmpty());
    boxes->answer(dl::vbYes);
    boxes->answer(dl::vbOK);
    ASSERT_TRUE(dl::CompactDataFile());
    runIdleTurns();
    EXPECT_TRUE(waitingViews().isEmpty());
    EXPECT_EQ(boxes->count(), 2) << boxes->texts().join('\n').toStdString();
    EXPECT_EQ(keys(widget("frmAction", "lvList")), QStringList({"ID1", "ID2"}));

    dl::RefreshAllViews();
    ASSERT_FALSE(waitingViews().isEmpty());
    dl::EndRun();
    settle();
    runIdleTurns();
    EXPECT_EQ(boxes->count(), 2) << boxes->texts().join('\n').toStdString();
}

// A page that the start reads is damaged: the home view reads the next
// actions as the main window shows. One message, the start ends, and the
// file stays as it was.
TEST_F(LazyFill, ADamagedPageTheHomeViewReadsEndsTheStartWithOneMessage)
{
    ASSERT_TRUE(garbleRootPage("TNextActionTable"));
    const auto hash = [] {
        QFile f(dl::DataFilePath());
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    };
    const QByteArray before = hash();
    EXPECT_EQ(dl::Main(), dl::StartResult::DataFileUnusable);
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("3049:")) << boxes->last().text.toStdString();
    EXPECT_TRUE(boxes->last().text.contains("손상")) << boxes->last().text.toStdString();
    EXPECT_EQ(boxes->last().title, "Dayloom");
    EXPECT_EQ(hash(), before);
    EXPECT_FALSE(dl::frmMain::Instance());
    EXPECT_FALSE(dl::MyDB);
    settle();
    EXPECT_EQ(boxes->count(), 1);
}

// A page that the start does not read is damaged; the views behind the
// tabs and the check after the start do read it. The user hears of the
// damage once, in plain words, whoever finds it first; no view's fill shows a
// box of its own for it, nor does a rebuild later.
class DamageToldOnce : public LazyFill, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamageToldOnce, ByWhicheverReadFindsItFirstAndByNoFill)
{
    ASSERT_TRUE(garbleRootPage(GetParam()));
    start();
    EXPECT_EQ(boxes->count(), 0) << boxes->texts().join(" | ").toStdString();
    // The fills behind the tabs, the check after the start, and every view
    // shown as the user does it (F1 to F9).
    runIdleTurns();
    for (int key = Qt::Key_F1; key <= Qt::Key_F9; ++key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : dl::frmMain::Instance(), static_cast<Qt::Key>(key));
        QCoreApplication::processEvents();
    }
    waitForTheDamageCheck();
    ASSERT_FALSE(dl::DamageCheckRunning());
    settle();

    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->last().text, "데이터파일이 손상되었습니다: " + QDir::toNativeSeparators(dl::DataFilePath()) +
                                      "\n손상된 부분의 데이터는 읽을 수 없습니다. 손상되기 전에 만든 백업이 있으면 "
                                      "\"데이터 복구\"로 되살릴 수 있습니다.");
    EXPECT_EQ(boxes->last().icon(), dl::vbCritical);
    EXPECT_EQ(boxes->last().title, "Dayloom");
    EXPECT_TRUE(dl::DamageTold());

    // Found again by a rebuild, with each view in front (rebuilt at once)
    // or behind (rebuilt in idle turns), the damage brings no further box.
    for (int key = Qt::Key_F1; key <= Qt::Key_F9; ++key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : dl::frmMain::Instance(), static_cast<Qt::Key>(key));
        dl::RefreshAllViews();
        runIdleTurns();
    }
    // A view's own list read again as the user asks for another order: the
    // memo pad sorted the other way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    settle();
    auto* sort = dl::frmMain::Instance()->findChild<QWidget*>("frmMemo")->findChild<QComboBox*>("cmbSort");
    ASSERT_TRUE(sort && sort->isVisible());
    const QString order = sort->currentText();
    sort->setFocus();
    QTest::keyClick(sort, sort->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    settle();
    ASSERT_NE(sort->currentText(), order);
    EXPECT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
}

// The next actions' key index (read by lookups, not by the lists' scans) and
// the memo table (read by the memo pad's fill in pieces).
INSTANTIATE_TEST_SUITE_P(Pages, DamageToldOnce, ::testing::Values("PrimaryKey_TNextActionTable", "TNoteTable"),
                         [](const auto& info) { return std::string(info.param); });

// Told once is for what the program reads on its own. What the user asks for
// and fails says so every time, however often the damage was told: opening an
// action shows its box and no window, and a save shows its box, keeps the
// window open with what was typed and stores nothing.
TEST_F(LazyFill, AfterTheDamageWasToldAnOpenAndASaveEachShowTheirOwnBox)
{
    ASSERT_NO_FATAL_FAILURE(startWithTheActionIndexDamagedAndTold());
    const QString damage = boxes->last().text;

    // The next-action view, shown by its tab; its rows came from a scan of
    // the table, which the damaged index does not hold up.
    QTabBar* strip = dl::frmMain::Instance()->TabStrip1();
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(2).center());
    settle();
    QTreeWidget* list = widget("frmAction", "lvList");
    ASSERT_TRUE(list && list->isVisible());
    QTreeWidgetItem* row = dl::FindRowByKey(list, "ID1");
    ASSERT_TRUE(row) << keys(list).join(' ').toStdString();
    const QPoint at = list->visualItemRect(row).center();

    // Opening the action, by Enter and by a double-click: a box each time,
    // and no window.
    dl::Windows::ResetModalRecord();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    ASSERT_EQ(boxes->count(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_NE(boxes->last().text, damage);
    EXPECT_TRUE(boxes->last().text.startsWith(QString::number(dl::db::kErrDamaged)))
        << boxes->last().text.toStdString();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    EXPECT_EQ(boxes->count(), 3) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(dl::Windows::ModalHistory().isEmpty()) << dl::Windows::ModalHistory().join(' ').toStdString();

    // A new action saved: its box, and the window stays with the title typed.
    const int before = boxes->count();
    bool stayed = false;
    QString kept;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<dl::frmActionPop*>(dlg);
        ASSERT_TRUE(pop);
        pop->vtxtSubject->SetText("우체국 가기");
        clickControl(pop->vbtn[0]);

        stayed = pop->isVisible() && pop->result() == QDialog::Rejected;
        kept = pop->vtxtSubject->Text();
        dlg->reject();
    });
    dl::RunCommand("mnuEdit_New_Action");
    settle();
    ASSERT_EQ(boxes->count(), before + 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith(QString::number(dl::db::kErrDamaged)))
        << boxes->last().text.toStdString();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, "우체국 가기");
    EXPECT_FALSE(boxes->texts().join(' ').contains("저장"));
    EXPECT_EQ(dl::DB()
                  .OpenRecordset("SELECT COUNT(*) FROM TNextActionTable WHERE NaTitle = '우체국 가기'")
                  .Field(0)
                  .toLongLong(),
              0);
}


// A tick the data file cannot take is told, and afterwards the row shows what
// the file holds, not the tick, and takes the next tick as it took the first:
// in every list whose tick writes an action.
TEST_F(LazyFill, ATickThatCannotBeStoredIsDrawnBackAfterItsBox)
{
    ASSERT_NO_FATAL_FAILURE(startWithTheActionIndexDamagedAndTold());

    struct Case {
        int tab;
        const char* form;
        QString list;
    };
    const Case cases[] = {
        {2, "frmAction", "lvList"},
        {0, "frmHome", "lvNA"},
        {1, "frmWeek", QStringLiteral("lvWeek(%1)").arg(dl::Today().dayOfWeek() % 7)},
        {3, "frmProject", "lvAct"},
    };
    QTabBar* strip = dl::frmMain::Instance()->TabStrip1();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(c.tab).center());
        settle();
        QTreeWidget* list = widget(c.form, c.list.toLatin1().constData());
        ASSERT_TRUE(list && list->isVisible());
        QTreeWidgetItem* row = dl::FindRowByKey(list, "ID1");
        ASSERT_TRUE(row) << keys(list).join(' ').toStdString();
        ASSERT_EQ(row->checkState(0), Qt::Unchecked);
        // The title clicked (the first column: Space ticks the box there).
        const QPoint title(list->header()->sectionViewportPosition(0) + list->header()->sectionSize(0) / 2,
                           list->visualItemRect(row).center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, title);
        settle();
        // Space on the focused row: the file refuses the tick, its box
        // shows, and the row is drawn back unticked.
        const auto tickIsRefused = [&](int boxesBefore) {
            ASSERT_EQ(QApplication::focusWidget(), list);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            settle();
            ASSERT_EQ(boxes->count(), boxesBefore + 1) << boxes->texts().join(" | ").toStdString();
            EXPECT_TRUE(boxes->last().text.startsWith(QString::number(dl::db::kErrDamaged)))
                << boxes->last().text.toStdString();
            QTreeWidgetItem* drawnBack = dl::FindRowByKey(list, "ID1");
            ASSERT_TRUE(drawnBack);
            EXPECT_EQ(drawnBack->checkState(0), Qt::Unchecked);
        };
        const int before = boxes->count();
        ASSERT_NO_FATAL_FAILURE(tickIsRefused(before));
        // The list's scan of the table, which the damaged index does not hold up.
        EXPECT_EQ(dl::DB().OpenRecordset("SELECT group_concat(NaNo || ':' || NaCompleteChk, ' ') FROM "
                                         "(SELECT NaNo, NaCompleteChk FROM TNextActionTable ORDER BY NaStartDueDate)")
                      .Field(0)
                      .toString(),
                  "2:0 1:0");
        // The row drawn back takes the next tick as the first: the file
        // refuses it again, and says so again.
        ASSERT_NO_FATAL_FAILURE(tickIsRefused(before + 1));
    }
}

} // namespace

