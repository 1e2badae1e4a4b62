#pragma once

// The contact exchange file: its 20 columns, the values written for a
// contact, the file as bytes, and reading a file back into the import
// window's prepared cells.

#include "ContactStore.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace dl::contacts {

inline constexpr int kExchangeColumns = 20;

// The header's column names, in file order.
const QStringList& ExchangeHeader();

// The 20 values of a contact (column 19 is the category's name).
QStringList ExportValues(const ContactRecord& c);
// The whole file: header, then one record per row; every line ends with
// CR LF; in the exchange code page. `rowsReplaced`, when given, receives how
// many rows held characters that the code page cannot hold (written as '?').
QByteArray ExchangeFileBytes(const std::vector<QStringList>& rows, int* rowsReplaced = nullptr);

// A date typed by the user or read from a file: year, month and day joined by
// '-', '/' or '.', the year with four digits, month and day with one or two;
// blanks around it are ignored. Nothing when it names no calendar day.
std::optional<QDate> ParseUserDate(const QString& text);
QString IsoDate(const QDate& d);  // "yyyy-mm-dd"

// A file that misses a column a row needs.
class ExchangeFormatError : public std::runtime_error {
public:
    explicit ExchangeFormatError(const QString& column)
        : std::runtime_error("missing column"), column_(column) {}
    const QString& column() const { return column_; }
private:
    QString column_;
};

// The physical lines a record of the file took, first to last.
struct LineSpan {
    int first = 1;
    int last = 1;
    bool operator==(const LineSpan&) const = default;
};

// The lines of the records an import leaves out, in file order, by why.
struct RejectedLines {
    std::vector<LineSpan> columns;  // a field count other than the header's
    std::vector<LineSpan> quoting;  // broken quoting: text after a value's closing quote
};

// Reads a file's bytes (exchange code page) into the prepared cells of the
// import list: one entry of 20 cells per record after the header. A record
// whose quoting is broken or whose field count differs from the header's is
// left out, and its lines go to `rejected` when given. Throws
// CsvFormatError for text that cannot be read and ExchangeFormatError when a
// row needs a column that the header lacks.
std::vector<QStringList> ReadImportRows(const QByteArray& bytes, RejectedLines* rejected = nullptr);
// The same from text already decoded.
std::vector<QStringList> PrepareImportRows(const std::vector<QStringList>& records);

} // namespace dl::contacts
