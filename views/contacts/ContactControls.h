#pragma once

// The family's buttons and check buttons on the contact windows: made by
// class name through the control registry and reached only through their
// members (Text, Value, Enabled) and their Click event; placing by twips and
// the grid lines of the report lists. The views' shared helpers, under this
// module's names.

#include "ViewControls.h"
#include "ViewLayout.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace dl::contacts {

using ui::kVelButton;
using ui::kVelCheckButton;

using ui::ControlEnabled;
using ui::ControlValue;
using ui::MakeControl;
using ui::SetControlEnabled;
// Sets Value from code without any of the control's events.
inline void SetControlValue(QWidget* control, bool value) { ui::SetControlValueQuietly(control, value); }
// Runs fn on the control's Click (the user's click only).
inline void OnClick(QWidget* control, std::function<void()> fn) { ui::OnControlClick(control, std::move(fn)); }

using ui::HeightTw;
using ui::LeftTw;
using ui::MakeLabel;
using ui::CurrentRowNumber;
using ui::PlaceTw;
using ui::TopTw;
using ui::WidthTw;

// Grid lines of a report list, drawn by its item delegate.
using ui::GridDelegate;
using ui::SetGridLines;

using ui::StandInButton;
using ui::StandInCheckButton;

} // namespace dl::contacts
