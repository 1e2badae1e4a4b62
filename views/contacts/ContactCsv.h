#pragma once

// Comma-separated text and the system code page: the contact exchange file's
// lowest layer. Fields are quoted the RFC 4180 way (a double quote inside a
// value is doubled); records end with CR LF; line breaks inside a quoted
// value belong to the value.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace dl::contacts {

// The code page of contact exchange files.
inline constexpr const char* kExchangeCodePage = "CP949";

// A file whose text cannot be split into records (an unterminated quoted
// value) or decoded from its code page.
class CsvFormatError : public std::runtime_error {
public:
    CsvFormatError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }  // physical line where the bad record starts (1-based)
private:
    int line_;
};

// One value in double quotes, inner quotes doubled.
QString CsvQuote(const QString& value);
// The values quoted and joined by single commas (no line end).
QString CsvLine(const QStringList& values);

// One record of a file and the physical lines it starts and ends on
// (1-based; a value holding a line break, or a quote left open, makes a
// record run over several lines). `wellFormed` is false when text follows a
// value's closing quote ("a"b), which no field can hold; such a record is
// kept so that its lines can be named, but its fields are not to be trusted.
struct CsvRecord {
    QStringList fields;
    int line = 1;
    int lastLine = 1;
    bool wellFormed = true;
};
// Records of the text, read as RFC 4180 says: a value in double quotes may
// hold commas, line breaks and quotes written twice; a single quote ends the
// quoted part. A quote inside an unquoted value is kept as it is. Records
// end at CR LF, LF or CR outside quotes; empty lines are skipped. Throws
// CsvFormatError for an unterminated quote.
std::vector<CsvRecord> CsvReadRecords(const QString& text);
// The fields of CsvReadRecords' records.
std::vector<QStringList> CsvParse(const QString& text);

// Text in a code page. Characters the code page cannot hold become '?';
// `replaced`, when given, receives how many did.
QByteArray EncodeCodePage(const QString& text, const char* codePage = kExchangeCodePage, int* replaced = nullptr);
// Bytes of a code page as text; nothing when they are not valid in it.
std::optional<QString> DecodeCodePage(const QByteArray& bytes, const char* codePage = kExchangeCodePage);

} // namespace dl::contacts
