#pragma once

#include <QtGlobal>

namespace dl {

// Registers the next-action view (frmAction) and the project view
// (frmProject) with the main window's view loader.
void RegisterProjectsViews();

} // namespace dl
