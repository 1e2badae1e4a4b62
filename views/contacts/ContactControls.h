#pragma once

// The family's buttons and check buttons on the contact windows: made by
// class name through the control registry and reached only through their
// members (Text, Value, Enabled) and their Click event. While a control's
// library is missing a plain stand-in with the same members takes its place.

#include <QCheckBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QString>
#include <QWidget>

#include <functional>

class QTreeWidget;

namespace dl::contacts {

inline constexpr const char* kVelButton = "VelLibrary_VelButton.VelButton";
inline constexpr const char* kVelCheckButton = "VelLibrary_VelCheckButton.VelCheckButton";

QWidget* MakeControl(const QString& className, QWidget* parent, const QString& objectName, const QString& text);
void SetControlEnabled(QWidget* control, bool enabled);
bool ControlEnabled(const QWidget* control);
bool ControlValue(const QWidget* control);
void SetControlValue(QWidget* control, bool value);
// Runs fn on the control's Click (the user's click only).
void OnClick(QWidget* control, std::function<void()> fn);

// Places a widget by twips; a negative size leaves it where it was.
bool PlaceTw(QWidget* w, double left, double top, double width, double height);
double LeftTw(const QWidget* w);
double TopTw(const QWidget* w);
double WidthTw(const QWidget* w);
double HeightTw(const QWidget* w);

// Grid lines of a report list, drawn by its item delegate.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
void SetGridLines(QTreeWidget* list, bool on);

class StandInButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
public:
    explicit StandInButton(QWidget* parent);
    QString Text() const { return text_; }
    void SetText(const QString& text);
signals:
    void Click();
private:
    QString text_;
};

class StandInCheckButton : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(bool Value READ isChecked WRITE SetValue)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
public:
    explicit StandInCheckButton(QWidget* parent);
    void SetValue(bool v);
signals:
    void Click();
};

} // namespace dl::contacts
