#pragma once

// The check of every page of the data file. The start reads only the pages
// it shows, so a damaged page elsewhere would go unnoticed: once the main
// window is shown, a worker thread checks the whole file on a connection of
// its own and the user hears of damage once in the run, in plain words.
// Backup and compaction check the file again before they copy it.

#include "db/Database.h"

#include <functional>

namespace dl {

// The message that tells the user the data file is damaged.
QString DamagedDataFileText();

// Checks every page of the data file (data/DLData.gmd) on a connection of its
// own, which reads the file beside MyDB without a lock; `stop`, asked now and
// then, ends the check early (Unknown). The file opened with the data-file
// password when the run began: a first page that no longer decrypts is
// Damaged; a file that is gone is Unknown.
db::Database::Pages CheckDataFilePages(const std::function<bool()>& stop = {});

// The check after the start: runs CheckDataFilePages in a worker thread and
// hands the verdict to the GUI thread, which tells the user of a damaged file
// (TellDamageOnce). A verdict of damage read while MyDB changed the file, or
// about a file since replaced, is not trusted: the check runs again.
// Starting it begins a new run (StopDamageCheck first).
void StartDamageCheck();
// At the end of the run: ends a running check, waits for its thread and
// forgets whether the user heard of damage.
void StopDamageCheck();
// Whether the check after the start has not handed its verdict over yet.
bool DamageCheckRunning();

// Shows the damage message (critical icon, the program's title) unless it
// was shown already in this run.
void TellDamageOnce();
// From now on a report of an error that says the open data file is damaged
// (3049), made while the program reads on its own (a view's fill, OwnReads),
// tells the damage message once in the run in place of a box of its own:
// whoever finds the damage first (a fill, the check after the start, a
// backup, a compaction), the user hears of it once, and no fill after that
// repeats it. What the user asked for (a save, a delete, a tick, opening a
// record) that fails on the damage shows its own box every time.
void ClaimDamageReports();
// Whether the user heard of the damage in this run.
bool DamageTold();
// Another message (the refused compaction's) told the user of the damage.
void NoteDamageTold();

// Before a backup or a compaction copies the data file (open in MyDB or
// closed): checks every page now. True when the file is damaged.
bool DataFileDamagedBeforeCopy();

} // namespace dl
