#pragma once

// Puts the main window and its windows at the core's disposal: installs the
// hooks of the start-up road (SetShellHooks) and registers the commands the
// main window owns, so that views and other windows can run them by name:
//
//   "mnuView_Home" ... "mnuView_Review"   select tab 1 ... 10 (as the View menu)
//   "mnuView_PrivateY", "mnuView_PrivateN" show (after the password) / hide private items
//   "mnuFile_DBCompact"                    compaction of the data file
//   "mnuFile_Quit"                         close the main window (the exit question)
//   "mnuHelp_Web", "mnuHelp_UpdateChk", "mnuHelp_About"
//   "ApplyIconMenu"                        show or hide Toolbar1 by Pref.IconMenu
//   "frmCFMPass"                           the password confirmation window for the
//                                          members OriPass (stored form) and Prompt
//                                          handed over with RunOpenRequest; sets
//                                          PassConfirmed
//   "frmCFMPass_PrivateItem"               the same for the user's password (DBPass)
//                                          before a private item opens
//
// Every command of the main window does nothing while no main window is
// loaded; the password commands ask also without one. Call once before Main().
namespace dl {

void InstallShell();

} // namespace dl
