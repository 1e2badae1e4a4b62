#include "ListRows.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace dl {
namespace {
constexpr int kKeyRole = Qt::UserRole + 100;
constexpr int kDataRole = Qt::UserRole + 101;

// The key -> row index of one list, so that finding a row by its key costs
// O(1) however long the list is. It is made the first time a row of the list
// is looked up and then follows the list's model: rows inserted or removed
// (one at a time, taken, deleted or cleared all at once) and keys given by
// SetRowKey. Sorting and moving keep the rows themselves, so the index holds
// row pointers, never positions. A key that more than one row carries is
// looked up in the list itself, so the first such row in the list's order is
// still the one found.
class KeyIndex : public QObject {
public:
    explicit KeyIndex(QTreeWidget* list) : QObject(list), list_(list)
    {
        indexes().insert(list, this);
        const QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
            if (parent.isValid() || stale_)
                return;
            for (int i = first; i <= last; ++i)
                add(list_->topLevelItem(i));
        });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (parent.isValid() || stale_)
                        return;
                    for (int i = first; i <= last; ++i)
                        drop(list_->topLevelItem(i));
                });
        // clear() resets the model; the list may be going away, so the index
        // is only emptied here and made again at the next look-up.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            byKey_.clear();
            keyOf_.clear();
            stale_ = true;
        });
        rebuild();
    }
    ~KeyIndex() override { indexes().remove(list_); }

    static KeyIndex* of(const QTreeWidget* list) { return indexes().value(list); }

    QTreeWidgetItem* find(const QString& key)
    {
        // A sorting list may reorder its rows while it reports an insertion;
        // a row missed that way shows in the count, and the index is made again.
        if (stale_ || keyOf_.size() != list_->topLevelItemCount())
            rebuild();
        const auto it = byKey_.find(key);
        if (it == byKey_.end())
            return nullptr;
        if (it->count == 1 && it->row)
            return it->row;
        for (int i = 0; i < list_->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = list_->topLevelItem(i);
            if (RowKey(row) == key) {
                if (it->count == 1)
                    it->row = row;
                return row;
            }
        }
        return nullptr;
    }

    // The row's key changes while it is in the list.
    void rekey(QTreeWidgetItem* row)
    {
        if (stale_)
            return;
        drop(row);
        add(row);
    }

private:
    struct Entry {
        QTreeWidgetItem* row = nullptr;  // the row when only one carries the key
        int count = 0;                   // how many rows carry the key
    };

    static QHash<const QTreeWidget*, KeyIndex*>& indexes()
    {
        static QHash<const QTreeWidget*, KeyIndex*> all;
        return all;
    }

    void rebuild()
    {
        byKey_.clear();
        keyOf_.clear();
        stale_ = false;
        for (int i = 0; i < list_->topLevelItemCount(); ++i)
            add(list_->topLevelItem(i));
    }

    void add(QTreeWidgetItem* row)
    {
        if (!row || keyOf_.contains(row))
            return;
        const QString key = RowKey(row);
        keyOf_.insert(row, key);
        Entry& e = byKey_[key];
        e.row = ++e.count == 1 ? row : nullptr;
    }

    void drop(QTreeWidgetItem* row)
    {
        const auto k = keyOf_.constFind(row);
        if (k == keyOf_.constEnd())
            return;
        const auto it = byKey_.find(*k);
        keyOf_.erase(k);
        if (it == byKey_.end())
            return;
        if (--it->count == 0)
            byKey_.erase(it);
    }

    QTreeWidget* list_;
    QHash<QString, Entry> byKey_;
    QHash<const QTreeWidgetItem*, QString> keyOf_;
    bool stale_ = false;
};

} // namespace

void SetRowKey(QTreeWidgetItem* row, const QString& key)
{
    row->setData(0, kKeyRole, key);
    if (!row->parent())
        if (KeyIndex* index = KeyIndex::of(row->treeWidget()))
            index->rekey(row);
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
    KeyIndex* index = KeyIndex::of(list);
    if (!index)
        index = new KeyIndex(const_cast<QTreeWidget*>(list));  // owned by the list
    return index->find(key);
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
