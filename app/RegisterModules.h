#pragma once

namespace dl {

// Runs the registration function of every view and window module in the
// build (RegisterProjectsViews, RegisterMaintenanceWindows, ...).
void RegisterAllModules();

} // namespace dl
