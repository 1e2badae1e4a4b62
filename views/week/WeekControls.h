#pragma once

// Small pieces the windows of this folder share: placing by twips, report
// lists with grid lines, combo selection without handlers, the owner of the
// modal windows (the views' shared helpers), and the list tags.

#include "ViewLayout.h"

#include <QString>

class QComboBox;
class QTreeWidget;
class QWidget;

namespace dl::week {

using ui::FitFirstColumn;
using ui::HasGridLines;
using ui::HeightTw;
using ui::IconColumnWidth;
using ui::LeftTw;
using ui::MakeReportList;
using ui::OwnerWindow;
using ui::PlaceTw;
using ui::SetGridLines;
using ui::TopTw;
using ui::WidthTw;

// One column: caption and width in twips (0 hides it); the header keeps its
// own alignment.
void SetColumnTw(QTreeWidget* list, int column, const QString& caption, double widthTw);

// The text tag a list keeps (its date, a record number).
QString Tag(const QWidget* w);
void SetTag(QWidget* w, const QString& tag);

// Selects the entry equal to the text without running the box's handlers;
// false when there is none.
inline bool SelectComboQuietly(QComboBox* box, const QString& text) { return ui::SelectComboText(box, text); }

} // namespace dl::week
