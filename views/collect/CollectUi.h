#pragma once

// Small pieces the collection windows share: placing by twips and the report
// lists with their grid lines (the views' shared helpers), the family's
// buttons, the filter boxes and the keys.

#include "ViewLayout.h"
#include "ViewLookups.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QTreeWidget;
class VelButton;
class VelCheckButton;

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

// The editing windows' pieces: a date box with its calendar, the
// "보안항목" check button, and the four buttons 신규, 삭제, 확인, 취소 in a row
// from left (each step twips on, width wide), running onClick with their index.
QDateEdit* MakeDateBox(QWidget* parent, const QString& name);
VelCheckButton* MakePrivateCheck(QWidget* parent);
void MakePopButtons(QWidget* parent, VelButton* (&vbtn)[4], double left, double top, double step, double width,
                    const std::function<void(int)>& onClick);
// A category picked by the user ends a change of the box by code.
void EndCodeChangeOnPick(QComboBox* box);

// The look of the collection lists as set (stripes, grid lines).
void RenewListLook(QTreeWidget* list);
// After a list is filled: its look as set, and the row of number n current
// again (else the first row).
void FinishList(QTreeWidget* list, qint32 n);
// Fills the category filter with the names of the kind ("NA", "MO"); when
// they cannot be read the box keeps "모두" alone (the error is shown).
void SetCategoryFilter(QComboBox* box, const QString& kind);
// The category number the filter asks for: -1 for "모두"; nothing when the
// lookup failed (its error has been shown).
std::optional<qint32> FilterCategoryNo(const QComboBox* box, const QString& kind);

// A pick in a category filter: "범주편집..." runs the editor command (the
// editor refills the box and restores the filter when it closes; without one
// the filter in force, tag, stays) and gives false; any other entry becomes
// the filter in force (true).
bool AcceptCategoryPick(QComboBox* box, const QString& editorCommand, QString& tag);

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

inline const QString kAll = QStringLiteral("모두");
inline const QString kNoCat = QStringLiteral("범주없음");
inline const QString kEditCat = QStringLiteral("범주편집...");
inline const QString kDeleteQuestion = QStringLiteral("해당 항목을 삭제하시겠습니까 ");
inline const QString kConfirmTitle = QStringLiteral("입력확인");

} // namespace dl::collect
