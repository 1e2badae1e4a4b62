#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

namespace dl::projects {

// The family's controls, made by class name through the control registry
// and reached only through their members (Text, Value, Enabled) and their
// Click event. While a control's library is not present, a plain stand-in
// with the same members takes its place.
inline constexpr const char* kVelButton = "VelLibrary_VelButton.VelButton";
inline constexpr const char* kVelCheckButton = "VelLibrary_VelCheckButton.VelCheckButton";

QWidget* CreateControl(const QString& className, QWidget* parent, const QString& objectName);

void SetControlText(QWidget* control, const QString& text);
QString ControlText(const QWidget* control);
bool ControlValue(const QWidget* control);
// Sets Value from code: the control raises Change, never Click.
void SetControlValue(QWidget* control, bool value);
void SetControlEnabled(QWidget* control, bool enabled);
void SetControlToolTip(QWidget* control, const QString& title, const QString& body);
// Runs fn on the control's Click (a user's click only).
void OnControlClick(QWidget* control, std::function<void()> fn);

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

} // namespace dl::projects
