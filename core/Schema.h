#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace dl::db {
class Database;
}

namespace dl {

// The layout of the data file, version "2.1".
inline constexpr auto kDataVersion = "2.1";

struct FieldDef {
    const char* name;
    const char* type;  // engine type with its default, e.g. "INTEGER DEFAULT 0"
};

struct TableDef {
    const char* name;
    const char* key;   // the field of the unique index PrimaryKey_<name>
    std::vector<FieldDef> fields;
};

const std::vector<TableDef>& SchemaTables();
const TableDef* FindTable(const QString& name);

struct LookupRow {
    int no;
    const char* kind;
    const char* name;
};
// The lookup rows every data file holds under these numbers.
const std::vector<LookupRow>& FixedLookupRows();
// Further categories and contexts a new data file starts with.
const std::vector<LookupRow>& StarterLookupRows();

// Fixed lookup numbers the program relies on.
enum FixedLookup : int {
    kLkCall = 9,          // "@전화"
    kLkAnywhere = 17,     // "@어디서나"
    kLkWaiting = 30,      // "@대기"
    kLkNoCatNA = 21,      // "범주없음" of kind NA
    kLkNoCatCT = 20,
    kLkNoCatMO = 26,
    kLkNoCatSD = 19,
};

// The indexes the lists search and sort by (dates, links, completion), beyond
// the unique PrimaryKey index of each table.
struct IndexDef {
    const char* name;
    const char* table;
    const char* columns;  // e.g. "NaCompleteChk, NaStartDueDate"
    const char* where;    // a partial index's condition, or nullptr
};
const std::vector<IndexDef>& SchemaIndexes();

// Creates every table and index in an empty database.
void CreateSchema(db::Database& db);

// Adds the indexes of SchemaIndexes() that a data file lacks (a file written
// before they were part of the layout). A file of an older layout, whose
// tables lack an indexed column, is left as it is: its version check reports it.
void EnsureIndexes(db::Database& db);

enum class TemplateKind {
    Program,  // tdlbas.emp: information row and the lookup rows a new file starts with
    Upgrade,  // tdlupg.emp: information row only, every other table empty
};
// Writes a template file (through a temporary file renamed into place).
void WriteTemplate(const QString& path, const QString& password, TemplateKind kind);

} // namespace dl
