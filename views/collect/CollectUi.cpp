/*
 * Makes and drives the widgets the collection windows have in common. A category filter passes
 * through several functions here: FillFilterBox puts in the entries, AcceptCategoryPick turns a
 * pick into the remembered tag or starts the editor, and FilterCategoryNo turns the shown text
 * into the number that LoadItems and LoadMemos take. Boxes are refilled with their signals
 * blocked, so filling one does not start a rebuild of the list.
 */
#include "CollectUi.h"

#include "CollectStore.h"
#include "DlError.h"
#include "ListColors.h"
#include "ListRows.h"
#include "Numbering.h"
#include "Preferences.h"
#include "SharedState.h"
#include "VelButton.h"
#include "VelCheckButton.h"
#include "ViewRegistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace dl::collect {
namespace {

constexpr WinColorNo kStripeColor = 16247786;  // picGrdClr

} // namespace

QTreeWidget* MakeReportList(QWidget* parent, const QString& name)
{
    QTreeWidget* list = ui::MakeReportList(parent, name);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAllColumnsShowFocus(false);
    return list;
}

bool SelectRowByNumber(QTreeWidget* list, qint32 n)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (KeyNumber(RowKey(row)) == n) {
            SetCurrentRowQuietly(list, row);
            list->scrollToItem(row);
            return true;
        }
    }
    return false;
}

VelButton* MakeButton(QWidget* parent, const QString& name, const QString& text, std::function<void()> fn)
{
    auto* b = new VelButton(parent);
    b->setObjectName(name);
    b->SetText(text);
    // The button is also the context object, so the connection and the stored fn go away with it.
    // The click's argument is dropped.
    QObject::connect(b, &VelButton::Click, b, [fn = std::move(fn)](short) { fn(); });
    return b;
}

QDateEdit* MakeDateBox(QWidget* parent, const QString& name)
{
    auto* box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return box;
}

VelCheckButton* MakePrivateCheck(QWidget* parent)
{
    auto* check = new VelCheckButton(parent);
    check->setObjectName(QStringLiteral("vchkPrivate"));
    check->SetText(QStringLiteral("보안항목"));
    return check;
}

// The caption order fixes the index onClick receives, 0 for 신규 to 3 for 취소. With left 100 and step
// 1000, button 2 stands at 2100. Each button keeps its own copy of onClick, so the caller may pass
// a temporary.
void MakePopButtons(QWidget* parent, VelButton* (&vbtn)[4], double left, double top, double step, double width,
                    const std::function<void(int)>& onClick)
{
    static const char* const captions[4] = {"신규 (&A)", "삭제 (&D)", "확인 (&S)", "취소 (Esc)"};
    for (int i = 0; i < 4; ++i) {
        vbtn[i] = MakeButton(parent, QStringLiteral("vbtn(%1)").arg(i), QString::fromUtf8(captions[i]),
                             [onClick, i] { onClick(i); });
        PlaceTw(vbtn[i], left + i * step, top, width, 375);
    }
}

void EndCodeChangeOnPick(QComboBox* box)
{
    // Qt emits activated only for a user's pick, not when code changes the index, so a flag set by
    // code lasts until the user chooses.
    QObject::connect(box, &QComboBox::activated, box, [] {
        if (CmbSetFlag == 1)
            CmbSetFlag = 0;
    });
}

void RenewListLook(QTreeWidget* list)
{
    if (Pref.LvLineColor)
        SetListStripe(list, kStripeColor);
    SetGridLines(list, Pref.LvGridLine);
}

void FinishList(QTreeWidget* list, qint32 n)
{
    RenewListLook(list);
    if (!SelectRowByNumber(list, n) && list->topLevelItemCount() > 0)
        SetCurrentRowQuietly(list, list->topLevelItem(0));
}

// The names are read before the box is touched. On failure the early return also leaves out the
// entries for no category and for the editor.
void SetCategoryFilter(QComboBox* box, const QString& kind)
{
    QStringList names;
    try {
        names = CategoryNames(kind);
    } catch (const DlError& e) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(kAll);
        ReportError(e);
        return;
    }
    FillFilterBox(box, names);
}

// Every negative number means "all" to the load functions, so a failed lookup must come back as
// nothing; passed on as a number it would list every category.
std::optional<qint32> FilterCategoryNo(const QComboBox* box, const QString& kind)
{
    if (box->currentText() == kAll)
        return -1;
    const qint32 cat = GetLkNo(kind, box->currentText());
    if (cat < 0)
        return std::nullopt;
    return cat;
}

bool AcceptCategoryPick(QComboBox* box, const QString& editorCommand, QString& tag)
{
    if (box->currentText() == kEditCat) {
        // tag is still the filter from before this pick, so a failed command can put the box back
        // to it.
        if (!RunCommand(editorCommand))
            SelectBoxText(box, tag, kAll);
        return false;
    }
    tag = box->currentText();
    return true;
}

void FillFilterBox(QComboBox* box, const QStringList& names)
{
    // Adding to the emptied box makes its first entry current, so a caller that wants another
    // filter has to select it afterwards.
    const QSignalBlocker block(box);
    box->clear();
    box->addItem(kAll);
    box->addItems(names);
    box->addItem(kNoCat);
    box->addItem(kEditCat);
}

// The mask leaves out the keypad modifier, so Alt with a keypad key still counts, while Alt+Shift
// does not.
bool AltAlone(const QKeyEvent* e)
{
    return (e->modifiers() & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier)) ==
           Qt::AltModifier;
}

} // namespace dl::collect
