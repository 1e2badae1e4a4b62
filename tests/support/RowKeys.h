#pragma once

// The keys of a list's rows from the top ("ID12", "CI3", …): what a test
// compares a list against. No list, no keys.

#include "ListRows.h"

#include <QStringList>
#include <QTreeWidget>

namespace dl::test {

inline QStringList RowKeys(const QTreeWidget* list)
{
    QStringList keys;
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
        keys << dl::RowKey(list->topLevelItem(i));
    return keys;
}

} // namespace dl::test
