#pragma once

// The family's controls as the windows use them: made by class name through
// the control registry and reached only through their members (Text, Value,
// Enabled, the tool tips), their methods and their Click event. While a
// button's or check button's library cannot be loaded, a plain stand-in with
// the same members takes its place; any other class stands in as a plain
// widget that keeps the members as dynamic properties.

#include <QCheckBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

namespace dl::ui {

inline constexpr const char* kVelButton = "VelLibrary_VelButton.VelButton";
inline constexpr const char* kVelCheckButton = "VelLibrary_VelCheckButton.VelCheckButton";
inline constexpr const char* kVelCalendar = "VelLibrary_VelCalendar.VelCalendar";
inline constexpr const char* kVelTextBox = "VelLibrary_VelTextBox.VelTextBox";
inline constexpr const char* kVelLabel = "VelLibrary_VelLabel.VelLabel";

// Creates the control (enabled) and names it.
QWidget* CreateControl(const QString& className, QWidget* parent, const QString& objectName);
// The same, with its caption.
QWidget* MakeControl(const QString& className, QWidget* parent, const QString& objectName, const QString& text);

void SetControlText(QWidget* control, const QString& text);
QString ControlText(const QWidget* control);
bool ControlValue(const QWidget* control);
// Sets Value from code: the control raises Change, never Click.
void SetControlValue(QWidget* control, bool value);
// Sets Value without any of the control's events.
void SetControlValueQuietly(QWidget* control, bool value);
void SetControlEnabled(QWidget* control, bool enabled);
bool ControlEnabled(const QWidget* control);
void SetControlToolTip(QWidget* control, const QString& title, const QString& body = {});
// Runs fn on the control's Click, with or without an element index (a
// user's click only).
void OnControlClick(QWidget* control, std::function<void()> fn);

// The years the month calendar can show; the year boxes beside it stay
// within them (a step past either end changes nothing).
inline constexpr int kCalendarFirstYear = 100;
inline constexpr int kCalendarLastYear = 9999;
inline constexpr bool InCalendarYears(int year)
{
    return year >= kCalendarFirstYear && year <= kCalendarLastYear;
}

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

// Stand-ins, used only while the family's library is missing.
class StandInButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString ToolTipTitleText READ ToolTipTitleText WRITE SetToolTipTitleText)
    Q_PROPERTY(QString ToolTipBodyText READ ToolTipBodyText WRITE SetToolTipBodyText)
public:
    explicit StandInButton(QWidget* parent);
    QString Text() const { return text_; }
    void SetText(const QString& text);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    QString ToolTipTitleText() const { return tipTitle_; }
    void SetToolTipTitleText(const QString& t) { tipTitle_ = t; setToolTip(tipTitle_ + "\n" + tipBody_); }
    QString ToolTipBodyText() const { return tipBody_; }
    void SetToolTipBodyText(const QString& t) { tipBody_ = t; setToolTip(tipTitle_ + "\n" + tipBody_); }
signals:
    void Click();
private:
    QString text_, tipTitle_, tipBody_;
};

class StandInCheckButton : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool Value READ Value WRITE SetValue)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString ToolTipTitleText READ ToolTipTitleText WRITE SetToolTipTitleText)
    Q_PROPERTY(QString ToolTipBodyText READ ToolTipBodyText WRITE SetToolTipBodyText)
public:
    explicit StandInCheckButton(QWidget* parent);
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    bool Value() const { return isChecked(); }
    void SetValue(bool v);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    QString ToolTipTitleText() const { return tipTitle_; }
    void SetToolTipTitleText(const QString& t) { tipTitle_ = t; }
    QString ToolTipBodyText() const { return tipBody_; }
    void SetToolTipBodyText(const QString& t) { tipBody_ = t; setToolTip(t); }
signals:
    void Click();
    void Change();
private:
    QString tipTitle_, tipBody_;
};

} // namespace dl::ui
