#pragma once

// What the windows of this folder share among themselves.

#include "CollectHandOver.h"
#include "CollectStore.h"

class QDialog;
class QEvent;
class QObject;
class VelButton;

namespace dl::collect {

class CollectListView;
class MemoView;

// The loaded list views (nullptr when not loaded).
CollectListView* LoadedListView(Kind kind);
void SetLoadedListView(Kind kind, CollectListView* view);
MemoView* LoadedMemoView();
void SetLoadedMemoView(MemoView* view);

// The editing windows' keys: Alt+A button 0, Alt+D button 1, Alt+S button 2
// (each only while enabled, Alt alone), Esc closes. True when handled.
bool HandlePopKeys(QDialog* dlg, QObject* watched, QEvent* event, VelButton* const (&vbtn)[4]);

// The windows of other modules that a collected item is processed into.
// Each opens the window in new mode with the hand-over and returns when it
// has closed.
void OpenActionTarget(const CollectedItemHandOver& item);
void OpenProjectTarget(const CollectedItemHandOver& item);
void OpenCalendarTarget(const CollectedItemHandOver& item);

} // namespace dl::collect
