#pragma once

// The family's controls on the maintenance windows, made by class name through
// the control registry and reached only through their members (Text, Value,
// Enabled) and their Click event. While a control's library is missing, a
// plain stand-in with the same members takes its place.

#include <QCheckBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

namespace dl::maint {

inline constexpr const char* kVelButton = "VelLibrary_VelButton.VelButton";
inline constexpr const char* kVelCheckButton = "VelLibrary_VelCheckButton.VelCheckButton";

QWidget* MakeButton(QWidget* parent, const QString& objectName, const QString& text);
QWidget* MakeCheck(QWidget* parent, const QString& objectName, const QString& text);

QString ControlText(const QWidget* control);
bool ControlValue(const QWidget* control);
// Sets Value from code: the control raises Change, never Click.
void SetControlValue(QWidget* control, bool value);
void SetControlEnabled(QWidget* control, bool enabled);
bool ControlEnabled(const QWidget* control);
// Runs fn on the control's Click (a user's click only).
void OnControlClick(QWidget* control, std::function<void()> fn);

class StandInButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
public:
    explicit StandInButton(QWidget* parent);
    QString Text() const { return text_; }
    void SetText(const QString& text);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
signals:
    void Click();
private:
    QString text_;
};

class StandInCheckButton : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool Value READ Value WRITE SetValue)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
public:
    explicit StandInCheckButton(QWidget* parent);
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    bool Value() const { return isChecked(); }
    void SetValue(bool v);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
signals:
    void Click();
    void Change();
};

} // namespace dl::maint
