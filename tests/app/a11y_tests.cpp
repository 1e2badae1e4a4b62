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
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Every control of the window, each of its tab pages shown in turn.
QStringList UnnamedOnEveryPage(QWidget* window)
{
    QStringList problems = dl::test::UnnamedControls(window);
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!tabs->isVisible())
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            problems += dl::test::UnnamedControls(window);
        }
        tabs->setCurrentIndex(was);
    }
    problems.removeDuplicates();
    return problems;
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

TEST_F(ViewNamesTest, EveryControlOfEveryViewIsNamed)
{
    ExamineEveryView(QSize(1280, 800), [](QWidget* main) { return dl::test::UnnamedControls(main); });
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
