#pragma once

namespace dl {

// Registers the daily home view (frmHome) with the main window's view loader.
void RegisterHomeViews();

} // namespace dl
