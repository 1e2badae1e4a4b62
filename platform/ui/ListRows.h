#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace dl {

// List rows carry a text key: two letters for the kind ("ID", "CI", "NC",
// "NCS", "NC1".."NC4") and a record number. The key lives in the row's data,
// so what the row shows can change freely.
void SetRowKey(QTreeWidgetItem* row, const QString& key);
QString RowKey(const QTreeWidgetItem* row);
// The record number of a key: the digits from the third character on.
qint32 KeyNumber(const QString& key);
// Full dates and other values that the row shows in a shorter form.
void SetRowData(QTreeWidgetItem* row, int column, const QVariant& value);
QVariant RowData(const QTreeWidgetItem* row, int column);

// The first top-level row whose key equals the key exactly, or nullptr.
QTreeWidgetItem* FindRowByKey(const QTreeWidget* list, const QString& key);

// Removes the first row with the key. When rows remain, the current row is
// marked selected: the row that moved into the removed row's place (or the
// new last row) when the removed row was current, else the row that was
// current. The list neither takes the focus nor scrolls, and no handler of
// the list runs. Returns whether a row was removed.
bool RemoveRowByKey(QTreeWidget* list, const QString& key);

// Makes the row current and selected without running the list's handlers.
void SetCurrentRowQuietly(QTreeWidget* list, QTreeWidgetItem* row);

} // namespace dl
