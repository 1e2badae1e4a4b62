/*
 * Helpers for lists of actions and for opening the related windows. Rows are found by a text key
 * built from the record number, so a row can be looked up again after a list has changed. A tick
 * passes through several steps: SetActionRowTick records the state shown, OnActionRowTicked
 * notices a difference and defers the callback, and AcceptRowTick or DrawTickBack brings record
 * and row together again. Windows are opened by filling an argument structure or running a named
 * command, and some results travel through shared globals.
 */
#include "ViewCommon.h"

#include "ActionStore.h"
#include "DlError.h"
#include "ListColors.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "UpdateLists.h"
#include "Icons.h"
#include "OpenRequest.h"
#include "ProjectsEdit.h"
#include "ListRows.h"
#include "SharedState.h"
#include "Twips.h"
#include "ViewRegistry.h"

#include <QColorDialog>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

namespace dl::projects {
namespace {

// Comparing this stored value with the live check state tells a real tick from any other change to
// the row, since itemChanged fires for both.
constexpr int kCheckRole = Qt::UserRole + 200;  // the tick as last shown

// Returned by reference so that SetColorChooser can replace the stored function. The default turns
// the invalid colour that QColorDialog gives on cancel into nullopt.
ColorChooser& colorChooser()
{
    static ColorChooser chooser = [](const QColor& initial, QWidget* owner) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, owner);
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    return chooser;
}

} // namespace

// Each key is loaded once and kept until the program ends, so repainting long lists does not load
// the same icon again.
QIcon ListIcon(const QString& key)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, Icon(key));
    return it.value();
}

// Number 12 is looked up as "ID12". When no such row exists, the selection stays as it was and
// false tells the caller to choose a fallback.
bool SelectRowByNumber(QTreeWidget* list, qint32 n)
{
    const QString key = QStringLiteral("ID%1").arg(n);
    QTreeWidgetItem* row = FindRowByKey(list, key);
    if (!row)
        return false;
    SetCurrentRowQuietly(list, row);
    list->scrollToItem(row);
    return true;
}

bool AltAlone(const QKeyEvent* e)
{
    // Qt can set the keypad flag on arrow keys as well, notably on macOS, so it is masked out. Alt
    // with a keypad key passes; Ctrl+Alt does not.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::AltModifier;
}

bool HasCurrentRow(const QTreeWidget* list)
{
    return list->topLevelItemCount() != 0 && list->currentItem();
}

void EditActionAtRow(QTreeWidget* list, qint32& actionNo)
{
    if (!HasCurrentRow(list))
        return;
    // actionNo is the caller's own variable, so its current number moves to this row before the
    // window opens.
    actionNo = CurrentRowNumber(list);
    OpenActionWindow(1, actionNo, 0);
}

void DeleteActionAtRow(QTreeWidget* list, qint32& actionNo)
{
    if (!HasCurrentRow(list))
        return;
    if (MsgBox(QStringLiteral("해당 항목을 삭제하시겠습니까 "), vbYesNo + vbInformation, QStringLiteral("입력확인")) != vbYes)
        return;
    actionNo = CurrentRowNumber(list);
    try {
        DeleteAction(actionNo);
        // Reached only if DeleteAction did not throw; after a failed deletion the rows stay in the
        // views and the error is reported.
        RemoveActionFromViews(actionNo);
    } catch (const DlError& e) {
        ReportError(e);
    }
    list->setFocus(Qt::OtherFocusReason);
}

void SetActionRowTick(QTreeWidgetItem* row, bool done)
{
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    const Qt::CheckState tick = done ? Qt::Checked : Qt::Unchecked;
    row->setCheckState(0, tick);
    // Stored after the check state, so on a row already in a watched list the two differ for a
    // moment and itemChanged would look like a user's tick. Block the list's signals first, as
    // DrawTickBack does.
    row->setData(0, kCheckRole, static_cast<int>(tick));
}

void OnActionRowTicked(QWidget* owner, QTreeWidget* list, std::function<void(QTreeWidgetItem*)> onTick)
{
    QObject::connect(list, &QTreeWidget::itemChanged, owner,
                     [owner, list, onTick = std::move(onTick)](QTreeWidgetItem* row, int column) {
                         // Example: an unticked row stores 0; a click makes the state Qt::Checked,
                         // which is 2, so the values differ and the tick is handled. A change of
                         // text leaves them equal and is ignored.
                         if (column != 0 || row->data(0, kCheckRole).toInt() == static_cast<int>(row->checkState(0)))
                             return;
                         const QString key = RowKey(row);
                         // Waits until the list has finished its own change handling, so onTick
                         // may rebuild the list. The row pointer could be gone by then, hence the
                         // fresh lookup by key; a vanished row is skipped. Using owner as context
                         // cancels the call if the owner is destroyed.
                         QTimer::singleShot(0, owner, [list, key, onTick] {
                             if (QTreeWidgetItem* r = FindRowByKey(list, key))
                                 onTick(r);
                         });
                     });
}

// Makes the new tick the recorded one, so later changes to this row no longer count as a tick, and
// makes the row current.
void AcceptRowTick(QTreeWidget* list, QTreeWidgetItem* row)
{
    const QSignalBlocker block(list);
    row->setData(0, kCheckRole, static_cast<int>(row->checkState(0)));
    SetCurrentRowQuietly(list, row);
}

void DrawTickBack(QTreeWidget* list, const QString& key, bool ticked,
                  const std::function<void(QTreeWidgetItem*, bool)>& paint)
{
    QTreeWidgetItem* row = FindRowByKey(list, key);
    // Asks for the stored state and repaints only if it differs from ticked. With ticked true and
    // a stored state of not done, the row is unticked and paint receives false; when both agree,
    // nothing is touched.
    const bool done = ActionDoneInFile(KeyNumber(key), !ticked);
    if (!row || done == ticked)
        return;
    const QSignalBlocker block(list);
    SetActionRowTick(row, done);
    paint(row, done);
}

namespace {

void finishLook(QTreeWidget* list)
{
    if (Pref.LvLineColor)
        SetListStripe(list);
    SetGridLines(list, Pref.LvGridLine);
}

} // namespace

// Call once the rows are in place: the current row is chosen among them, falling back to the first
// when n is not listed. An empty list gets no current row.
void FinishActionList(QTreeWidget* list, qint32 n)
{
    finishLook(list);
    if (!SelectRowByNumber(list, n) && list->topLevelItemCount() > 0)
        SetCurrentRowQuietly(list, list->topLevelItem(0));
}

// For a caller that noted the row while filling the list, which saves the search by key. Null
// means the number was not found, and the first row is used.
void FinishActionListAt(QTreeWidget* list, QTreeWidgetItem* rowOfN)
{
    finishLook(list);
    if (rowOfN) {
        SetCurrentRowQuietly(list, rowOfN);
        list->scrollToItem(rowOfN);
    } else if (list->topLevelItemCount() > 0) {
        SetCurrentRowQuietly(list, list->topLevelItem(0));
    }
}

void ShowProjectViewTab()
{
    RunCommand(QStringLiteral("mnuView_Prj"));
}

// Hands back the previous chooser, so a caller can swap one in for a while and then restore it.
ColorChooser SetColorChooser(ColorChooser chooser)
{
    return std::exchange(colorChooser(), std::move(chooser));
}

std::optional<QColor> ChooseColor(const QColor& initial, QWidget* owner)
{
    return colorChooser()(initial, owner);
}

bool ConfirmPrivateItemPassword(QWidget* /*owner*/)
{
    // Cleared first so that an earlier confirmation cannot count for this one. The answer is
    // whatever the command has left in the flag when RunCommand returns.
    PassConfirmed = false;
    RunCommand(QStringLiteral("frmCFMPass_PrivateItem"));
    return PassConfirmed;
}

void OpenActionWindow(int popMode, qint32 actionId, qint32 projectId)
{
    ActionPopArgs args;
    args.PopMode = popMode;
    args.IngActionID = actionId;
    args.IngPrjID = projectId;
    ActionPop::Open(args);
}

void OpenProjectWindow(int popMode, qint32 projectId)
{
    ProjectPopArgs args;
    args.PopMode = popMode;
    args.IngPrjID = projectId;
    ProjectPop::Open(args);
}

void OpenProjectWindowFromAction(qint32 actionId)
{
    const ProjectPopArgs args = ProjectPop::ArgsFromAction(actionId);
    // A negative PopMode marks failure, so no window is opened.
    if (args.PopMode < 0)
        return;  // the action could not be read (already shown)
    ProjectPop::Open(args);
}

void OpenContactWindow(qint32 contactId)
{
    // The mode is written to the shared variable as well as passed in the request; keep the two
    // equal.
    PopMode = 1;
    RunOpenRequest(QStringLiteral("frmContPop_Edit"),
                   {{QStringLiteral("PopMode"), 1}, {QStringLiteral("IngContID"), contactId}});
}

} // namespace dl::projects
