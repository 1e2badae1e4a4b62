#pragma once

// A letter pressed with Alt is a command key, never typing.
//
// Under X a key pressed with Alt arrives with its character as text, and a
// text box (a line, a memo, the family's text box, a date box, a combo box's
// search) takes that text as typed when no shortcut, window or view claims
// the key first: a user pressing a menu letter out of habit would change the
// record in front of them. One filter on the application hands every key
// pressed with Alt (and without Ctrl: Ctrl+Alt is AltGr on some keyboards)
// on without its text. The key itself travels as before: the windows' and
// views' own Alt keys, the buttons' access letters and the menu bar's letters
// act as they did, and a key nobody takes still goes up to the window. Only
// the menus keep the text: an open menu finds its entries by their letters.

namespace dl {

// Installs the filter on the application once; later calls do nothing.
void InstallAltLetterGuard();

} // namespace dl
