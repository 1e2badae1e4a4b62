#pragma once

// What the benchmark programs share.
//
// Every figure is printed on one line of its own, fields separated by " | ":
//
//   <name> | <value> <unit> | <target> | <met> | <note>
//
// <target> is "≤ 100 ms" (or "-" for a figure without one) and <met> says
// "met", "NOT MET" or "-". bench/run-all.sh gathers these lines from every
// program it runs; no other output line holds " | ".

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <vector>

class QTemporaryDir;

namespace dl::bench {

// Prints one figure line. A negative target means the figure has none.
void PrintFigure(const QString& name, double value, const char* unit, double target, const QString& note = {});

// Seconds from this process's start (as the kernel records it) to now; 10 ms
// resolution.
double ProcessAgeSeconds();

// Peak resident memory of this process so far, in MiB (getrusage ru_maxrss).
double PeakResidentMiB();

// Times `round` up to `maxRounds` times and gives the median in ms. After the
// first round it stops early once `budgetMs` has been spent, so that slow code
// still ends in reasonable time; `taken` receives the rounds run.
template <class F>
double MedianMs(int maxRounds, double budgetMs, F&& round, int* taken = nullptr)
{
    std::vector<double> times;
    double spent = 0;
    QElapsedTimer t;
    for (int i = 0; i < std::max(1, maxRounds); ++i) {
        t.start();
        round();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        spent += times.back();
        if (spent > budgetMs)
            break;
    }
    if (taken)
        *taken = static_cast<int>(times.size());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// "median of 7" or "1 round".
QString RoundsNote(int rounds);

// Lays out a fresh program folder in `dir` for one run on the data of
// `source` (a program folder whose data/DLData.gmd dl_datagen wrote): the data
// file is copied, so the run never changes the source, the template and any
// install.ini come along, and the per-user settings store is pointed into the
// folder. Sets the program path. False (and a message on stderr) on failure.
bool PrepareProgramFolder(const QTemporaryDir& dir, const QString& source);

// Answers every message box in place of the user ("No" to a question, else
// the first button), counts them and echoes their text on stderr.
void AnswerBoxes(int* count);

} // namespace dl::bench
