#pragma once

#include <QDate>
#include <QString>

namespace dl::db {
class Database;
}

namespace dl::bench {

// How much a data file of ten years of heavy use holds.
struct DataVolume {
    int actions = 20000;
    int projects = 2000;
    int contacts = 3000;
    int journalDays = 3650;
    int memos = 5000;
    int collected = 5000;  // inbox, someday/maybe and review-later items together
    int calendarEntries = 500;
    int specialDays = 500;

    // Every count times `factor` (rounded; a kind that has records keeps at
    // least one): 10 gives ten times the ten-year file, 0.01 a tiny one.
    DataVolume Scaled(double factor) const;
};

// Fills an open data file (made from the template) with generated records
// ending at `today`. The same seed gives the same file.
void FillHeavyData(db::Database& db, const QDate& today, const DataVolume& volume = {}, unsigned seed = 20261217);

// Copies the template beside the program into <folder>/data/DLData.gmd and
// fills it. Throws DlError on failure.
void WriteHeavyDataFile(const QString& programFolder, const QString& templatePath, const QDate& today,
                        const DataVolume& volume = {});

} // namespace dl::bench
