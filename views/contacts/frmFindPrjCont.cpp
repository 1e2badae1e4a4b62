/*
 * Lets the user search for a contact or a project, depending on nMode, and hands the picked row's
 * number and caption back to the caller. The caller sets nMode and then runs Load(), which sets
 * the caption and fills the list through SetlvList(); a search refills the list from the text in
 * txtFind. The record number travels in the row key, and lvList_DblClick() turns it back into a
 * number for chosen and onChoose. Buttons, double clicks and keys end in the same few methods,
 * with the keys caught by an event filter on the child widgets before those widgets see them.
 */
#include "frmFindPrjCont.h"

#include "ContactControls.h"
#include "ContactStore.h"
#include "DlError.h"
#include "Icons.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "SharedState.h"
#include "Twips.h"
#include "Windows.h"
#include "frmContPop.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dl::contacts {
namespace {

// A QPointer turns null by itself when the picker is destroyed, so Instance() then returns null
// and not a dangling pointer. The constructor overwrites it, so the newest picker is the one
// returned.
QPointer<frmFindPrjCont> g_picker;

} // namespace

frmFindPrjCont* frmFindPrjCont::Instance()
{
    return g_picker.data();
}

frmFindPrjCont::frmFindPrjCont(QWidget* parent) : QDialog(parent)
{
    g_picker = this;
    setObjectName("frmFindPrjCont");
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName("txtFind");
    txtFind->setAccessibleName(QStringLiteral("검색어"));  // apart from its "검색" button
    top->addWidget(txtFind, 1);
    const QString texts[4] = {QStringLiteral("검색"), QStringLiteral("취소(Esc)"), QStringLiteral("입력(&S)"),
                              QStringLiteral("  연락처 추가(&A)")};
    // The position in texts is the button's identity: it goes into the object name, the Index
    // property and the click handler, and VelButton1_Click() switches on it. Reordering texts
    // means reordering those cases and the layout calls below. The handler copies i because the
    // loop variable is gone by the time of a click.
    for (int i = 0; i < 4; ++i) {
        VelButton1[i] = MakeControl(kVelButton, this, QStringLiteral("VelButton1(%1)").arg(i), texts[i]);
        VelButton1[i]->setProperty("Index", i);
        VelButton1[i]->setMinimumSize(70, 25);
        OnClick(VelButton1[i], [this, i] { VelButton1_Click(i); });
    }
    top->addWidget(VelButton1[0]);
    lvList = new QTreeWidget(this);
    lvList->setObjectName("lvList");
    lvList->setRootIsDecorated(false);
    lvList->setColumnCount(1);
    lvList->headerItem()->setText(0, QStringLiteral("Subject"));
    lvList->setAccessibleName(lvList->headerItem()->text(0));
    lvList->setColumnWidth(0, TwipsToPixels(4680));
    outer->addWidget(lvList, 1);
    lblNo = new QLabel(QStringLiteral("총 0 항목"), this);
    lblNo->setObjectName("lblNo");
    outer->addWidget(lblNo);
    Label2 = new QLabel(QStringLiteral("* 보안항목 숨김 상태시 검색이 제한될 수 있습니다."), this);
    Label2->setObjectName("Label2");
    outer->addWidget(Label2);
    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    bottom->addWidget(VelButton1[3]);
    bottom->addStretch(1);
    bottom->addWidget(VelButton1[2]);
    bottom->addWidget(VelButton1[1]);
    for (QLabel* l : {lblNo, Label2})
        l->setTextFormat(Qt::PlainText);

    connect(lvList, &QTreeWidget::itemDoubleClicked, this, [this] { lvList_DblClick(); });
    // This has to come after the last child is made, because findChildren() returns just the
    // widgets that exist now. A child added later would not pass its keys through eventFilter().
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    resize(360, 420);
}

frmFindPrjCont::~frmFindPrjCont() = default;

// Needs nMode to be set beforehand. With a value other than CONT or PRJ the caption and the add
// button stay as they were, and SetlvList() returns without touching the list.
void frmFindPrjCont::Load()
{
    if (nMode == QStringLiteral("CONT")) {
        setWindowTitle(QStringLiteral("연락처 검색"));
        VelButton1[3]->setVisible(true);
    } else if (nMode == QStringLiteral("PRJ")) {
        setWindowTitle(QStringLiteral("프로젝트 검색"));
        VelButton1[3]->setVisible(false);
    }
    SetlvList();
    txtFind->selectAll();
}

void frmFindPrjCont::SetlvList()
{
    if (nMode != QStringLiteral("CONT") && nMode != QStringLiteral("PRJ"))
        return;
    // The old rows go before the query runs, so a failed load leaves an empty list. After a
    // DlError rows is still empty, so the branch for no items runs as well.
    lvList->clear();
    std::vector<PickRow> rows;
    try {
        rows = LoadPickList(nMode, txtFind->text(), PrivateView == 3);
    } catch (const DlError& e) {
        ReportError(e);
    }
    for (const PickRow& r : rows) {
        auto* row = new QTreeWidgetItem(lvList);
        // The key carries the record number: record 57 is stored as ID57, and lvList_DblClick()
        // and newContact() get 57 back through KeyNumber().
        SetRowKey(row, QStringLiteral("ID%1").arg(r.no));
        row->setText(0, r.text);
        row->setIcon(0, Icon(nMode == QStringLiteral("CONT") ? QStringLiteral("icoCont") : QStringLiteral("icoPrj")));
    }
    if (rows.empty())
        MsgBox(QStringLiteral("항목이 없습니다."), vbOKOnly);
    else
        SetCurrentRowQuietly(lvList, lvList->topLevelItem(0));
    lblNo->setText(QStringLiteral("총 %1 항목").arg(lvList->topLevelItemCount()));
}

void frmFindPrjCont::VelButton1_Click(int index)
{
    switch (index) {
    case 0:
        SetlvList();
        break;
    case 1:
        reject();
        break;
    case 2:
        lvList_DblClick();
        break;
    case 3:
        if (nMode == QStringLiteral("CONT"))
            newContact();
        break;
    default:
        break;
    }
}

// Shared by the double click, Enter in the list, Alt+S and the third button. Without a current row
// it does nothing and the picker stays open.
void frmFindPrjCont::lvList_DblClick()
{
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    PickChoice c;
    c.number = KeyNumber(RowKey(lvList->currentItem()));
    c.caption = TrimBlanks(lvList->currentItem()->text(0));
    chosen = c;
    // chosen is filled in first and accept() comes last, so the handler runs while the picker is
    // still open and can already read the choice from it.
    if (onChoose)
        onChoose(c);
    accept();
}

// PopMode is shared state that the contact window reads in its Load(), so it is set to 0 for a new
// contact before that call and put back at the end.
void frmFindPrjCont::newContact()
{
    const int remembered = PopMode;
    PopMode = 0;
    frmContPop pop(this);
    pop.FromFind = 1;
    pop.Load();
    Windows::ShowModal(pop);
    // Selects the row whose number equals IngContNo, where 0 stands for no contact and matches
    // nothing. This method does not refill the list itself, so a contact without a row at this
    // point is simply not selected.
    for (int i = 0; i < lvList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvList->topLevelItem(i);
        if (IngContNo != 0 && KeyNumber(RowKey(row)) == IngContNo) {
            lvList->setFocus();
            SetCurrentRowQuietly(lvList, row);
            lvList->scrollToItem(row);
            break;
        }
    }
    PopMode = remembered;
}

void frmFindPrjCont::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A contact number set before showing keeps the focus off the search box.
    if (IngContNo == 0)
        txtFind->setFocus();
}

void frmFindPrjCont::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter stops here because QDialog would take it as a press of its default button. The useful
    // cases, Enter in txtFind and in lvList, are handled earlier in eventFilter().
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

bool frmFindPrjCont::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() == Qt::AltModifier) {
            if (k->key() == Qt::Key_S) {
                VelButton1_Click(2);
                return true;
            }
            // Alt+A is consumed in project mode too, where the add button is hidden, so the key
            // does nothing there and goes no further.
            if (k->key() == Qt::Key_A) {
                if (nMode == QStringLiteral("CONT"))
                    VelButton1_Click(3);
                return true;
            }
        }
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (watched == txtFind) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                VelButton1_Click(0);
                txtFind->selectAll();
                return true;
            }
            if (k->text() == QStringLiteral("'"))
                return true;
        }
        if (watched == lvList && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            lvList_DblClick();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == txtFind) {
        // The filter runs before the line edit handles the press, and that handling places the
        // cursor and drops a selection. The zero timer delays selectAll() until the press has been
        // dealt with; txtFind as context cancels it if the box is destroyed first.
        QTimer::singleShot(0, txtFind, [this] { txtFind->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace dl::contacts
