/*
 * Sets up a list column from a width in twips and keeps a widget's text tag in its dynamic
 * property "Tag".
 */
#include "WeekControls.h"

#include "Twips.h"

#include <QTreeWidget>

namespace dl::week {

void SetColumnTw(QTreeWidget* list, int column, const QString& caption, double widthTw)
{
    // The column must exist before it can be hidden or sized.
    if (list->columnCount() <= column)
        list->setColumnCount(column + 1);
    list->headerItem()->setText(column, caption);
    if (widthTw <= 0) {
        list->setColumnHidden(column, true);
    } else {
        list->setColumnHidden(column, false);
        list->setColumnWidth(column, TwipsToPixels(widthTw));
    }
}

QString Tag(const QWidget* w)
{
    // A missing widget and an unset tag both read as empty.
    return w ? w->property("Tag").toString() : QString();
}

void SetTag(QWidget* w, const QString& tag)
{
    if (w)
        w->setProperty("Tag", tag);
}

} // namespace dl::week
