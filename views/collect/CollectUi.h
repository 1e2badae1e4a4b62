#pragma once

// Small pieces the collection windows share: placing by twips and the report
// lists with their grid lines (the views' shared helpers), the family's
// buttons, the filter boxes and the keys.

#include "ViewLayout.h"
#include "ViewLookups.h"

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QTreeWidget;
class VelButton;

namespace dl::collect {

using ui::HasGridLines;
using ui::HeightTw;
using ui::LeftTw;
using ui::OwnerWindow;
using ui::PlaceTw;
using ui::SetColumn;
using ui::SetGridLines;
using ui::TopTw;
using ui::WidthTw;

using ui::MakeLabel;

// A report-style list: whole rows selected, no editing, no sorting; the
// focus is drawn on the current cell only.
QTreeWidget* MakeReportList(QWidget* parent, const QString& name);

// The record number of the current row (0 when there is none).
using ui::CurrentRowNumber;
// Makes the first row with that number current, selected and visible,
// without running the list's handlers; false when no row has it.
bool SelectRowByNumber(QTreeWidget* list, qint32 n);

// A family button with its caption, running fn on a click.
VelButton* MakeButton(QWidget* parent, const QString& name, const QString& text, std::function<void()> fn);

// Fills a filter box: "모두", the names, "범주없음", "범주편집..." (without
// running its handlers).
void FillFilterBox(QComboBox* box, const QStringList& names);
// Selects the entry equal to the text, or "모두"/the fallback when there is
// none, without running the box's handlers.
inline void SelectBoxText(QComboBox* box, const QString& text, const QString& fallback)
{
    ui::SelectComboTextOr(box, text, fallback);
}

bool AltAlone(const QKeyEvent* e);

// Shows the review-later view (the main window's tab 10).
void ShowReviewLaterView();

inline const QString kAll = QStringLiteral("모두");
inline const QString kNoCat = QStringLiteral("범주없음");
inline const QString kEditCat = QStringLiteral("범주편집...");
inline const QString kDeleteQuestion = QStringLiteral("해당 항목을 삭제하시겠습니까 ");
inline const QString kConfirmTitle = QStringLiteral("입력확인");

} // namespace dl::collect
