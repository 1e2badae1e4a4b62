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
// Records of the text. A quoted value may hold commas, quotes written twice
// and line breaks; a quote inside a quoted value that is not doubled and is
// not followed by a comma or a line end is kept as it is (files of older
// exports wrote them so). Records end at CR LF, LF or CR outside quotes;
// empty lines are skipped. Throws CsvFormatError for an unterminated quote.
std::vector<QStringList> CsvParse(const QString& text);

// Text in a code page. Characters the code page cannot hold become '?'.
QByteArray EncodeCodePage(const QString& text, const char* codePage = kExchangeCodePage);
// Bytes of a code page as text; nothing when they are not valid in it.
std::optional<QString> DecodeCodePage(const QByteArray& bytes, const char* codePage = kExchangeCodePage);

} // namespace dl::contacts
