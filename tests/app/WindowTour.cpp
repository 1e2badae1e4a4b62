/*
 * Opens the program's dialogs one by one and records what an examination finds in each. visit()
 * opens a case by its command or its own function; a hook set beforehand catches the dialog,
 * look() files the result in `seen` under the dialog's object name, and visit() reads it back by
 * the case's name. OnEveryPage() and ExamineEveryView() instead run a caller's check across tab
 * pages.
 */
#include "WindowTour.h"

#include "PasswordWindows.h"
#include "ProjectsEdit.h"
#include "ViewRegistry.h"
#include "WeekDialogs.h"
#include "Windows.h"
#include "frmContIO.h"
#include "frmMain.h"

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

// GoogleTest prints a failing parameter through this operator, so a case shows up by its window
// name.
std::ostream& operator<<(std::ostream& os, const WindowCase& c)
{
    return os << c.name;
}

// Each case has either a command or an open function, and its name must equal the dialog's object
// name, or visit() won't find the result. A name may repeat with another command, as
// frmFindPrjCont does.
const std::vector<WindowCase>& EveryWindow()
{
    static const std::vector<WindowCase> cases = {
        {"frmActionPop", "mnuEdit_New_Action", {}},
        {"frmProjectPop", "mnuEdit_New_Prj", {}},
        {"frmSelectTime", nullptr, [](WindowTour& t) {
             t.lookAtNextModal();
             dl::SelectTime::Open(QStringLiteral("ACT"), QStringLiteral("10:00"), QStringLiteral("11:00"));
         }},
        {"frmCalInfoPop", "mnuEdit_New_Info", {}},
        {"frmSDay", "mnuTool_SDay", {}},
        {"frmSDayPop", nullptr, [](WindowTour& t) {
             // The day list is examined first; the popup then opens from inside the hook, while
             // the list it needs as owner still exists.
             t.lookAtNextModal([&t](QDialog* list) {
                 dl::frmSDayPop pop(static_cast<dl::frmSDay*>(list), list);
                 // When Load() refuses, the popup is not shown and nothing is recorded under its
                 // name.
                 if (pop.Load())
                     t.lookAt(pop);
             });
             dl::RunCommand(QStringLiteral("mnuTool_SDay"));
         }},
        {"frmInboxPop", "mnuEdit_New_InBox", {}},
        {"frmSMPop", "mnuEdit_New_SM", {}},
        {"frmReviewPop", "mnuEdit_New_Review", {}},
        {"frmMemoPop", "mnuEdit_New_Memo", {}},
        {"frmContPop", "mnuEdit_New_Cont", {}},
        {"frmFindPrjCont", "frmFindPrjCont_PRJ", {}},
        {"frmFindPrjCont", "frmFindPrjCont_CONT", {}},
        {"frmContIO", "mnuFile_ContInOut", {}},
        {"frmContIO_In", nullptr, [](WindowTour& t) {
             dl::contacts::frmContIO_In in(dl::frmMain::Instance());
             t.lookAt(in);
         }},
        {"frmContIO_Out", nullptr, [](WindowTour& t) {
             dl::contacts::frmContIO_Out out(dl::frmMain::Instance());
             t.lookAt(out);
         }},
        {"frmCat", "frmCat_SD", {}},
        {"frmCat2", "frmCat2_NA", {}},
        {"frmCat2NewReName", nullptr, [](WindowTour& t) {
             t.lookAtNextModal([&t](QDialog* categories) {
                 // Set from inside the first hook, so that it catches the window opened by the
                 // click below and not the category window itself.
                 t.lookAtNextModal();
                 QWidget* add = categories->findChild<QWidget*>(QStringLiteral("vbtn(1)"));
                 ASSERT_TRUE(add);
                 QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
             });
             dl::RunCommand(QStringLiteral("frmCat2_NA"));
         }},
        {"frmPref", "mnuTool_Pref", {}},
        {"frmDataBackup", "mnuFile_DBBackup", {}},
        {"frmDataRestore", "mnuFile_DBRestore", {}},
        {"frmDataInfo", "mnuFile_DataInfo", {}},
        // With its list full of hits and their dates.
        {"frmSearch", nullptr, [](WindowTour& t) {
             // Uses OnNextModal directly because lookAtNextModal() would examine the dialog before
             // the search has filled its list.
             dl::Windows::OnNextModal([&t](QDialog* dlg) {
                 auto* every = dlg->findChild<QRadioButton*>(QStringLiteral("opt1_0"));
                 auto* text = dlg->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
                 auto* hits = dlg->findChild<QTreeWidget*>(QStringLiteral("lvList"));
                 ASSERT_TRUE(every && text && hits);
                 every->setChecked(true);
                 text->setText(QStringLiteral("회의"));
                 QTest::keyClick(text, Qt::Key_Return);
                 settle();
                 t.searchHits = hits->topLevelItemCount();
                 // EXPECT, not ASSERT, so the window is still examined when nothing was found.
                 EXPECT_GE(t.searchHits, 1);
                 t.look(dlg);
             });
             dl::RunCommand(QStringLiteral("mnuTool_Find"));
         }},
        {"frmLogin", nullptr, [](WindowTour& t) {
             dl::frmLogin login;
             t.lookAt(login);
         }},
        {"frmCFMPass", nullptr, [](WindowTour& t) {
             dl::frmCFMPass confirm(dl::frmMain::Instance());
             t.lookAt(confirm);
         }},
        {"frmAbout", "mnuHelp_About", {}},
    };
    return cases;
}

// Test names must be unique, so a command that begins with the window's name replaces it:
// frmFindPrjCont gives frmFindPrjCont_PRJ and frmFindPrjCont_CONT, while mnuTool_SDay leaves
// frmSDay. A null command counts as empty text and keeps the name.
std::string WindowCaseName(const ::testing::TestParamInfo<WindowCase>& info)
{
    const std::string name = info.param.name;
    const std::string command = info.param.command ? info.param.command : "";
    return command.rfind(name, 0) == 0 ? command : name;
}

QStringList OnEveryPage(QWidget* window, const std::function<QStringList(QWidget*)>& check)
{
    // Covers windows without a tab strip, and the page in front at the start.
    QStringList problems = check(window);
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!tabs->isVisible())
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            problems += check(window);
        }
        // Going back to the first page keeps strips independent: two visible strips of 3 and 4
        // pages cost 1 + 3 + 4 checks, not every combination.
        tabs->setCurrentIndex(was);
        settle();
    }
    // Widgets outside the pages are checked again on each page and would repeat their problems.
    problems.removeDuplicates();
    return problems;
}

// Needs the main window loaded. Problems are reported per tab without stopping at the first bad
// one, and the last tab stays in front afterwards.
void ExamineEveryView(const QSize& size, const std::function<QStringList(QWidget*)>& check)
{
    dl::frmMain* main = dl::frmMain::Instance();
    ASSERT_TRUE(main);
    main->showNormal();
    main->resize(size);
    settle();
    auto* tabs = main->findChild<QTabBar*>("TabStrip1");
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 10);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        settle();
        const QStringList problems = check(main);
        EXPECT_TRUE(problems.isEmpty()) << tabs->tabText(i).toStdString() << ":\n"
                                        << problems.join(QLatin1Char('\n')).toStdString();
    }
}

// The hook keeps `this`, so the tour must still exist when the dialog opens. `inside` runs after
// the examination, so what it changes or opens does not affect the recorded result.
void WindowTour::lookAtNextModal(std::function<void(QDialog*)> inside)
{
    dl::Windows::OnNextModal([this, inside](QDialog* dlg) {
        settle();
        look(dlg);
        if (inside)
            inside(dlg);
    });
}

void WindowTour::lookAt(QDialog& dlg)
{
    lookAtNextModal();
    dl::Windows::ShowModal(dlg);
}

void WindowTour::look(QDialog* dlg)
{
    // A dialog without problems still gets an entry, an empty list; a second look under the same
    // name replaces the first.
    seen[dlg->objectName()] = examine(dlg);
}

::testing::AssertionResult WindowTour::visit(const WindowCase& c)
{
    if (c.command) {
        lookAtNextModal();
        if (!dl::RunCommand(QString::fromLatin1(c.command)))
            return ::testing::AssertionFailure() << "the command " << c.command << " is not known";
    } else {
        // A case without a command must supply `open`: calling an empty std::function throws.
        c.open(*this);
    }
    settle();
    const QString name = QString::fromLatin1(c.name);
    // Tested before value(), which returns an empty list for an unknown name and would make an
    // unopened window pass.
    if (!seen.contains(name))
        return ::testing::AssertionFailure() << "not opened; seen: " << seen.keys().join(", ").toStdString();
    const QStringList problems = seen.value(name);
    if (!problems.isEmpty())
        return ::testing::AssertionFailure() << problems.join(QLatin1Char('\n')).toStdString();
    return ::testing::AssertionSuccess();
}
