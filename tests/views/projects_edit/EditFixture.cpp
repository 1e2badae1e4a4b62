#include "EditFixture.h"

#include "Clock.h"
#include "ListRows.h"
#include "Preferences.h"
#include "SharedState.h"
#include "VelCheckButton.h"
#include "ViewRegistry.h"
#include "ProjectsEdit.h"

#include <QTest>
#include <QTreeWidget>

using namespace dl;

void EditFixture::SetUp()
{
    StoreFixture::SetUp();
    // Pins the time to 08:30 on the test day, so that code reading this clock gives the same
    // result at any hour.
    SetClockForTests(QDateTime(today(), QTime(8, 30)));
    // These globals outlive a single test, so each one starts from known values and inherits
    // nothing from the test before.
    Pref = Preferences{};
    CurView = kViewInbox;
    PopMode = 0;
    CmbSetFlag = 0;
    PrivateView = 1;
    PassConfirmed = false;
}

void EditFixture::resetViews()
{
    // Registrations go first, then the widgets they refer to. The form names are a fixed list, so
    // a test that fakes another form needs its name added here, or its entries would outlast the
    // widget.
    for (const char* f : {"frmAction", "frmProject", "frmHome", "frmWeek", "frmInbox", "frmReview", "frmSM", "frmJournal",
                          "frmCont"})
        UnregisterView(QString::fromLatin1(f));
    views_.clear();
}

void EditFixture::TearDown()
{
    resetViews();
    // A null date-time replaces the pinned one, so 08:30 does not carry over into later tests.
    SetClockForTests(QDateTime());
    StoreFixture::TearDown();
}

void EditFixture::addAction(qint32 no, const QString& title, qint32 prjNo, bool done, qint32 cat, qint32 place)
{
    // The number is bound once and used twice, as key and as order value, so actions sort in the
    // order of their numbers. Done is the last value bound, although it comes before category and
    // place in the parameters.
    DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle, NaMemo, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                 "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, NaOrder) "
                 "VALUES (?1, ?2, 'memo', ?3, 0, ?4, ?5, ?6, 1, '2026-02-20', 0, '', '', 0, ?1)",
                 {no, title, prjNo, cat, place, done ? 1 : 0});
}

void EditFixture::addProject(qint32 no, const QString& title, const QString& status, qint64 colour, qint32 cat)
{
    DB().Execute("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjProgress, PrjMemo, PrjCat, PrjStartDate, "
                 "PrjEndDate, PrjColor, PrjPrivateChk, PrjOrder) VALUES (?1, ?2, ?3, 40, 'pm', ?4, '2026-01-05', "
                 "'2026-04-30', ?5, 0, ?1)",
                 {no, title, status, cat, static_cast<qlonglong>(colour)});
}

void EditFixture::addInbox(qint32 no, const QString& title, const QString& memo, bool isPrivate, qint32 cat)
{
    DB().Execute("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate, IbPrivateChk) "
                 "VALUES (?1, ?2, ?3, ?4, '2026-02-27', ?5)",
                 {no, title, memo, cat, isPrivate ? 1 : 0});
}

void EditFixture::addContact(qint32 no, const QString& look, bool isPrivate)
{
    DB().Execute("INSERT INTO TContactTable (ContNo, ContLook, ContPrivateChk) VALUES (?1, ?2, ?3)",
                 {no, look, isPrivate ? 1 : 0});
}

QVariant EditFixture::field(const QString& table, const QString& key, qint32 no, const QString& name)
{
    // SQL can't bind table or column names, so these are pasted into the text and must be plain
    // identifiers from the test; the number is bound. A missing row gives an invalid QVariant.
    const auto rs = DB().OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1").arg(name, table, key), {no});
    return rs.RecordCount() > 0 ? rs.Field(0) : QVariant();
}


long EditFixture::count(const QString& table)
{
    // COUNT gives one row even for an empty table, so the field can be read without checking for a
    // record.
    return static_cast<long>(DB().OpenRecordset("SELECT COUNT(*) FROM " + table).Field(0).toLongLong());
}

void EditFixture::click(edit::EditButton* button)
{
    QTest::mouseClick(button->control(), Qt::LeftButton);
}

void EditFixture::click(VelCheckButton* check)
{
    // Clicks near the left end at half height, where QTest would otherwise take the centre of the
    // widget. The overload is picked by the static pointer type, so a check button held as a plain
    // QWidget pointer gets the centre click.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
}

void EditFixture::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void EditFixture::altKey(QWidget* window, Qt::Key key)
{
    // Sends the key to the child that has the window's focus, as real typing would, and to the
    // window itself if none has.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, Qt::AltModifier);
}

QWidget* EditFixture::fakeView(const QString& form)
{
    // One widget per form, found again by object name, so texts and lists registered for the same
    // form share it.
    for (auto& v : views_)
        if (v->objectName() == form)
            return v.get();
    views_.push_back(std::make_unique<QWidget>());
    views_.back()->setObjectName(form);
    return views_.back().get();
}

void EditFixture::viewText(const QString& form, const QString& name, const QString& value)
{
    // The callback holds its own copy of the value and keeps returning it; changing the text takes
    // another registration.
    RegisterViewText(fakeView(form), form, name, [value] { return value; });
}

QTreeWidget* EditFixture::viewList(const QString& form, const QString& list, const QStringList& keys)
{
    // The fake view is the parent and deletes the list with it, so the returned pointer is good
    // until the views are reset.
    auto* lv = new QTreeWidget(fakeView(form));
    for (const QString& k : keys) {
        auto* row = new QTreeWidgetItem(lv, QStringList{k});
        SetRowKey(row, k);
    }
    // The first row becomes current, as if the user had chosen it. An empty key list leaves no
    // current row.
    if (lv->topLevelItemCount() > 0)
        SetCurrentRowQuietly(lv, lv->topLevelItem(0));
    RegisterViewList(form, list, lv);
    return lv;
}

void EditFixture::viewProc(const QString& form, const QString& proc)
{
    // Each call adds form and procedure joined by a dot to the log, in call order. The callback
    // captures the fixture, so it must be unregistered before the fixture goes away.
    RegisterViewProc(form, proc, [this, form, proc] { called << form + "." + proc; });
}
