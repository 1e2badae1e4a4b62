#pragma once

// The family's controls on the maintenance windows, made by class name through
// the control registry and reached only through their members (Text, Value,
// Enabled) and their Click event: the views' shared helpers, under this
// module's names.

#include "ViewControls.h"

namespace dl::maint {

using ui::kVelButton;
using ui::kVelCheckButton;

// A button or check button with its caption.
QWidget* MakeButton(QWidget* parent, const QString& objectName, const QString& text);
QWidget* MakeCheck(QWidget* parent, const QString& objectName, const QString& text);

using ui::ControlEnabled;
using ui::ControlText;
using ui::ControlValue;
using ui::OnControlClick;
using ui::SetControlEnabled;
using ui::SetControlValue;

using ui::StandInButton;
using ui::StandInCheckButton;

} // namespace dl::maint
