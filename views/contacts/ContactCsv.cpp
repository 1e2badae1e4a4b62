#include "ContactCsv.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace dl::contacts {
namespace {

// An iconv descriptor that closes itself.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

} // namespace

QString CsvQuote(const QString& value)
{
    QString out;
    out.reserve(value.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : value) {
        if (c == QLatin1Char('"'))
            out += QLatin1Char('"');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

QString CsvLine(const QStringList& values)
{
    QStringList quoted;
    quoted.reserve(values.size());
    for (const QString& v : values)
        quoted << CsvQuote(v);
    return quoted.join(QLatin1Char(','));
}

std::vector<QStringList> CsvParse(const QString& text)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool inQuotes = false;
    bool fieldStarted = false;  // something (even "") was read for the field
    int line = 1;
    int recordLine = 1;
    const int n = static_cast<int>(text.size());

    auto endField = [&] {
        record << field;
        field.clear();
        fieldStarted = false;
    };
    auto endRecord = [&] {
        endField();
        const bool blank = record.size() == 1 && record.front().isEmpty();
        if (!blank)
            records.push_back(record);
        record.clear();
    };

    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                const QChar next = i + 1 < n ? text[i + 1] : QChar();
                if (next == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else if (i + 1 >= n || next == QLatin1Char(',') || next == QLatin1Char('\r') ||
                           next == QLatin1Char('\n')) {
                    inQuotes = false;
                } else {
                    field += c;  // an undoubled quote inside the value
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                else if (c == QLatin1Char('\r') && !(i + 1 < n && text[i + 1] == QLatin1Char('\n')))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !fieldStarted && field.isEmpty()) {
            inQuotes = true;
            fieldStarted = true;
        } else if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endRecord();
            ++line;
            recordLine = line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (inQuotes)
        throw CsvFormatError(recordLine, "unterminated quoted value");
    if (fieldStarted || !field.isEmpty() || !record.isEmpty())
        endRecord();
    return records;
}

QByteArray EncodeCodePage(const QString& text, const char* codePage)
{
    Converter cv(codePage, "UTF-8");
    if (!cv.valid())
        return text.toLocal8Bit();
    QByteArray out;
    // Character by character, so that one the code page lacks becomes '?'.
    char buffer[16];
    for (int i = 0; i < text.size(); ++i) {
        int len = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            len = 2;
        QByteArray utf8 = text.mid(i, len).toUtf8();
        i += len - 1;
        char* in = utf8.data();
        std::size_t inLeft = static_cast<std::size_t>(utf8.size());
        char* outp = buffer;
        std::size_t outLeft = sizeof buffer;
        iconv(cv.get(), nullptr, nullptr, nullptr, nullptr);
        if (iconv(cv.get(), &in, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) {
            out += '?';
            continue;
        }
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
    }
    return out;
}

std::optional<QString> DecodeCodePage(const QByteArray& bytes, const char* codePage)
{
    Converter cv("UTF-8", codePage);
    if (!cv.valid())
        return std::nullopt;
    QByteArray input = bytes;
    QByteArray out(input.size() * 3 + 4, '\0');
    char* in = input.data();
    std::size_t inLeft = static_cast<std::size_t>(input.size());
    char* outp = out.data();
    std::size_t outLeft = static_cast<std::size_t>(out.size());
    if (iconv(cv.get(), &in, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    return QString::fromUtf8(out);
}

} // namespace dl::contacts
