#include "ListRows.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace dl {
namespace {
constexpr int kKeyRole = Qt::UserRole + 100;
constexpr int kDataRole = Qt::UserRole + 101;
} // namespace

void SetRowKey(QTreeWidgetItem* row, const QString& key)
{
    row->setData(0, kKeyRole, key);
}

QString RowKey(const QTreeWidgetItem* row)
{
    return row ? row->data(0, kKeyRole).toString() : QString();
}

qint32 KeyNumber(const QString& key)
{
    return key.mid(2).toInt();
}

void SetRowData(QTreeWidgetItem* row, int column, const QVariant& value)
{
    row->setData(column, kDataRole, value);
}

QVariant RowData(const QTreeWidgetItem* row, int column)
{
    return row ? row->data(column, kDataRole) : QVariant();
}

QTreeWidgetItem* FindRowByKey(const QTreeWidget* list, const QString& key)
{
    if (!list)
        return nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (RowKey(row) == key)
            return row;
    }
    return nullptr;
}

void SetCurrentRowQuietly(QTreeWidget* list, QTreeWidgetItem* row)
{
    if (!list)
        return;
    const QSignalBlocker blockList(list);
    const QSignalBlocker blockSelection(list->selectionModel());
    if (!row) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
        return;
    }
    list->selectionModel()->setCurrentIndex(list->indexFromItem(row),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->viewport()->update();
}

bool RemoveRowByKey(QTreeWidget* list, const QString& key)
{
    QTreeWidgetItem* row = FindRowByKey(list, key);
    if (!row)
        return false;
    const int index = list->indexOfTopLevelItem(row);
    QTreeWidgetItem* current = list->currentItem();
    const bool wasCurrent = current == row;
    {
        const QSignalBlocker blockList(list);
        const QSignalBlocker blockSelection(list->selectionModel());
        delete list->takeTopLevelItem(index);
    }
    const int count = list->topLevelItemCount();
    if (count == 0) {
        SetCurrentRowQuietly(list, nullptr);
        return true;
    }
    QTreeWidgetItem* next = wasCurrent || !current ? list->topLevelItem(std::min(index, count - 1)) : current;
    SetCurrentRowQuietly(list, next);
    return true;
}

} // namespace dl
