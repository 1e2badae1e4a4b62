#pragma once

// The family's controls, made by class name through the control registry
// and reached only through their members (Text, Value, Enabled) and their
// Click event: the views' shared helpers, under this module's names.

#include "ViewControls.h"

namespace dl::projects {

using ui::kVelButton;
using ui::kVelCheckButton;

using ui::ControlText;
using ui::ControlValue;
using ui::CreateControl;
using ui::OnControlClick;
using ui::SetControlEnabled;
using ui::SetControlText;
using ui::SetControlToolTip;
using ui::SetControlValue;

using ui::StandInButton;
using ui::StandInCheckButton;

} // namespace dl::projects
