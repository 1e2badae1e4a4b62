#pragma once

// Small pieces the collection windows share: placing by twips, the report
// lists with their grid lines, the family's buttons, and the keys.

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QTreeWidget;
class VelButton;

namespace dl::collect {

// Places a widget by twips; a negative size leaves it where it was (false).
bool PlaceTw(QWidget* w, double left, double top, double width, double height);
double LeftTw(const QWidget* w);
double TopTw(const QWidget* w);
double WidthTw(const QWidget* w);
double HeightTw(const QWidget* w);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {});

// A report-style list: whole rows selected, no editing, no sorting.
QTreeWidget* MakeReportList(QWidget* parent, const QString& name);
void SetColumn(QTreeWidget* list, int column, const QString& caption, double widthTw,
               Qt::Alignment align = Qt::AlignLeft, const QString& headerIcon = {});
void SetGridLines(QTreeWidget* list, bool on);
bool HasGridLines(const QTreeWidget* list);

// The record number of the current row (0 when there is none).
qint32 CurrentRowNumber(const QTreeWidget* list);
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
void SelectBoxText(QComboBox* box, const QString& text, const QString& fallback);

bool AltAlone(const QKeyEvent* e);

// Shows the review-later view (the main window's tab 10).
void ShowReviewLaterView();

// The main window, owner of the modal windows (nullptr when there is none).
QWidget* OwnerWindow();

inline const QString kAll = QStringLiteral("모두");
inline const QString kNoCat = QStringLiteral("범주없음");
inline const QString kEditCat = QStringLiteral("범주편집...");
inline const QString kDeleteQuestion = QStringLiteral("해당 항목을 삭제하시겠습니까 ");
inline const QString kConfirmTitle = QStringLiteral("입력확인");

} // namespace dl::collect
