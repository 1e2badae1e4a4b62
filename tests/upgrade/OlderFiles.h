#pragma once

// Data files of the older layouts, built by code for the upgrade tests.
//   1.0  data/gtd_data.mdb, tables without the leading "T", no DBInfoTable
//   1.1  data/DLData.gmd, tables without the leading "T", with DBInfoTable
//   2.0  data/DLData.gmd, the current table names, with DBInfoTable
// The contact tables of 1.0 and 1.1 lack the two "shown on the calendar"
// flags, which the current layout added (they take the template's default).

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <optional>
#include <vector>

namespace upgradetest {

enum class Layout { V10, V11, V20, V21 };

using Row = QVariantMap;                              // field -> value (invalid QVariant = Null)
using TableRows = std::map<QString, std::vector<Row>>;  // by the table's current name

// The table's name in a layout.
QString TableName(const QString& current, Layout layout);
// Whether the layout's table has the field.
bool HasField(const QString& table, const QString& field, Layout layout);

struct InfoRow {
    QVariant DBNo = 1;
    QVariant DBVer;
    QVariant DBPassChk;
    QVariant DBPass;
    QVariant FTPAdd;
    QVariant FTPID;
    QVariant FTPPass;
    QVariant JnalPassChk;
    QVariant PrivateChk;
};

struct OlderFileLayout {
    Layout layout = Layout::V20;
    QString password;
    std::optional<InfoRow> info;               // DBInfoTable with this row (none for 1.0)
    bool infoTable = true;                     // 1.1 and later; false leaves it out
    QStringList dropTables;                    // current names of tables to leave out
    QMap<QString, QStringList> dropFields;     // current table name -> fields to leave out
    QMap<QString, QStringList> extraFields;    // current table name -> extra text fields
};

// Writes the file (it must not exist) and fills it with the rows; fields a
// table lacks are skipped.
void WriteDataFile(const QString& path, const OlderFileLayout& file, const TableRows& rows = {});

// A handful of rows for every table, as an older file holds them: English
// default names, lookup kinds "IB", "SM" and "RV", categories that point at
// them, contacts with missing anniversary names and dates that are no dates.
TableRows SampleRows();

// The rows the converted file must hold after an upgrade from the layout.
TableRows ExpectedRows(const TableRows& sample, Layout from);

// The information row an older file of version 1.1 or 2.0 carries in the tests.
InfoRow SampleInfo(Layout layout);

} // namespace upgradetest
