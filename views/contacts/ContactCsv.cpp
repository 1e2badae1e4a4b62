/*
 * Writes and reads comma-separated text and converts it to and from a code page with iconv. For
 * writing, values are quoted and joined into a line, which is then encoded; for reading, the bytes
 * are decoded as a whole and the text is split into records by a four-state machine in one pass.
 * The two directions treat bad input differently: encoding puts '?' for a character that does not
 * fit and goes on, while decoding gives no text at all.
 */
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
    // iconv_open reports failure as -1 cast to iconv_t, not as null; such a descriptor must not be
    // passed to iconv_close.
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

std::vector<CsvRecord> CsvReadRecords(const QString& text)
{
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };
    std::vector<CsvRecord> records;
    CsvRecord record;
    QString field;
    State state = State::FieldStart;
    int line = 1;
    const int n = static_cast<int>(text.size());

    auto endField = [&] {
        record.fields << field;
        field.clear();
        state = State::FieldStart;
    };
    auto endRecord = [&](bool sawQuote) {
        // A line holding only "" is a record with one empty value. By its fields alone it looks
        // like an empty line, so the quote has to be reported separately.
        const bool blank = !sawQuote && record.fields.isEmpty() && field.isEmpty();
        endField();
        record.lastLine = line;
        if (!blank)
            records.push_back(record);
        record = CsvRecord{};
    };
    // A line end outside quotes: CR LF, LF or CR. Returns the index of its last character.
    auto lineEnd = [&](int i) { return text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n') ? i + 1 : i; };

    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        const bool eol = c == QLatin1Char('\r') || c == QLatin1Char('\n');
        // Handled before the comma and line end tests, so that both count as plain text inside
        // quotes: x,"a,b" gives the two fields x and a,b.
        if (state == State::Quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    state = State::AfterQuote;
                }
                continue;
            }
            // CR LF counts as one line, at its LF; a CR counts only when no LF follows.
            if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && !(i + 1 < n && text[i + 1] == QLatin1Char('\n'))))
                ++line;  // a line break inside the value belongs to it
            field += c;
            continue;
        }
        if (c == QLatin1Char(',')) {
            endField();
            continue;
        }
        if (eol) {
            const bool sawQuote = state == State::AfterQuote;
            // Steps onto the LF of a CR LF pair, which would otherwise be taken as a second line
            // end and put the line count off by one.
            i = lineEnd(i);
            endRecord(sawQuote);
            ++line;
            // Must follow endRecord, which replaces the record with a fresh one whose line is 1.
            record.line = line;
            continue;
        }
        switch (state) {
        case State::FieldStart:
            if (c == QLatin1Char('"')) {
                state = State::Quoted;
            } else {
                field += c;
                state = State::Unquoted;
            }
            break;
        case State::Unquoted: field += c; break;
        case State::AfterQuote:
            // Text after a closing quote: the value was not quoted as the
            // format asks (an inner quote not doubled).
            record.wellFormed = false;
            field += c;
            break;
        case State::Quoted: break;
        }
    }
    // The open quote has taken in the rest of the text, so the error names the line where the
    // record starts, not the last one.
    if (state == State::Quoted)
        throw CsvFormatError(record.line, "unterminated quoted value");
    // Closes a last record that has no line end. Text ending in "a," still gives two fields, a and
    // an empty one; text ending in a line end adds nothing here.
    if (state != State::FieldStart || !record.fields.isEmpty())
        endRecord(state == State::AfterQuote);
    return records;
}

std::vector<QStringList> CsvParse(const QString& text)
{
    std::vector<QStringList> fields;
    for (CsvRecord& r : CsvReadRecords(text))
        fields.push_back(std::move(r.fields));
    return fields;
}

QByteArray EncodeCodePage(const QString& text, const char* codePage, int* replaced)
{
    if (replaced)
        *replaced = 0;
    Converter cv(codePage, "UTF-8");
    if (!cv.valid())
        return text.toLocal8Bit();
    QByteArray out;
    // Character by character, so that one the code page lacks becomes '?'.
    char buffer[16];
    for (int i = 0; i < text.size(); ++i) {
        int len = 1;
        // A surrogate pair is one character: converted together it gives one '?' and one count
        // when it does not fit, not two.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            len = 2;
        QByteArray utf8 = text.mid(i, len).toUtf8();
        i += len - 1;
        char* in = utf8.data();
        std::size_t inLeft = static_cast<std::size_t>(utf8.size());
        char* outp = buffer;
        std::size_t outLeft = sizeof buffer;
        // Puts the descriptor back in its initial state, so that a failed character leaves nothing
        // behind for the next one.
        iconv(cv.get(), nullptr, nullptr, nullptr, nullptr);
        if (iconv(cv.get(), &in, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) {
            out += '?';
            if (replaced)
                ++*replaced;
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
    // Three bytes of room for each input byte: a two-byte CP949 character needs three in UTF-8, an
    // ASCII byte one.
    QByteArray out(input.size() * 3 + 4, '\0');
    char* in = input.data();
    std::size_t inLeft = static_cast<std::size_t>(input.size());
    char* outp = out.data();
    std::size_t outLeft = static_cast<std::size_t>(out.size());
    // An invalid sequence fails the whole text, and so does a character cut off at the end of the
    // bytes.
    if (iconv(cv.get(), &in, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    return QString::fromUtf8(out);
}

} // namespace dl::contacts
