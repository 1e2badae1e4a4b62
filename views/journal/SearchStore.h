#pragma once

// The search across nine kinds of record: the kinds, the stored scope and
// the search itself. A search matches the text as typed, anywhere in one
// field, letters A to Z in either case (what "LIKE '%text%'" with its
// wildcards escaped matches). It runs over an index of the searched fields
// held in memory while the data file is unchanged: one pass over the text of
// each kind instead of a query that reads every record again.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace dl::journal {

struct SearchKind {
    const char* caption;        // the check box
    const char* table;
    QStringList fields;         // searched fields
    const char* orderField;
    const char* nullField;      // a record whose field is Null is skipped
    const char* privateField;   // nullptr: no private flag
    const char* code;           // two letters of the row key
    const char* keyField;
    const char* textField;
    const char* typeLabel;      // the "Type" cell
    const char* dateField;      // the "Date" cell; nullptr: empty
};
inline constexpr int kSearchKinds = 9;
// In the order in which they are searched and listed; the index is the kind's
// number (the element of its check box).
const std::array<SearchKind, kSearchKinds>& SearchKinds();

// The scope: every kind, or the ticked ones.
struct SearchScope {
    bool all = false;
    std::array<bool, kSearchKinds> kinds{};
};
// From the stored text: character 1 "1" every kind; characters 2 to 10 the
// boxes, cleared only by "0" (a missing character ticks its box).
SearchScope ParseSearchScope(const QString& stored);
// Ten characters "0" or "1".
QString SearchScopeText(const SearchScope& scope);

// The length test: not blank, and at least two characters as typed.
bool SearchTextAcceptable(const QString& text);

struct SearchHit {
    QString key;      // code + record number (journal: code + date)
    QString subject;
    QString type;
    QString date;
};
// The hits of every kind in the scope, kind by kind in order. Private records
// are left out while `privateHidden`; journal days never are. Reads (and
// keeps) the index of the kinds in the scope when the data file has changed
// since it was read.
std::vector<SearchHit> RunSearchQuery(const QString& text, const SearchScope& scope, bool privateHidden);
// Reads the index of the kinds in the scope now unless it is up to date, so
// that the next search finds it ready.
void PrepareSearchIndex(const SearchScope& scope);
// Reads the index of one kind of the scope not read yet; false once every
// kind of the scope is read (the search window reads one a turn of the event
// loop while the user types).
bool PrepareSearchIndexStep(const SearchScope& scope);
// Lets the index go (when the search window closes).
void DropSearchIndex();

// The text last searched in this run (not stored).
QString& LastSearchText();

} // namespace dl::journal
