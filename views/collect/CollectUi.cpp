#include "CollectUi.h"

#include "ListRows.h"
#include "VelButton.h"
#include "ViewRegistry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace dl::collect {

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
    QObject::connect(b, &VelButton::Click, b, [fn = std::move(fn)](short) { fn(); });
    return b;
}

void FillFilterBox(QComboBox* box, const QStringList& names)
{
    const QSignalBlocker block(box);
    box->clear();
    box->addItem(kAll);
    box->addItems(names);
    box->addItem(kNoCat);
    box->addItem(kEditCat);
}

bool AltAlone(const QKeyEvent* e)
{
    return (e->modifiers() & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier)) ==
           Qt::AltModifier;
}

void ShowReviewLaterView()
{
    RunCommand(QStringLiteral("mnuView_Review"));
}

} // namespace dl::collect
