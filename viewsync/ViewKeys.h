#pragma once

// The keys a view gives a meaning of its own, whichever control has the
// focus: F10 for the review-later view in every view, and the view's letters
// (or arrows) with Alt alone for its buttons.
//
// One filter on the application sees every key press before any control and
// before any shortcut (a menu's access letter, a button's mnemonic) can take
// it, and asks the view the key is pressed in: the view that holds the focused
// control or, for a key pressed elsewhere in a window that shows views (the
// main window's tab strip or tool bar), the view that window shows in front.
// A key the view knows runs its command and goes no further; every other key
// goes on as usual, so Alt+F still opens the File menu in every view. Keys
// pressed in another window (a dialog over the view) are that window's.

#include <QKeyEvent>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace dl {

using KeyCommand = std::function<void()>;
// For a key, the command it stands for in the view, or an empty function
// when the key is not the view's.
using ViewKeyMap = std::function<KeyCommand(const QKeyEvent&)>;

// Gives the view its keys (replacing any given before); they go with it.
void RegisterViewKeys(QWidget* view, ViewKeyMap keys);

// Keys pressed in the window outside its views go to the view front() names
// (nullptr: none); the route goes with the window.
void RouteKeysToFrontView(QWidget* window, std::function<QWidget*()> front);

// F10 in any shift state selects the review-later tab; each key of the list,
// pressed with Alt and no other modifier, runs its command.
using AltKey = std::pair<int, KeyCommand>;
ViewKeyMap ViewKeys(std::vector<AltKey> altKeys = {});

} // namespace dl
