#pragma once

// The family's controls on the home view, made by class name through the
// control registry and reached only through their properties, methods and
// events: the views' shared helpers, under this module's names.

#include "ViewControls.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace dl::home {

using ui::kVelButton;
using ui::kVelCalendar;
using ui::kVelLabel;
using ui::kVelTextBox;

using ui::Calendar;
using ui::CreateControl;

inline void SetText(QWidget* control, const QString& text) { ui::SetControlText(control, text); }
inline QString Text(const QWidget* control) { return ui::ControlText(control); }
// Runs fn on the control's Click event (with or without an element index).
inline void OnClick(QWidget* control, std::function<void()> fn) { ui::OnControlClick(control, std::move(fn)); }

} // namespace dl::home
