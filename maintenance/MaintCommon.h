#pragma once

// Small helpers the maintenance windows share.

#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;
class QTreeWidget;

namespace dl::maint {

// The window sees every key before its controls: `handler` gets each key
// pressed in the window or any of its children (present when this is called)
// and returns true when it took the key.
void InstallWindowKeys(QWidget* window, std::function<bool(QKeyEvent*)> handler);

// The main window when it is loaded (the owner of the program's modal
// windows), else nullptr.
QWidget* MainOwner();

// A report-style list with one row per record and no tree decoration.
QTreeWidget* MakeList(QWidget* parent, const QString& objectName);

// Removes every apostrophe the user types into the box at once.
void DropApostrophes(QLineEdit* box);

} // namespace dl::maint
