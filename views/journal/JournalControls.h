#pragma once

// The family's controls on the journal and search windows, made by class
// name through the control registry and reached only through their
// properties, methods and events; placing by twips and the report lists:
// the views' shared helpers, under this module's names.

#include "ViewControls.h"
#include "ViewLayout.h"

#include <QString>

#include <functional>

namespace dl::journal {

using ui::kVelButton;
using ui::kVelCalendar;
using ui::kVelLabel;
using ui::kVelTextBox;

using ui::Calendar;
using ui::CreateControl;
using ui::StandInButton;

inline void SetText(QWidget* control, const QString& text) { ui::SetControlText(control, text); }
inline QString Text(const QWidget* control) { return ui::ControlText(control); }
// Sets Enabled on the control and on the widget that holds it.
inline void SetEnabled(QWidget* control, bool enabled)
{
    ui::SetControlEnabled(control, enabled);
    control->setEnabled(enabled);
}
inline void SetToolTip(QWidget* control, const QString& title, const QString& body = {})
{
    ui::SetControlToolTip(control, title, body);
}
// Runs fn on the control's Click event (with or without an element index).
inline void OnClick(QWidget* control, std::function<void()> fn) { ui::OnControlClick(control, std::move(fn)); }

using ui::HasGridLines;
using ui::HeightTw;
using ui::LeftTw;
using ui::MakeReportList;
using ui::OwnerWindow;
using ui::PlaceTw;
using ui::SetGridLines;
using ui::TopTw;
using ui::WidthTw;

// One column: caption, width in twips (0 hides it), alignment, header icon.
inline void SetColumnTw(QTreeWidget* list, int column, const QString& caption, double widthTw,
                        Qt::Alignment align = Qt::AlignLeft, const QString& headerIcon = {})
{
    ui::SetColumn(list, column, caption, widthTw, align, headerIcon);
}

} // namespace dl::journal
