#pragma once

// The rows of a list rebuilt in pieces, made apart from the list a few
// hundred a piece so that no turn of the event loop runs long; the list
// shows what it showed until the last piece puts them in place. Rows never
// put in place (a rebuild begun anew) are freed with it.

#include <QList>
#include <QTreeWidgetItem>

#include <algorithm>
#include <utility>
#include <vector>

namespace dl {

template <typename Row>
struct RowsApart {
    std::vector<Row> rows;           // as read
    QList<QTreeWidgetItem*> items;   // made so far: items[i] shows rows[i]

    // Rows made in one piece: a few milliseconds of work.
    static constexpr std::size_t kRowsAPiece = 500;

    RowsApart() = default;
    RowsApart(const RowsApart&) = delete;
    RowsApart& operator=(const RowsApart&) = delete;
    ~RowsApart() { qDeleteAll(items); }

    bool AllMade() const { return static_cast<std::size_t>(items.size()) >= rows.size(); }

    // Makes the next piece of rows with make(row) and returns them.
    template <typename Make>
    QList<QTreeWidgetItem*> MakePiece(Make&& make)
    {
        const qsizetype first = items.size();
        const std::size_t end = std::min(rows.size(), static_cast<std::size_t>(first) + kRowsAPiece);
        for (std::size_t i = static_cast<std::size_t>(first); i < end; ++i)
            items << make(rows[i]);
        return items.mid(first);
    }

    // The rows made, handed to the list.
    QList<QTreeWidgetItem*> Take() { return std::exchange(items, {}); }
};

} // namespace dl
