#pragma once

// The family's controls on the home view, made by class name through the
// control registry and reached only through their properties, methods and
// events. While a control's library cannot be loaded, a plain widget stands
// in and keeps the same properties as dynamic properties.

#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

namespace dl::home {

inline constexpr const char* kVelButton = "VelLibrary_VelButton.VelButton";
inline constexpr const char* kVelCalendar = "VelLibrary_VelCalendar.VelCalendar";
inline constexpr const char* kVelTextBox = "VelLibrary_VelTextBox.VelTextBox";
inline constexpr const char* kVelLabel = "VelLibrary_VelLabel.VelLabel";

QWidget* CreateControl(const QString& className, QWidget* parent, const QString& objectName);

void SetText(QWidget* control, const QString& text);
QString Text(const QWidget* control);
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
};

} // namespace dl::home
