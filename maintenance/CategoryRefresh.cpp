/*
 * Brings the category filters of the views up to date while keeping each view's choice where its
 * name still exists. RefreshCatCombos walks a table of steps and reaches the views by name: it
 * remembers the choice, refills the box, selects the entry again and runs the view's handler so
 * that its contents follow. RefreshSpecialDayFilter does the like for one window, with a name
 * given by the caller.
 */
#include "CategoryRefresh.h"

#include "Maintenance.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "Windows.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace dl {
namespace maint {
namespace {

const QString kAll = QStringLiteral("모두");
const QString kEditCat = QStringLiteral("범주편집...");

// One filter of one view: the window, its refill procedure, the box and the handler run
// afterwards. All are looked up as text at run time, so the compiler does not catch a wrong name.
// Both filters of frmAction share cmbCat_Click.
struct Step {
    const char* form;
    const char* fill;
    const char* combo;
    const char* handler;
};

// The views' filters, in the order they are brought up to date.
constexpr Step kSteps[] = {
    {"frmHome", "SetCombo", "cmbAt", "cmbAt_Click"},         {"frmWeek", "SetCombo", "cmbCat", "cmbCat_Click"},
    {"frmAction", "SetCombo1", "cmbCat", "cmbCat_Click"},    {"frmAction", "SetCombo2", "cmbAt", "cmbCat_Click"},
    {"frmProject", "SetCombo", "cmbCat", "cmbCat_Click"},    {"frmCont", "SetCombo", "cmbCat", "cmbCat_Click"},
    {"frmMemo", "SetCombo", "cmbCat", "cmbCat_Click"},       {"frmJournal", "SetCombo", "cmbCat", "cmbCat_Click"},
    {"frmInbox", "SetCombo", "cmbCat", "cmbCat_Click"},      {"frmSM", "SetCombo", "cmbCat", "cmbCat_Click"},
    {"frmReview", "SetCombo", "cmbCat", "cmbCat_Click"},
};

QComboBox* viewCombo(const QString& form, const QString& name)
{
    QWidget* view = Windows::Find(form);
    return view ? view->findChild<QComboBox*>(name) : nullptr;
}

// Selects the entry with the name, or "모두" (else the first entry) when no
// entry bears it any more; the box's own handlers do not run.
void selectEntry(QComboBox* box, const QString& name)
{
    const QSignalBlocker block(box);
    int i = box->findText(name);
    // findText gives -1 for a missing name. If "모두" is missing too, max(-1, 0) selects entry 0.
    if (i < 0)
        i = std::max(box->findText(kAll), 0);
    box->setCurrentIndex(i);
}

} // namespace

QString RememberedFilterText(const QComboBox* box)
{
    const QString tag = box->property("Tag").toString();
    if (!tag.isEmpty())
        return tag;
    if (!box->toolTip().isEmpty())
        return box->toolTip();
    const QString shown = box->currentText();
    // The editor entry is a command, not a filter, so it counts as no choice.
    return shown.isEmpty() || shown == kEditCat ? kAll : shown;
}

void RefreshSpecialDayFilter(const QString& name)
{
    const QString form = QStringLiteral("frmSDay");
    if (!HasViewProc(form, QStringLiteral("SetCombo")))
        return;
    CallViewProc(form, QStringLiteral("SetCombo"));
    QTreeWidget* list = ViewList(form, QStringLiteral("lvList"));
    QComboBox* box = list ? list->window()->findChild<QComboBox*>(QStringLiteral("cmbCat")) : nullptr;
    if (box) {
        // Signals are held back so that the list is rebuilt once, by SetSDayList below.
        const QSignalBlocker block(box);
        const int i = name.isEmpty() ? -1 : box->findText(name);
        // The filter has no "모두": without the name it shows its first entry.
        box->setCurrentIndex(i >= 0 ? i : 0);
    }
    CallViewProc(form, QStringLiteral("SetSDayList"));
}

} // namespace maint

void RefreshCatCombos()
{
    QStringList refreshed;
    for (const maint::Step& s : maint::kSteps) {
        const QString form = QString::fromLatin1(s.form);
        // A view that refreshes its filters itself does it once for all of them.
        if (HasViewProc(form, QStringLiteral("RefreshCatCombos"))) {
            if (!refreshed.contains(form)) {
                refreshed << form;
                CallViewProc(form, QStringLiteral("RefreshCatCombos"));
            }
            continue;
        }
        if (!HasViewProc(form, QString::fromLatin1(s.fill)))
            continue;
        QComboBox* box = maint::viewCombo(form, QString::fromLatin1(s.combo));
        // Read before the refill, which may change the box's current text.
        const QString remembered = box ? maint::RememberedFilterText(box) : maint::kAll;
        CallViewProc(form, QString::fromLatin1(s.fill));
        if (box) {
            maint::selectEntry(box, remembered);
            // A remembered name is replaced by the entry now selected; otherwise the name of a
            // deleted category would come back at the next refill. Empty ones stay empty.
            if (!box->property("Tag").toString().isEmpty())
                box->setProperty("Tag", box->currentText());
            if (!box->toolTip().isEmpty())
                box->setToolTip(box->currentText());
        }
        CmbSetFlag = 0;
        // Called directly, because selectEntry blocked the box's signals.
        CallViewProc(form, QString::fromLatin1(s.handler));
    }
}

} // namespace dl
