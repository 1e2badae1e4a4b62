// The whole program driven through its menus, context menus and buttons:
// each command of the collection lists, the contacts, the journal and the
// maintenance windows does what its entry says, opens the window it names
// and brings up to date the lists that show what it changed.

#include "UserDriving.h"

#include "ContactExchange.h"
#include "ContactsWindows.h"
#include "Ini.h"
#include "Maintenance.h"
#include "Numbering.h"
#include "PrefStore.h"
#include "SharedState.h"
#include "WeekDialogs.h"
#include "WinColor.h"
#include "Windows.h"
#include "db/Database.h"
#include "frmActionPop.h"
#include "frmContIO.h"
#include "frmContPop.h"
#include "frmFindPrjCont.h"
#include "frmPref.h"
#include "frmProjectPop.h"
#include "frmSearch.h"

#include "VelTextBox.h"

#include <QAction>
#include <functional>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>

#include <string>
#include <utility>
#include <vector>

namespace {

// The subject an editing window shows, whichever window it is.
QString subjectShown(QDialog* dlg)
{
    if (auto* contact = qobject_cast<dl::contacts::frmContPop*>(dlg))
        return contact->vtxtName->text();
    if (auto* action = qobject_cast<dl::frmActionPop*>(dlg))
        return action->vtxtSubject->Text();
    if (auto* project = qobject_cast<dl::frmProjectPop*>(dlg))
        return project->txtTitle->text();
    for (const char* name : {"vtxtTitle", "vtxtSubject"})
        if (QWidget* box = dlg->findChild<QWidget*>(QString::fromLatin1(name)))
            return box->property("Text").toString();
    return QStringLiteral("<no subject box>");
}

class Rules : public drive::WholeProgram {
protected:
    static QAction* entry(const char* form, const char* name)
    {
        return view(form)->findChild<QAction*>(QString::fromLatin1(name));
    }
    static void choose(QAction* action)
    {
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        settle();
    }
    static void doubleClickRow(QTreeWidget* lv, const QString& key)
    {
        clickRow(lv, key);
        QTreeWidgetItem* row = dl::FindRowByKey(lv, key);
        ASSERT_TRUE(row);
        QTest::mouseDClick(lv->viewport(), Qt::LeftButton, Qt::NoModifier, lv->visualItemRect(row).center());
        settle();
    }
    // Right-clicks the row and chooses the entry of its menu: the window it
    // opens (closed unsaved) and the subject that window starts with.
    static std::pair<std::string, std::string> openFromRowMenu(const char* form, const char* list, const QString& key,
                                                               const char* name)
    {
        clickRow(dl::ViewList(form, list), key, Qt::RightButton);
        QString opened, subject;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            opened = dlg->objectName();
            subject = subjectShown(dlg);
            dlg->reject();
        });
        choose(entry(form, name));
        dl::Windows::ClearModalAnswers();
        return {opened.toStdString(), subject.toStdString()};
    }
    // Chooses the entry of the box as the user does: the box's activation.
    static void pick(QComboBox* box, const QString& text)
    {
        ASSERT_TRUE(box);
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
        settle();
    }
    static QString labelText(const char* form, const char* label)
    {
        auto* l = view(form)->findChild<QLabel*>(QString::fromLatin1(label));
        return l ? l->text() : QStringLiteral("<no label>");
    }

    // An exchange file at `path` with one contact, "박민수".
    static void writeOneContactFile(const QString& path)
    {
        QStringList row;
        for (int i = 0; i < dl::contacts::kExchangeColumns; ++i)
            row << QString();
        row[0] = "박민수";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dl::contacts::ExchangeFileBytes({row}));
    }

    // Contact 1, "철수", whose first anniversary "생일" falls on today's
    // month and day; shown on the calendar views when `onCalendar` is 1.
    void addContactBornToday(int onCalendar)
    {
        execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContSday1Title, ContSday1, "
                       "ContSday1m, ContSday1t, ContSday2Title, ContSday2, ContSday2m, ContSday2t, ContPrivateChk) "
                       "VALUES (1, '김철수', '철수', 20, '생일', ?1, 0, ?2, '기념일이름', '', 0, 0, 0)",
                       {QStringLiteral("1990") + today.mid(4), onCalendar});
    }
    static bool homeShowsTheBirthday()
    {
        show("mnuView_Home");
        return dl::FindRowByKey(dl::ViewList("frmHome", "lvTNA"), "NC11") != nullptr;
    }
    // Today's list of the week view.
    static QTreeWidget* weekToday()
    {
        return dl::ViewList("frmWeek", QStringLiteral("lvWeek(%1)").arg(dl::Today().dayOfWeek() % 7));
    }
    static bool weekShowsTheBirthday()
    {
        show("mnuView_Week");
        return dl::FindRowByKey(weekToday(), "NC11") != nullptr;
    }

};

} // namespace

namespace {

struct ListMenuCase {
    const char* command;  // the View menu entry that shows the list
    const char* form;
    const char* entry;    // the context menu's entry
    const char* window;   // the window it opens
    const char* subject;  // what that window shows as the subject
};

std::ostream& operator<<(std::ostream& os, const ListMenuCase& c)
{
    return os << c.form << "/" << c.entry;
}

} // namespace

// Each entry of the three collection lists' context menus, chosen on the
// second row: the window it opens and the subject that window starts with.
// Nothing is saved, so every item stays.
TEST_F(Rules, EveryEntryOfTheCollectionMenusOpensItsWindowOnTheRowClicked)
{
    execOnDataFile("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate, IbPrivateChk) "
                   "VALUES (1, '영수증 정리', 21, '2026-12-01', 0), (2, '택배 반품', 21, '2026-12-02', 0)");
    execOnDataFile("INSERT INTO TSmTable (SmNo, SmTitle, SmCat, SmInputDate, SmPrivateChk) "
                   "VALUES (1, '제주 여행', 21, '2026-12-01', 0), (2, '기타 배우기', 21, '2026-12-02', 0)");
    execOnDataFile("INSERT INTO TFReviewTable (FrNo, FrTitle, FrCat, FrInputDate, FrReviewDate, FrPrivateChk) "
                   "VALUES (1, '보험 갱신', 21, '2026-12-01', '2026-12-20', 0), "
                   "(2, '차량 점검', 21, '2026-12-02', '2026-12-21', 0)");
    start();
    const ListMenuCase cases[] = {
        {"mnuView_InBox", "frmInbox", "mnuInbox_Add", "frmInboxPop", ""},
        {"mnuView_InBox", "frmInbox", "mnuInbox_Edit", "frmInboxPop", "택배 반품"},
        {"mnuView_InBox", "frmInbox", "mnuInbox_Prc_Prj", "frmProjectPop", "택배 반품"},
        {"mnuView_InBox", "frmInbox", "mnuInbox_Prc_Action", "frmActionPop", "택배 반품"},
        {"mnuView_InBox", "frmInbox", "mnuInbox_Prc_Give", "frmActionPop", "[위임] 택배 반품"},
        {"mnuView_InBox", "frmInbox", "mnuInbox_Prc_Future", "frmActionPop", "[연기] 택배 반품"},
        {"mnuView_InBox", "frmInbox", "mnuInbox_Prc_FReivew", "frmReviewPop", "택배 반품"},
        {"mnuView_InBox", "frmInbox", "mnuInbox_Prc_SM", "frmSMPop", "택배 반품"},
        {"mnuView_InBox", "frmInbox", "mnuInbox_Prc_Cal", "frmCalInfoPop", "택배 반품"},
        {"mnuView_InBox", "frmInbox", "mnuInbox_Prc_Memo", "frmMemoPop", "택배 반품"},
        {"mnuView_SM", "frmSM", "mnuSM_Add", "frmSMPop", ""},
        {"mnuView_SM", "frmSM", "mnuSM_Edit", "frmSMPop", "기타 배우기"},
        {"mnuView_SM", "frmSM", "mnuSM_Prj", "frmProjectPop", "기타 배우기"},
        {"mnuView_SM", "frmSM", "mnuSM_Act", "frmActionPop", "기타 배우기"},
        {"mnuView_SM", "frmSM", "mnuSM_Give", "frmActionPop", "[위임] 기타 배우기"},
        {"mnuView_SM", "frmSM", "mnuSM_Future", "frmActionPop", "[연기] 기타 배우기"},
        {"mnuView_Review", "frmReview", "mnuRV_Add", "frmReviewPop", ""},
        {"mnuView_Review", "frmReview", "mnuRV_Edit", "frmReviewPop", "차량 점검"},
        {"mnuView_Review", "frmReview", "mnuRVPop_Prj", "frmProjectPop", "차량 점검"},
        {"mnuView_Review", "frmReview", "mnuRVPop_Act", "frmActionPop", "차량 점검"},
        {"mnuView_Review", "frmReview", "mnuRVPop_Give", "frmActionPop", "[위임] 차량 점검"},
        {"mnuView_Review", "frmReview", "mnuRVPop_Future", "frmActionPop", "[연기] 차량 점검"},
    };
    for (const ListMenuCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        show(c.command);
        // The right button shows the menu with the row clicked current.
        const auto [opened, subject] = openFromRowMenu(c.form, "lvList", "ID2", c.entry);
        EXPECT_EQ(opened, c.window);
        EXPECT_EQ(subject, c.subject);
        EXPECT_EQ(dl::ViewList(c.form, "lvList")->topLevelItemCount(), 2);
    }
    EXPECT_EQ(boxes->count(), 0);
}

// The edit entries of the contact list's, the project list's and the
// project's action list's menus open the editing window of the row clicked
// (the delete entries beside them ask their question instead).
TEST_F(Rules, TheEditEntriesOfTheContactAndProjectMenusOpenTheRowClicked)
{
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '김철수', '철수', 20, 0), (2, '이영희', '영희', 20, 0)");
    execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                   "PrjColor, PrjPrivateChk, PrjOrder) VALUES (1, '이사', '진행중', 21, '2026-12-01', '2026-12-31', -1, 0, 1), "
                   "(2, '대청소', '진행중', 21, '2026-12-01', '2026-12-31', -1, 0, 2)");
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(5, '창문 닦기', 2, 0, 21, 17, 0, 0, '', 0, 0, 5), (6, '바닥 청소', 2, 0, 21, 17, 0, 0, '', 0, 0, 6)");
    start();
    const struct {
        const char* command;
        const char* form;
        const char* list;
        const char* key;
        const char* entry;
        const char* window;
        const char* subject;
    } cases[] = {
        {"mnuView_Cont", "frmCont", "lvList", "ID2", "mnuCont_Edit", "frmContPop", "이영희"},
        {"mnuView_Prj", "frmProject", "lvPrj", "ID2", "mnuPrj1_Edit", "frmProjectPop", "대청소"},
        {"mnuView_Prj", "frmProject", "lvAct", "ID6", "mnuPrj2_Edit", "frmActionPop", "바닥 청소"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        show(c.command);
        const auto [opened, subject] = openFromRowMenu(c.form, c.list, c.key, c.entry);
        EXPECT_EQ(opened, c.window);
        EXPECT_EQ(subject, c.subject);
    }
    EXPECT_EQ(boxes->count(), 0);
}

// Deleting a contact with the contacts view's delete button takes its
// anniversary off the home view's list of the day.
TEST_F(Rules, ContactDeletedInTheContactsViewLeavesTheHomeViewsDay)
{
    addContactBornToday(1);
    start();
    ASSERT_TRUE(homeShowsTheBirthday());
    ASSERT_TRUE(weekShowsTheBirthday());
    show("mnuView_Cont");
    QTreeWidget* contacts = dl::ViewList("frmCont", "lvList");
    ASSERT_TRUE(dl::FindRowByKey(contacts, "ID1"));
    QTest::mouseClick(contacts->viewport(), Qt::LeftButton, Qt::NoModifier,
                      contacts->visualItemRect(dl::FindRowByKey(contacts, "ID1")).center());
    settle();
    boxes->answer(dl::vbYes);
    clickControl(view("frmCont")->findChild<QWidget*>("VelButton3"));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "해당 항목을 삭제하시겠습니까 ");
    EXPECT_EQ(contacts->topLevelItemCount(), 0);
    EXPECT_FALSE(homeShowsTheBirthday());
    EXPECT_FALSE(weekShowsTheBirthday());
}

// Deleting a contact in its own window takes its row off the contacts view
// and its anniversary off the week view.
TEST_F(Rules, ContactDeletedInItsWindowLeavesTheContactsViewAndTheWeek)
{
    addContactBornToday(1);
    start();
    ASSERT_TRUE(weekShowsTheBirthday());
    show("mnuView_Cont");
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<dl::contacts::frmContPop*>(dlg);
        ASSERT_TRUE(pop);
        boxes->answer(dl::vbYes);
        clickControl(pop->vbtn[3]);
    });
    clickControl(view("frmCont")->findChild<QWidget*>("VelButton2"));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(dl::ViewList("frmCont", "lvList")->topLevelItemCount(), 0);
    EXPECT_FALSE(weekShowsTheBirthday());
}

// A contact with an anniversary today, put on the calendar in the window of
// the New menu, shows at once on the day list of the view in front.
TEST_F(Rules, NewContactsAnniversaryShowsAtOnceInTheDayViewInFront)
{
    start();
    struct Case {
        const char* command;
        std::function<QTreeWidget*()> list;
    };
    const Case cases[] = {
        {"mnuView_Week", [] { return weekToday(); }},
        {"mnuView_Journal", [] { return dl::ViewList("frmJournal", "lvAct"); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        show(c.command);
        ++n;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* pop = qobject_cast<dl::contacts::frmContPop*>(dlg);
            ASSERT_TRUE(pop);
            pop->vtxtName->setText(QStringLiteral("이웃%1").arg(n));
            pop->cmbLook->setEditText(QStringLiteral("이웃%1").arg(n));
            pop->vtxtSDate1->setFocus();
            QTest::keyClicks(pop->vtxtSDate1, QStringLiteral("1990") + today.mid(4));
            clickControl(pop->vchkT1);
            clickControl(pop->vbtn[0]);
        });
        choose(dl::frmMain::Instance()->findChild<QAction*>("mnuEdit_New_Cont"));
        ASSERT_EQ(dl::DB().OpenRecordset("SELECT COUNT(*) FROM TContactTable").Long(0), n);
        EXPECT_TRUE(dl::FindRowByKey(c.list(), QStringLiteral("NC1%1").arg(n)));
    }
}

// The action details of the next-action and project views name the
// contact of the action: a new display name shows there once saved, a
// deleted contact leaves them.
TEST_F(Rules, TheActionDetailFollowsItsContactsNameAndDeletion)
{
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '김철수', '철수', 20, 0)");
    execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                   "PrjColor, PrjPrivateChk, PrjOrder) VALUES (1, '계약', '진행중', 21, ?1, ?1, -1, 0, 1)",
                   {today});
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(1, '계약서 보내기', 1, 1, 21, 17, 0, 1, ?1, 0, 0, 1)",
                   {today});
    start();
    show("mnuView_Action");
    clickRow(dl::ViewList("frmAction", "lvList"), "ID1");
    ASSERT_EQ(labelText("frmAction", "lblCont").toStdString(), "철수");
    show("mnuView_Prj");
    clickRow(dl::ViewList("frmProject", "lvAct"), "ID1");
    ASSERT_EQ(labelText("frmProject", "lblCont").toStdString(), "철수");
    show("mnuView_Cont");
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<dl::contacts::frmContPop*>(dlg);
        ASSERT_TRUE(pop);
        pop->cmbLook->setEditText("철수형");
        clickControl(pop->vbtn[0]);
    });
    clickControl(view("frmCont")->findChild<QWidget*>("VelButton2"));
    show("mnuView_Action");
    EXPECT_EQ(labelText("frmAction", "lblCont").toStdString(), "철수형");
    show("mnuView_Prj");
    EXPECT_EQ(labelText("frmProject", "lblCont").toStdString(), "철수형");
    show("mnuView_Cont");
    boxes->answer(dl::vbYes);
    boxes->answer(dl::vbYes);  // one action is linked
    clickControl(view("frmCont")->findChild<QWidget*>("VelButton3"));
    ASSERT_EQ(boxes->count(), 2);
    show("mnuView_Action");
    EXPECT_EQ(labelText("frmAction", "lblCont").toStdString(), "");
    show("mnuView_Prj");
    EXPECT_EQ(labelText("frmProject", "lblCont").toStdString(), "");
}

// Hiding private items takes a private contact out of the contacts view's
// detail too, not only out of its list.
TEST_F(Rules, HidingPrivateItemsClearsAPrivateContactFromTheDetail)
{
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '김철수', '철수', 20, 0), (2, '가비밀', '비밀 친구', 20, 1)");
    start();
    show("mnuView_Cont");
    ASSERT_EQ(labelText("frmCont", "lblLook").toStdString(), "비밀 친구");
    choose(dl::frmMain::Instance()->MenuEntry("mnuView_PrivateN"));
    ASSERT_EQ(dl::PrivateView, 3);
    EXPECT_EQ(labelText("frmCont", "lblLook").toStdString(), "철수");
    auto* detail = view("frmCont")->findChild<QPlainTextEdit*>("txtContD");
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->toPlainText().contains("가비밀"));
}

// An import in place of all contacts takes every action's contact link away,
// and the next-action view's detail says so at once.
TEST_F(Rules, ImportReplacingTheContactsClearsTheActionsContactInItsDetail)
{
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '김철수', '철수', 20, 0)");
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(1, '계약서 보내기', 0, 1, 21, 17, 0, 1, ?1, 0, 0, 1)",
                   {today});
    const QString path = dir.file("contacts.csv");
    writeOneContactFile(path);
    dl::contacts::SetFileChooser([&](const dl::contacts::FileRequest&, QWidget*) { return path; });
    start();
    show("mnuView_Action");
    clickRow(dl::ViewList("frmAction", "lvList"), "ID1");
    ASSERT_EQ(labelText("frmAction", "lblCont").toStdString(), "철수");
    dl::Windows::OnNextModal([&](QDialog* chooser) {
        auto* io = qobject_cast<dl::contacts::frmContIO*>(chooser);
        ASSERT_TRUE(io);
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* in = qobject_cast<dl::contacts::frmContIO_In*>(dlg);
            ASSERT_TRUE(in);
            clickControl(in->VelButton3);
            clickControl(in->Option1[0]);  // "기존 주소록데이터에 덮어쓰기"
            boxes->answer(dl::vbYes);
            clickControl(in->vbtn[0]);
        });
        clickControl(io->vbtn[0]);
    });
    choose(dl::frmMain::Instance()->findChild<QAction*>("mnuFile_ContInOut"));
    dl::contacts::SetFileChooser({});
    ASSERT_EQ(boxes->count(), 2);
    show("mnuView_Action");
    EXPECT_EQ(labelText("frmAction", "lblCont").toStdString(), "");
}

// Ticking "달력에 표시" in the contact window opened by the edit button puts
// the anniversary on the home view's day once the contact is saved.
TEST_F(Rules, AnniversaryPutOnTheCalendarInTheContactWindowShowsOnTheHomeView)
{
    addContactBornToday(0);
    start();
    ASSERT_FALSE(homeShowsTheBirthday());
    show("mnuView_Cont");
    bool saved = false;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<dl::contacts::frmContPop*>(dlg);
        ASSERT_TRUE(pop);
        ASSERT_EQ(pop->vtxtName->text(), "김철수");
        clickControl(pop->vchkT1);
        clickControl(pop->vbtn[0]);
        saved = true;
    });
    clickControl(view("frmCont")->findChild<QWidget*>("VelButton2"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(dl::DB().OpenRecordset("SELECT ContSday1t FROM TContactTable WHERE ContNo = 1").Long("ContSday1t"), 1);
    EXPECT_TRUE(homeShowsTheBirthday());
}

// The File menu's contact exchange, import chosen: the contacts of the file
// are stored and the contacts view comes to the front, showing them.
TEST_F(Rules, ContactsImportedFromTheFileMenuAreShownInTheContactsView)
{
    const QString path = dir.file("contacts.csv");
    writeOneContactFile(path);
    dl::contacts::SetFileChooser([&](const dl::contacts::FileRequest&, QWidget*) { return path; });
    start();
    show("mnuView_Home");
    dl::Windows::OnNextModal([&](QDialog* chooser) {
        auto* io = qobject_cast<dl::contacts::frmContIO*>(chooser);
        ASSERT_TRUE(io);
        clickControl(io->Option1[0]);  // "주소록 가져오기"
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* in = qobject_cast<dl::contacts::frmContIO_In*>(dlg);
            ASSERT_TRUE(in);
            clickControl(in->VelButton3);
            ASSERT_EQ(in->lvList->topLevelItemCount(), 1);
            boxes->answer(dl::vbYes);
            clickControl(in->vbtn[0]);
        });
        clickControl(io->vbtn[0]);
    });
    choose(dl::frmMain::Instance()->findChild<QAction*>("mnuFile_ContInOut"));
    dl::contacts::SetFileChooser({});
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(boxes->last().text, "총 1 항목의 주소록 가져오기가 완료되었습니다.");
    EXPECT_EQ(dl::CurView, dl::kViewContact);
    QTreeWidget* contacts = dl::ViewList("frmCont", "lvList");
    ASSERT_EQ(contacts->topLevelItemCount(), 1);
    EXPECT_EQ(contacts->topLevelItem(0)->text(0), "박민수");
}

// A category chosen in the inbox's filter lists that category's items and
// shows the first of them in the detail pane, not the item shown before.
TEST_F(Rules, InboxFilterChosenShowsTheFirstItemItListsInTheDetailPane)
{
    execOnDataFile("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate, IbPrivateChk) "
                   "VALUES (1, '영수증 정리', '', 21, '2026-12-01', 0), (2, '회의록 쓰기', '안건 세 개', 1, '2026-12-02', 0)");
    start();
    show("mnuView_InBox");
    ASSERT_EQ(labelText("frmInbox", "lblSubject").toStdString(), "영수증 정리");
    auto* filter = view("frmInbox")->findChild<QComboBox*>("cmbCat");
    pick(filter, dl::GetLkCatName(1));
    QTreeWidget* list = dl::ViewList("frmInbox", "lvList");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(currentKey(list), "ID2");
    EXPECT_EQ(labelText("frmInbox", "lblSubject").toStdString(), "회의록 쓰기");
    auto* memo = view("frmInbox")->findChild<QPlainTextEdit*>("txtMemo");
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->toPlainText().toStdString(), "안건 세 개");
}

// A memo added with the memo pad's add button is the pad's current memo
// once it is saved, also where it sorts after the memo shown before.
TEST_F(Rules, MemoAddedWithTheMemoPadsButtonIsSelectedInThePad)
{
    execOnDataFile("INSERT INTO TNoteTable (NtNo, NtTitle, NtMemo, NtCat, NtDate, NtPrivateChk) "
                   "VALUES (1, '가계부', '12월', 26, '2026-12-01', 0)");
    start();
    show("mnuView_Memo");
    QTreeWidget* list = dl::ViewList("frmMemo", "lvList");
    ASSERT_EQ(currentKey(list), "ID1");
    bool saved = false;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        ASSERT_EQ(dlg->objectName(), "frmMemoPop");
        auto* content = dlg->findChild<QPlainTextEdit*>("txtMemo");
        ASSERT_TRUE(content);
        content->setPlainText("하루 일정");
        clickControl(dlg->findChild<QWidget*>("vbtn(2)"));
        saved = true;
    });
    clickControl(view("frmMemo")->findChild<QWidget*>("vbtnGo(0)"));
    ASSERT_TRUE(saved);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(currentKey(list), "ID2");
    EXPECT_EQ(labelText("frmMemo", "lblTitleD").toStdString(), "하루 일정");
}

// A double-click on a row of the contact's linked actions opens that action,
// whichever row it is.
TEST_F(Rules, LinkedActionDoubleClickedInTheContactsViewOpensThatAction)
{
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '김철수', '철수', 20, 0)");
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(1, '계약서 보내기', 0, 1, 21, 17, 0, 1, '2026-12-20', 0, 0, 1), "
                   "(2, '전화 드리기', 0, 1, 21, 9, 0, 1, '2026-12-10', 0, 0, 2)");
    start();
    show("mnuView_Cont");
    QTreeWidget* linked = dl::ViewList("frmCont", "lvContH");
    ASSERT_EQ(linked->topLevelItemCount(), 2);
    ASSERT_EQ(dl::RowKey(linked->topLevelItem(1)), "ID2");
    QString subject;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        subject = subjectShown(dlg);
        dlg->reject();
    });
    doubleClickRow(linked, "ID2");
    EXPECT_EQ(subject.toStdString(), "전화 드리기");
}

// The contact picked in the next-action window's contact search is the one
// its link shows.
TEST_F(Rules, ContactPickedInTheSearchOfANewActionIsTheOneLinked)
{
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '김철수', '철수', 20, 0), (2, '이영희', '영희', 20, 0)");
    start();
    QString linked;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* action = qobject_cast<dl::frmActionPop*>(dlg);
        ASSERT_TRUE(action);
        dl::Windows::OnNextModal([&](QDialog* search) {
            auto* picker = qobject_cast<dl::contacts::frmFindPrjCont*>(search);
            ASSERT_TRUE(picker);
            ASSERT_EQ(picker->lvList->topLevelItemCount(), 2);
            ASSERT_EQ(dl::RowKey(picker->lvList->topLevelItem(1)), "ID1");  // "철수" after "영희"
            clickRow(picker->lvList, "ID1");
            clickControl(picker->VelButton1[2]);
        });
        clickControl(action->VelButton3);
        linked = action->lblCont->Tag() + ":" + action->lblCont->text();
        dlg->reject();
    });
    choose(dl::frmMain::Instance()->findChild<QAction*>("mnuEdit_New_Action"));
    EXPECT_EQ(linked.toStdString(), "1:철수");
}

// A double-click on a next action of the journal's day list opens that
// action in the next-action window. The action's number is not 1, the
// number of the window's edit mode, so the two cannot stand for each other.
TEST_F(Rules, ActionDoubleClickedInTheJournalsDayListOpensIt)
{
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(3, '장보기', 0, 0, 21, 17, 0, 1, ?1, 0, 0, 3)",
                   {today});
    start();
    show("mnuView_Journal");
    QTreeWidget* day = dl::ViewList("frmJournal", "lvAct");
    ASSERT_TRUE(day);
    ASSERT_TRUE(dl::FindRowByKey(day, "ID3"));
    QString opened, subject;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        opened = dlg->objectName();
        subject = subjectShown(dlg);
        dlg->reject();
    });
    doubleClickRow(day, "ID3");
    EXPECT_EQ(opened.toStdString(), "frmActionPop");
    EXPECT_EQ(subject.toStdString(), "장보기");
}

// Each hit of the search window opened from the Tools menu opens the
// editing window of its own kind on its own record. Every record has a number
// of its own (none is 1, the number of the windows' edit mode), and the
// action's project is not numbered as the action, so a hit that opened
// another table's record, or a number taken for another, would show.
TEST_F(Rules, SearchHitsOpenTheWindowOfTheirKind)
{
    execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                   "PrjColor, PrjPrivateChk, PrjOrder) VALUES (2, '이사 준비', '진행중', 21, '2026-12-01', "
                   "'2026-12-31', -1, 0, 2)");
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(3, '이사 견적 받기', 2, 0, 21, 17, 0, 1, ?1, 0, 0, 3)",
                   {today});
    execOnDataFile("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate, IbPrivateChk) "
                   "VALUES (4, '이사 업체 목록', 21, '2026-12-01', 0)");
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (5, '이사 도우미', '도우미', 20, 0)");
    execOnDataFile("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiCat, CiStartDate, CiPrivateChk) "
                   "VALUES (6, '이사 날', 21, '2026-12-05', 0)");
    execOnDataFile("INSERT INTO TSmTable (SmNo, SmTitle, SmCat, SmInputDate, SmPrivateChk) "
                   "VALUES (7, '이사 갈 동네', 21, '2026-12-01', 0)");
    execOnDataFile("INSERT INTO TFReviewTable (FrNo, FrTitle, FrCat, FrInputDate, FrReviewDate, FrPrivateChk) "
                   "VALUES (8, '이사 비용 확인', 21, '2026-12-01', '2026-12-20', 0)");
    execOnDataFile("INSERT INTO TNoteTable (NtNo, NtTitle, NtMemo, NtCat, NtDate, NtPrivateChk) "
                   "VALUES (9, '이사 짐 목록', '', 26, '2026-12-01', 0)");
    start();
    std::vector<std::pair<std::string, std::string>> seen;  // window, subject
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* search = qobject_cast<dl::journal::frmSearch*>(dlg);
        ASSERT_TRUE(search);
        clickControl(search->opt1[0]);  // every kind
        search->txtSearch->setText("이사");
        clickControl(search->VelButton1[0]);
        ASSERT_EQ(search->lvList->topLevelItemCount(), 8);
        for (int i = 0; i < 8; ++i) {
            const QString key = dl::RowKey(search->lvList->topLevelItem(i));
            dl::Windows::OnNextModal([&](QDialog* hit) {
                seen.emplace_back(hit->objectName().toStdString(), subjectShown(hit).toStdString());
                hit->reject();
            });
            doubleClickRow(search->lvList, key);
        }
        search->reject();
    });
    choose(dl::frmMain::Instance()->findChild<QAction*>("mnuTool_Find"));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"frmActionPop", "이사 견적 받기"}, {"frmProjectPop", "이사 준비"},   {"frmContPop", "이사 도우미"},
        {"frmInboxPop", "이사 업체 목록"},  {"frmCalInfoPop", "이사 날"},      {"frmSMPop", "이사 갈 동네"},
        {"frmReviewPop", "이사 비용 확인"}, {"frmMemoPop", "이사 짐 목록"}};
    EXPECT_EQ(seen, expected);
}

// "색상설정 초기화" in the preferences opened from the Tools menu puts every
// one of the eleven colours back, and saving writes them.
TEST_F(Rules, ColourResetInThePreferencesPutsBackEveryColour)
{
    start();
    dl::SetColorChooser([](const QColor&, QWidget*) { return std::optional<QColor>(QColor(1, 2, 3)); });
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pref = qobject_cast<dl::maint::frmPref*>(dlg);
        ASSERT_TRUE(pref);
        auto* tabs = pref->findChild<QTabBar*>("TabStrip1");
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        settle();
        for (dl::maint::ColorSample* sample : pref->lblPrjColor) {
            clickControl(sample);
            EXPECT_EQ(sample->Color(), dl::WinFromColor(QColor(1, 2, 3)));
        }
        clickControl(pref->Command3);
        clickControl(pref->vbtn[0]);
    });
    choose(dl::frmMain::Instance()->findChild<QAction*>("mnuTool_Pref"));
    dl::SetColorChooser({});
    for (const dl::maint::ColorSetting& c : dl::maint::ColorSettings())
        EXPECT_EQ(dl::ReadINI("1", QString::fromLatin1(c.key), {}).toStdString(), std::to_string(c.resetValue))
            << c.key;
}

// The special-day list's "범주편집...": the category chosen in the editor
// when it closes with OK is the one the list's filter shows and lists.
TEST_F(Rules, SpecialDayCategoryChosenInItsEditorIsTheListsFilter)
{
    execOnDataFile("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (40, 'SD', '가족'), (41, 'SD', '회사')");
    execOnDataFile("INSERT INTO TSpecialDayTable (SdayNo, SdayTitle, SdayDate, SdayMType, SdayHType, SdayCat) "
                   "VALUES (1, '엄마 생신', '03-02', 0, 0, 40), (2, '창립기념일', '05-01', 0, 0, 41)");
    start();
    QString filter;
    QStringList listed;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* days = qobject_cast<dl::frmSDay*>(dlg);
        ASSERT_TRUE(days);
        pick(days->cmbCat, "가족");
        ASSERT_EQ(days->lvList->topLevelItemCount(), 1);
        dl::Windows::OnNextModal([&](QDialog* editor) {
            ASSERT_EQ(editor->objectName(), "frmCat");
            auto* list = editor->findChild<QTreeWidget*>("lvList");
            ASSERT_TRUE(list);
            clickRow(list, "ID41");
            clickControl(editor->findChild<QWidget*>("vbtn(0)"));
        });
        pick(days->cmbCat, "범주편집...");
        filter = days->cmbCat->currentText();
        for (int i = 0; i < days->lvList->topLevelItemCount(); ++i)
            listed << days->lvList->topLevelItem(i)->text(0);
        dlg->reject();
    });
    choose(dl::frmMain::Instance()->findChild<QAction*>("mnuTool_SDay"));
    EXPECT_EQ(filter.toStdString(), "회사");
    EXPECT_EQ(listed, QStringList{"창립기념일"});
}
