// Every window and view as assistive technology meets it: each control a
// user reads or operates carries the name a sighted user reads beside it.

#include "WindowTour.h"

#include "AccessibleNames.h"
#include "Clock.h"
#include "RegisterModules.h"
#include "Startup.h"
#include "ViewRegistry.h"
#include "VelCalendar.h"
#include "WindowChecks.h"
#include "Windows.h"
#include "frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Every control of the window, each of its tab pages shown in turn.
QStringList UnnamedOnEveryPage(QWidget* window)
{
    return OnEveryPage(window, [](QWidget* w) { return dl::test::UnnamedControls(w); });
}

// Moves the focus with Tab, as a keyboard user does, until the main
// window's tab strip has it.
bool TabToTheTabStrip(QWidget* main)
{
    auto* tabs = main->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
    if (!tabs || (!main->isActiveWindow() && !QTest::qWaitForWindowActive(main)))
        return false;
    for (int n = 0; n < 300 && QApplication::focusWidget() != tabs; ++n) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at && at->window() == main ? at : main, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == tabs;
}

// The first control of the view's own tab order: the first one after the
// view in the focus chain that lies in the view and takes Tab.
QWidget* FirstInTabOrder(QWidget* view)
{
    for (QWidget* w = view->nextInFocusChain(); w && w != view; w = w->nextInFocusChain())
        if (view->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            return w;
    return nullptr;
}

// A focus stop by its object name, or as the part of the named widget it lies in.
QString Named(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString name = w->objectName();
    for (const QWidget* p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            name = QStringLiteral("a part of ") + p->objectName();
    return name + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
}

class NamesFixture : public WindowTour {
protected:
    void SetUp() override
    {
        WindowTour::SetUp();
        copyTemplate();
        dl::RegisterAllModules();
        dl::SetClockForTests(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjProgress, PrjCat, PrjStartDate, "
                       "PrjEndDate, PrjColor, PrjPrivateChk, PrjOrder) VALUES (1, '이사 준비', '진행중', 40, "
                       "21, '2026-12-08', '2026-12-28', -1, 0, 1)");
        execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                       "NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, NaOrder) VALUES "
                       "(1, '견적 받기', 1, 21, 9, 0, 1, '2026-12-17', 0, '', '', 0, 1)");
        execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContCompany, ContCat, ContCellPhone, "
                       "ContPrivateChk) VALUES (1, '홍길동', '한빛상사', 20, '010-2345-6789', 0)");
        // The tour's search for "회의" finds this note.
        execOnDataFile("INSERT INTO TNoteTable (NtNo, NtTitle, NtCat, NtDate, NtPrivateChk) "
                       "VALUES (1, '회의 메모', 26, '2026-12-17', 0)");
        ASSERT_EQ(dl::Main(), dl::StartResult::Running);
        settle();
    }

    QStringList examine(QDialog* dlg) override { return UnnamedOnEveryPage(dlg) + dl::test::FocusReadWrong(dlg); }
};

// The check itself, on a small window with one of each fault it looks for.
TEST(AccessibleNamesCheckTest, ReportsEachUnnamedControlByName)
{
    QWidget window;
    window.setObjectName("frmProbe");
    auto* title = new QLineEdit(&window);
    title->setObjectName("txtTitle");
    auto* titleLabel = new QLabel("제목", &window);
    titleLabel->setBuddy(title);
    auto* memo = new QLineEdit(&window);
    memo->setObjectName("txtMemo");  // no label points at it
    auto* months = new QComboBox(&window);
    months->setObjectName("cmbMonth");
    months->addItems({"1", "2"});
    auto* list = new QTreeWidget(&window);
    list->setObjectName("lvList");
    auto* group = new QGroupBox("비밀번호 변경", &window);
    auto* oldPass = new QLineEdit(group);
    oldPass->setObjectName("Text1");
    auto* newPass = new QLineEdit(group);
    newPass->setObjectName("Text2");
    auto* again = new QLineEdit(&window);
    again->setObjectName("txtAgain");
    again->setAccessibleName("제목");
    auto* back = new QPushButton("◀", &window);
    back->setObjectName("btnBack");
    auto* lunar1 = new QCheckBox("음력", &window);
    lunar1->setObjectName("chkLunar1");
    auto* lunar2 = new QCheckBox("음력", &window);
    lunar2->setObjectName("chkLunar2");
    window.show();
    settle();

    const QString all = dl::test::UnnamedControls(&window).join('\n');
    EXPECT_FALSE(all.contains("txtTitle (QLineEdit) has no name")) << all.toStdString();
    EXPECT_TRUE(all.contains("frmProbe/txtMemo (QLineEdit) has no name")) << all.toStdString();
    EXPECT_TRUE(all.contains("frmProbe/cmbMonth (QComboBox) is named only by its value \"1\"")) << all.toStdString();
    EXPECT_TRUE(all.contains("frmProbe/lvList (QTreeWidget) has no name")) << all.toStdString();
    EXPECT_TRUE(all.contains("frmProbe/Text1 (QLineEdit) is named after its group box \"비밀번호 변경\""))
        << all.toStdString();
    EXPECT_TRUE(all.contains("frmProbe/txtAgain (QLineEdit) has the name \"제목\" of frmProbe/txtTitle")) << all.toStdString();
    EXPECT_TRUE(all.contains("frmProbe/btnBack (QPushButton) is named only by the glyph \"◀\"")) << all.toStdString();
    EXPECT_TRUE(all.contains("frmProbe/chkLunar2 (QCheckBox) has the name \"음력\" of frmProbe/chkLunar1"))
        << all.toStdString();
    EXPECT_EQ(dl::test::UnnamedControls(&window).size(), 9) << all.toStdString();

    // Named by their labels, the same window is clean.
    (new QLabel("메모", &window))->setBuddy(memo);
    (new QLabel("월", &window))->setBuddy(months);
    list->setAccessibleName("목록");
    (new QLabel("현재 비밀번호", group))->setBuddy(oldPass);
    (new QLabel("새 비밀번호", group))->setBuddy(newPass);
    again->setAccessibleName("다시");
    back->setAccessibleName("지난달");
    lunar1->setAccessibleName("기념일 1 음력");
    lunar2->setAccessibleName("기념일 2 음력");
    EXPECT_EQ(dl::test::UnnamedControls(&window).join('\n').toStdString(), "");
}

class WindowNamesTest : public NamesFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowNamesTest, EveryControlIsNamed)
{
    EXPECT_TRUE(visit(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowNamesTest, ::testing::ValuesIn(EveryWindow()), WindowCaseName);

// The focus checks themselves, on a small window: a scroll area that takes a
// Tab stop of its own, and boxes that Tab takes out of their order on the
// screen.
TEST(AccessibleNamesCheckTest, ReportsATabStopOnAHolderAndTabsAgainstTheScreen)
{
    QWidget window;
    window.setObjectName("frmProbe");
    window.resize(300, 300);
    auto place = [&window](const char* name, int y) {
        auto* box = new QLineEdit(&window);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(QString::fromLatin1(name));
        box->setGeometry(10, y, 120, 24);
        return box;
    };
    QLineEdit* head = place("txtHead", 10);
    QLineEdit* middle = place("txtMiddle", 90);  // made before the box above it
    QLineEdit* top = place("txtTop", 50);
    place("txtBottom", 130);
    auto* holder = new QScrollArea(&window);
    holder->setObjectName("scrHolder");
    holder->setGeometry(10, 170, 200, 100);
    auto* inner = new QLineEdit;
    inner->setObjectName("txtInner");
    inner->setAccessibleName("txtInner");
    holder->setWidget(inner);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    head->setFocus(Qt::TabFocusReason);
    const QString read = dl::test::FocusReadWrong(&window).join('\n');
    EXPECT_EQ(read.toStdString(), "frmProbe/scrHolder (QScrollArea) takes a Tab stop of its own (200x100), yet is no "
                                  "control a user reads or operates");
    head->setFocus(Qt::TabFocusReason);
    const QString order = dl::test::TabOrderAgainstScreen(&window).join('\n');
    EXPECT_EQ(order.toStdString(), "Tab goes from frmProbe/txtMiddle (QLineEdit) to frmProbe/txtTop (QLineEdit), "
                                   "which stands above it");

    // The holder left out of Tab, the boxes in their order: both clean.
    holder->setFocusPolicy(Qt::NoFocus);
    QWidget::setTabOrder(top, middle);
    top->setFocus(Qt::TabFocusReason);  // a round may start anywhere
    EXPECT_EQ(dl::test::FocusReadWrong(&window).join('\n').toStdString(), "");
    EXPECT_EQ(dl::test::TabOrderAgainstScreen(&window).join('\n').toStdString(), "");
}

// The preferences as a screen reader reads them: each box by its own label,
// each drop-down list by the text beside it and its choice as its value.
TEST_F(NamesFixture, PreferencesNameEachBoxByItsLabel)
{
    struct Read {
        QString name;
        QString value;
        QString shown;  // a drop-down list's chosen entry
    };
    QHash<QString, Read> read;  // object name -> what assistive technology reads
    dl::Windows::OnNextModal([&read](QDialog* dlg) {
        settle();
        auto* tabs = dlg->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        ASSERT_TRUE(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            settle();
            for (QWidget* w : dlg->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->objectName().isEmpty())
                    continue;
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
                const auto* box = qobject_cast<QComboBox*>(w);
                read[w->objectName()] = {iface->text(QAccessible::Name), iface->text(QAccessible::Value),
                                         box ? box->currentText() : QString()};
            }
        }
    });
    ASSERT_TRUE(dl::RunCommand(QStringLiteral("mnuTool_Pref")));
    settle();

    const std::pair<const char*, const char*> names[] = {
        {"Text1", "현재 비밀번호"},
        {"Text2", "새 비밀번호"},
        {"Text3", "비밀번호 확인"},
        {"Combo1", "일 이후까지의 \"다음행동\" 항목 보여주기"},
        {"Combo2", "일 이후까지의 \"추후확인\" 항목 보여주기"},
        {"Combo3", "일 이후까지의 \"대기중항목\" 항목 보여주기"},
        {"txtSep1", "형식"},
        {"txtSep2", "프로젝트명 뒤"},
        {"txtAPrjNo", "다음행동 화면 글자"},
        {"txtDir", "백업할 기본 위치: "},
        {"Combo4", "최대"},
    };
    for (const auto& [object, name] : names) {
        ASSERT_TRUE(read.contains(QString::fromLatin1(object))) << object;
        EXPECT_EQ(read.value(QString::fromLatin1(object)).name.toStdString(), name) << object;
    }
    // The choice is the value (the number of days shown in the box).
    const Read combo = read.value(QStringLiteral("Combo1"));
    EXPECT_EQ(combo.value, combo.shown);
    EXPECT_FALSE(combo.value.isEmpty());
}

// Controls that stand alike (the two anniversaries' ticks, a time range, a
// radio beside its picker, a box beside its button, a button showing a sign)
// are each named apart by the words of their place.
TEST_F(NamesFixture, AlikeControlsAreNamedByTheirPlace)
{
    const struct {
        const char* command;
        std::vector<const char*> names;
    } cases[] = {
        {"mnuEdit_New_Cont",
         {"기념일 1 음력", "기념일 1 달력에 표시", "기념일 2 음력", "기념일 2 달력에 표시", "이메일 보내기"}},
        {"mnuEdit_New_Action", {"기한 있음", "날짜/기한", "1일전", "1일후", "시간 있음", "시작 시간", "종료 시간"}},
        {"mnuEdit_New_Info", {"시간 있음", "시작 시간", "종료 시간"}},
        {"frmFindPrjCont_CONT", {"검색어", "검색"}},
        {"mnuTool_Pref", {"오늘 (Today) 화면 다음행동제목에 프로젝트명 포함", "다음행동 화면 다음행동제목에 프로젝트명 포함",
                          "주간보기 화면 다음행동제목에 프로젝트명 포함"}},
        {"mnuFile_DBBackup", {"백업할 위치", "백업할 위치 선택"}},
    };
    for (const auto& c : cases) {
        QStringList names;
        dl::Windows::OnNextModal([&names](QDialog* dlg) {
            settle();
            for (QWidget* w : dlg->findChildren<QWidget*>())
                if (w->isVisible() && dl::test::IsControl(w))
                    names << dl::test::AccessibleNameOf(w);
        });
        ASSERT_TRUE(dl::RunCommand(QString::fromLatin1(c.command))) << c.command;
        settle();
        for (const char* name : c.names)
            EXPECT_TRUE(names.contains(QString::fromUtf8(name)))
                << c.command << " has no control named " << name << ": " << names.join(", ").toStdString();
        EXPECT_FALSE(names.contains(QStringLiteral("to"))) << c.command;
    }
}

// The project's colour sample reads as its tooltip's title, with the colour's
// kind as its value.
TEST_F(NamesFixture, ProjectColourSampleIsNamedByWhatItShows)
{
    QString name;
    QString value;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        settle();
        for (QWidget* w : dlg->findChildren<QWidget*>())
            if (w->inherits("VelLabel") && w->isVisible()) {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
                name = iface->text(QAccessible::Name);
                value = iface->text(QAccessible::Value);
            }
    });
    ASSERT_TRUE(dl::RunCommand(QStringLiteral("mnuEdit_New_Prj")));
    settle();
    EXPECT_EQ(name.toStdString(), "프로젝트 색상");
    EXPECT_EQ(value.toStdString(), "기본색상");
}

// The ten views inside the main window.
using ViewNamesTest = NamesFixture;

// Every control of every view is named, and Tab from the tab strip round
// the main window lands on named controls only.
TEST_F(ViewNamesTest, EveryControlOfEveryViewIsNamed)
{
    ExamineEveryView(QSize(1280, 800), [](QWidget* main) {
        QStringList problems = dl::test::UnnamedControls(main);
        if (TabToTheTabStrip(main))
            problems += dl::test::FocusReadWrong(main);
        else
            problems << QStringLiteral("Tab never reaches the tab strip");
        return problems;
    });
}

// Tab from the tab strip goes to the first control of the view in front,
// and Shift+Tab goes back, in each of the ten views at the first-start size.
TEST_F(ViewNamesTest, TabFromTheTabStripGoesToTheViewsFirstControlAndBack)
{
    dl::frmMain* main = dl::frmMain::Instance();
    ASSERT_TRUE(main);
    main->showNormal();
    main->resize(800, 600);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    auto* tabs = main->findChild<QTabBar*>("TabStrip1");
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 10);
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        settle();
        QWidget* view = main->View(main->FrontView());
        ASSERT_TRUE(view && view->isVisible());
        QWidget* first = FirstInTabOrder(view);
        ASSERT_TRUE(first);
        ASSERT_TRUE(TabToTheTabStrip(main));
        QTest::keyClick(tabs, Qt::Key_Tab);
        EXPECT_EQ(Named(QApplication::focusWidget()).toStdString(), Named(first).toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Named(QApplication::focusWidget()).toStdString(), Named(tabs).toStdString());
    }
}

// Tab takes the preferences in the order they stand, on every page: the
// three look-ahead boxes top to bottom among them.
TEST_F(NamesFixture, PreferencesTabFollowsTheScreen)
{
    QStringList problems;
    bool opened = false;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        opened = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
        auto* tabs = dlg->findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        ASSERT_TRUE(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            settle();
            for (const QString& p : dl::test::TabOrderAgainstScreen(dlg))
                problems << tabs->tabText(i) + QStringLiteral(": ") + p;
        }
        dlg->reject();
    });
    ASSERT_TRUE(dl::RunCommand(QStringLiteral("mnuTool_Pref")));
    settle();
    ASSERT_TRUE(opened);
    EXPECT_EQ(problems.join('\n').toStdString(), "");
}

// The week's day lists are named by the dates over them, and follow the
// week the user moves to.
TEST_F(NamesFixture, WeekListsAreNamedByTheirDates)
{
    dl::frmMain* main = dl::frmMain::Instance();
    ASSERT_TRUE(main);
    main->showNormal();
    main->resize(1280, 800);
    auto* tabs = main->findChild<QTabBar*>("TabStrip1");
    ASSERT_TRUE(tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    settle();
    auto namesAndDates = [main] {
        QStringList out;
        for (int i = 0; i < 8; ++i) {
            auto* list = main->findChild<QTreeWidget*>(QStringLiteral("lvWeek(%1)").arg(i));
            auto* date = main->findChild<QWidget*>(QStringLiteral("vlblDate(%1)").arg(i));
            if (!list || !date)
                return QStringList{"missing"};
            out << dl::test::AccessibleNameOf(list) + QStringLiteral(" = ") + date->property("Text").toString();
        }
        return out;
    };
    const QStringList shown = namesAndDates();
    EXPECT_EQ(shown.first().toStdString(), "12/13 일 = 12/13 일");
    EXPECT_EQ(shown.last().toStdString(), "날짜없음 = 날짜없음");

    // A day of the next week on the calendar.
    vel::VelCalendar* calendar = nullptr;
    for (vel::VelCalendar* c : main->findChildren<vel::VelCalendar*>())
        if (c->isVisible())
            calendar = c;
    ASSERT_TRUE(calendar);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->cellRect(4, 4).center());  // Thursday the 24th
    settle();
    const QStringList moved = namesAndDates();
    EXPECT_EQ(moved.first().toStdString(), "12/20 일 = 12/20 일");
    for (const QString& pair : moved) {
        const QStringList sides = pair.split(QStringLiteral(" = "));
        EXPECT_EQ(sides.value(0), sides.value(1));
    }
}

} // namespace
