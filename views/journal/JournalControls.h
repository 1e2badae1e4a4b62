#pragma once

// The family's controls on the journal and search windows, made by class
// name through the control registry and reached only through their
// properties, methods and events. While a control's library cannot be
// loaded, a plain widget stands in and keeps the properties as dynamic ones
// (a stand-in button still raises Click).

#include <QPushButton>
#include <QString>

#include <functional>

class QTreeWidget;
class QWidget;

namespace dl::journal {

inline constexpr const char* kVelButton = "VelLibrary_VelButton.VelButton";
inline constexpr const char* kVelCalendar = "VelLibrary_VelCalendar.VelCalendar";
inline constexpr const char* kVelTextBox = "VelLibrary_VelTextBox.VelTextBox";
inline constexpr const char* kVelLabel = "VelLibrary_VelLabel.VelLabel";

QWidget* CreateControl(const QString& className, QWidget* parent, const QString& objectName);

void SetText(QWidget* control, const QString& text);
QString Text(const QWidget* control);
void SetEnabled(QWidget* control, bool enabled);
void SetToolTip(QWidget* control, const QString& title, const QString& body = {});
// Runs fn on the control's Click event (with or without an element index).
void OnClick(QWidget* control, std::function<void()> fn);

// The month calendar's members.
struct Calendar {
    QWidget* w = nullptr;
    int Year() const;
    int Month() const;
    int SelDate() const;
    void SetYear(int y) const;
    void SetMonth(int m) const;
    void SetSelDate(int d) const;
    void ClearSchedule() const;
    int GetDateScheduleNum(int y, int m, int d) const;
    bool AddSchedule(int y, int m, int d, int index, const QString& text) const;
    bool RemoveSchedule(int y, int m, int d, int index) const;
};

// Places a widget by twips; a negative size leaves it as it was.
bool PlaceTw(QWidget* w, double left, double top, double width, double height);
double LeftTw(const QWidget* w);
double TopTw(const QWidget* w);
double WidthTw(const QWidget* w);
double HeightTw(const QWidget* w);

// A report-style list: one selected row, no tree decoration, grid lines
// drawn by its delegate when asked.
QTreeWidget* MakeReportList(QWidget* parent, const QString& name);
// One column: caption, width in twips (0 hides it), alignment, header icon.
void SetColumnTw(QTreeWidget* list, int column, const QString& caption, double widthTw,
                 Qt::Alignment align = Qt::AlignLeft, const QString& headerIcon = {});
void SetGridLines(QTreeWidget* list, bool on);
bool HasGridLines(const QTreeWidget* list);

// The main window, owner of the modal windows (nullptr when there is none).
QWidget* OwnerWindow();

// Stand-in of the family's button while its library is missing.
class StandInButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
public:
    explicit StandInButton(QWidget* parent);
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
signals:
    void Click();
};

} // namespace dl::journal
