/*
 * Lets the user pick a start and an end time from an hour list and a five-minute list and hands
 * both to the window that asked. SelectTime::Open passes in the caller kind and two "HH:mm" texts,
 * loads the window and shows it modally. The two time edits hold the state: a list click writes
 * into the one chosen by the option buttons, and the lists are moved to match it. OK sends both
 * times through DeliverTimes, which finds frmActionPop itself for "ACT" and otherwise uses the
 * callback stored by RegisterTarget, so that registration has to come before OK.
 */
#include "frmSelectTime.h"

#include "EditShared.h"
#include "ListRows.h"
#include "Preferences.h"
#include "Windows.h"
#include "frmActionPop.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTreeWidget>

#include <memory>

namespace dl {

namespace {

QTreeWidget* makeList(QWidget* parent)
{
    auto* lv = new QTreeWidget(parent);
    lv->setColumnCount(1);
    lv->setHeaderHidden(true);
    lv->setRootIsDecorated(false);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return lv;
}

// The digits after the key's letter (at most two), as a number.
int keyDigits(const QTreeWidgetItem* row)
{
    // Both "H9" and "H09" give 9, and "M05" gives 5. A missing row gives 0, the same as the rows
    // for hour 0 and minute 0.
    return row ? RowKey(row).mid(1, 2).toInt() : 0;
}

// Falls back to the current row when nothing is selected; the result is null when there is
// neither.
QTreeWidgetItem* selectedRow(const QTreeWidget* lv)
{
    const auto sel = lv->selectedItems();
    return sel.isEmpty() ? lv->currentItem() : sel.first();
}

// The callback of one caller kind. The QPointer turns null when the registering window is
// destroyed, which keeps DeliverTimes from calling into a dead window.
struct TimeTarget {
    QPointer<QObject> owner;
    std::function<void(const QTime&, const QTime&)> set;
};

// One table for the whole program, built on first use, so registration does not depend on the
// order in which static objects are set up.
QHash<QString, TimeTarget>& targets()
{
    static QHash<QString, TimeTarget> t;
    return t;
}

} // namespace

namespace edit {
bool DeliverTimes(const QString& nowIng, const QTime& from, const QTime& to)
{
    if (nowIng == QStringLiteral("ACT")) {
        frmActionPop* w = frmActionPop::Current();
        if (!w)
            return false;
        w->SetPickedTimes(from, to);
        return true;
    }
    // An entry stays in the table after its window is gone, so being found is not enough: the
    // owner must still be alive before the callback runs.
    const auto it = targets().constFind(nowIng);
    if (it == targets().constEnd() || !it->owner)
        return false;
    it->set(from, to);
    return true;
}
} // namespace edit

void SelectTime::RegisterTarget(QObject* owner, const QString& nowIng,
                                std::function<void(const QTime& from, const QTime& to)> set)
{
    // A second registration for the same kind replaces the first, so the window built last
    // receives the times.
    targets().insert(nowIng, TimeTarget{owner, std::move(set)});
}

void SelectTime::Open(const QString& nowIng, const QString& timeFrom, const QString& timeTo, QWidget* owner)
{
    // The window has a parent but is owned here, and is destroyed when Open returns. The three
    // members must be set before Load, which reads the two time texts.
    auto w = std::make_unique<frmSelectTime>(owner ? owner : edit::OwnerWindow());
    w->NOW_ING = nowIng;
    w->mTimeFrom = timeFrom;
    w->mTimeTo = timeTo;
    w->Load();
    Windows::ShowModal(*w);
}

frmSelectTime::frmSelectTime(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectTime"));
    setWindowTitle(QStringLiteral("시간 선택"));
    auto* grid = new QGridLayout(this);
    Option1 = new QRadioButton(QStringLiteral("시작 시간"), this);
    Option2 = new QRadioButton(QStringLiteral("종료 시간"), this);
    Option1->setChecked(true);
    dtpTimeFrom = new QTimeEdit(this);
    dtpTimeTo = new QTimeEdit(this);
    dtpTimeFrom->setAccessibleName(Option1->text());
    dtpTimeTo->setAccessibleName(Option2->text());
    // Each option chooses the time that the hour and minute lists set.
    Option1->setAccessibleName(Option1->text() + QStringLiteral(" 선택"));
    Option2->setAccessibleName(Option2->text() + QStringLiteral(" 선택"));
    grid->addWidget(Option1, 0, 0);
    grid->addWidget(dtpTimeFrom, 0, 1);
    grid->addWidget(Option2, 1, 0);
    grid->addWidget(dtpTimeTo, 1, 1);
    lvHour = makeList(this);
    lvMin = makeList(this);
    lvHour->setAccessibleName(QStringLiteral("시"));
    lvMin->setAccessibleName(QStringLiteral("분"));
    lvHour->setMinimumHeight(220);
    grid->addWidget(lvHour, 2, 0);
    grid->addWidget(lvMin, 2, 1);
    auto* buttons = new QHBoxLayout;
    vbtnNoTime = new edit::EditButton(QStringLiteral("No Time"), this);
    vBtnOk = new edit::EditButton(QStringLiteral("확인 (Enter)"), this);
    vBtnCancel = new edit::EditButton(QStringLiteral("취소 (Esc)"), this);
    buttons->addWidget(vbtnNoTime);
    buttons->addStretch(1);
    buttons->addWidget(vBtnOk);
    buttons->addWidget(vBtnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    // The lists only show the chosen picker's time: they follow the state,
    // however it changes.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) selectRows(dtpTimeFrom->time()); });
    // Changing the option toggles both buttons, one off and one on. Reacting to the "on" alone
    // moves the lists once, to the time now being edited.
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) selectRows(dtpTimeTo->time()); });
    connect(lvHour, &QTreeWidget::itemClicked, this, [this] { lvHour_Click(); });
    // Both lists share one handler, because a picked time combines the hour row and the minute
    // row.
    connect(lvMin, &QTreeWidget::itemClicked, this, [this] { lvHour_Click(); });
    connect(vbtnNoTime, &edit::EditButton::Click, this, [this] {
        dtpTimeFrom->setEnabled(false);
        dtpTimeTo->setEnabled(false);
    });
    connect(vBtnOk, &edit::EditButton::Click, this, [this] { vBtnOk_Click(); });
    connect(vBtnCancel, &edit::EditButton::Click, this, [this] { reject(); });
    // Filtering at the application lets Enter and Esc be caught before a list or time edit inside
    // the window uses them.
    qApp->installEventFilter(this);
}

frmSelectTime::~frmSelectTime()
{
    // The application object may already be gone when a window is destroyed late.
    if (qApp)
        qApp->removeEventFilter(this);
}

void frmSelectTime::Load()
{
    // Both Open and showEvent come here; a second pass would add the rows twice and put the
    // pickers back to the opener's times.
    if (loaded_)
        return;
    loaded_ = true;
    const bool h24 = Pref.Time24;
    for (int h = 0; h < 24; ++h) {
        QString text;
        QString digits;
        // The key holds the hour as 0 to 23 whatever the text shows, so the lookup does not depend
        // on the preference. Hour 0 reads "24" or "12AM" with key "H0"; hour 13 reads "13" or "01"
        // with key "H13".
        if (h == 0) {
            text = h24 ? QStringLiteral("24") : QStringLiteral("12AM");
            digits = QStringLiteral("0");
        } else if (h < 12) {
            text = QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
            digits = h24 ? text : QString::number(h);
        } else if (h == 12) {
            text = h24 ? QStringLiteral("12") : QStringLiteral("12PM");
            digits = QStringLiteral("12");
        } else {
            text = h24 ? QString::number(h) : QStringLiteral("%1").arg(h - 12, 2, 10, QLatin1Char('0'));
            digits = QString::number(h);
        }
        auto* row = new QTreeWidgetItem(lvHour, QStringList{text});
        SetRowKey(row, QStringLiteral("H") + digits);
    }
    for (int m = 0; m < 60; m += 5) {
        const QString text = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        auto* row = new QTreeWidgetItem(lvMin, QStringList{text});
        SetRowKey(row, QStringLiteral("M") + text);
    }
    // A freshly filled list has its first row selected.
    SetCurrentRowQuietly(lvHour, lvHour->topLevelItem(0));
    SetCurrentRowQuietly(lvMin, lvMin->topLevelItem(0));
    dtpTimeFrom->setDisplayFormat(edit::TimeFormat());
    dtpTimeTo->setDisplayFormat(edit::TimeFormat());
    // Must follow the filling, since it searches the rows by key.
    SelectCurrentTime();
}

void frmSelectTime::showEvent(QShowEvent* event)
{
    Load();
    QDialog::showEvent(event);
}

void frmSelectTime::SelectCurrentTime()
{
    // A text that is not "HH:mm" gives an invalid QTime, which the time edit ignores, so the
    // picker keeps the time it had.
    dtpTimeFrom->setTime(QTime::fromString(mTimeFrom, QStringLiteral("HH:mm")));
    dtpTimeTo->setTime(QTime::fromString(mTimeTo, QStringLiteral("HH:mm")));
    selectRows(dtpTimeFrom->time());
}

void frmSelectTime::selectRows(const QTime& t)
{
    // Hour 9 is at index 9, so index 16 is scrolled into view with it. The last index treated this
    // way is 15, whose target 22 still lies within the 24 rows.
    for (int i = 0; i < lvHour->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvHour->topLevelItem(i);
        if (keyDigits(row) != t.hour())
            continue;
        SetCurrentRowQuietly(lvHour, row);
        // Rows 1 to 16 (counted from 1) show the row seven below as well.
        QTreeWidgetItem* shown = i + 1 <= 16 ? lvHour->topLevelItem(i + 7) : row;
        lvHour->scrollToItem(shown ? shown : row);
        break;
    }
    // The rows are five minutes apart: for 09:07 none matches, and the minute list keeps its
    // earlier selection while the picker still holds 07.
    for (int i = 0; i < lvMin->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvMin->topLevelItem(i);
        if (keyDigits(row) != t.minute())
            continue;
        SetCurrentRowQuietly(lvMin, row);
        lvMin->scrollToItem(row);
        break;
    }
}

void frmSelectTime::lvHour_Click()
{
    // Picking from a list brings the pickers back after "No Time" has disabled them.
    dtpTimeFrom->setEnabled(true);
    dtpTimeTo->setEnabled(true);
    const QTreeWidgetItem* hour = selectedRow(lvHour);
    const QTreeWidgetItem* minute = selectedRow(lvMin);
    if (!hour || !minute)
        return;
    const QTime picked(keyDigits(hour), keyDigits(minute));
    if (Option1->isChecked()) {
        // The end keeps the span it had from the start, so it stays after
        // the start; a span that is not positive, or that would run past
        // midnight, leaves the end at the start's time of day.
        const int span = dtpTimeFrom->time().secsTo(dtpTimeTo->time());
        const int untilMidnight = picked.secsTo(QTime(23, 59));
        dtpTimeFrom->setTime(picked);
        dtpTimeTo->setTime(span > 0 && span <= untilMidnight ? picked.addSecs(span) : picked);
    } else if (Option2->isChecked()) {
        dtpTimeTo->setTime(picked);
    }
}

void frmSelectTime::vBtnOk_Click()
{
    // Rebuilding the times from hour and minute drops any seconds.
    const QTime from(dtpTimeFrom->time().hour(), dtpTimeFrom->time().minute());
    const QTime to(dtpTimeTo->time().hour(), dtpTimeTo->time().minute());
    if (NOW_ING == QStringLiteral("ACT") || NOW_ING == QStringLiteral("INFO"))
        edit::DeliverTimes(NOW_ING, from, to);
    accept();
}

bool frmSelectTime::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // The filter sees the key presses of the whole application. Only those for this window or a
    // widget inside it count, and only while it is visible.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !isVisible() || (w != this && !isAncestorOf(w)))
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Returning true ends the key here, so a focused button or list does not act on the same
        // Enter.
        vBtnOk_Click();
        return true;
    }
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace dl
