#pragma once

// A window that sees every key press before its controls do.
//
// Controls take the keys they know (a button takes Enter and Space, a text
// box the characters, a list the arrows) before the window would see them.
// A window that gives keys a meaning of its own, whichever control has the
// focus (F10 in every view, Enter and Esc in the editing windows), registers
// a handler here: the handler gets each key pressed in the window or in any
// widget inside it, also in widgets made later, and returns true when it took
// the key, which then reaches no control. A key it lets pass goes on to the
// control as usual; the handler may be asked again for that same key as the
// key travels up to the window, so it acts only on keys it takes.
//
// Keys pressed in another window (a dialog opened over it) are that window's.
// The entry goes when the window is destroyed.

#include <functional>

class QKeyEvent;
class QWidget;

namespace dl {

using KeyPreviewHandler = std::function<bool(QKeyEvent*)>;

// Registers (or replaces) the window's handler; an empty handler removes it.
void SetKeyPreview(QWidget* window, KeyPreviewHandler handler);

} // namespace dl
