/*
 * Converts contacts to the rows and bytes of an exchange file, and such a file back to rows of
 * cells ready for import. On the way out ExportValues orders a contact's values like
 * ExchangeHeader, and ExchangeFileBytes quotes and encodes them line by line. On the way in
 * ReadImportRows decodes the bytes, splits them into records and drops rows that do not match the
 * header; PrepareImportRows then finds each value by its column name and puts it in a fixed cell.
 * Imported files may therefore order their columns differently, but the resulting cells keep the
 * export order.
 */
#include "ContactExchange.h"

#include "ContactCsv.h"

#include <QRegularExpression>

namespace dl::contacts {
namespace {

const QString kLunar = QStringLiteral("음력");
const QString kSolar = QStringLiteral("양력");

QString yesNo(int flag)
{
    return flag == 0 ? QStringLiteral("N") : QStringLiteral("Y");
}

// The placeholder leaves the file as an empty title, and prepareSday puts it back for an empty
// title, so it survives an export and import.
QString sdayTitle(const QString& title)
{
    return title == kSdayPlaceholder ? QString() : title;
}

// Column positions of a header, found by name without regard to case.
class Columns {
public:
    explicit Columns(const QStringList& header)
    {
        // Trimmed and lowered here, and lowered again in value(), so "e-Mail" in a file is found
        // as "e-mail". Of two columns with the same name the first is used.
        for (int i = 0; i < header.size(); ++i)
            names_ << header[i].trimmed().toLower();
    }
    // The value of the named column in a record; throws when the header lacks it.
    QString value(const QStringList& record, const QString& name) const
    {
        const int i = static_cast<int>(names_.indexOf(name.toLower()));
        if (i < 0)
            throw ExchangeFormatError(name);
        // A record shorter than the header reads as empty values; only a column absent from the
        // header is an error.
        return i < record.size() ? record[i] : QString();
    }

private:
    QStringList names_;
};

// The first n characters (the whole value when shorter).
QString firstChars(const QString& v, int n)
{
    return v.left(n);
}

// Cells 10 to 13 (or 14 to 17) of one anniversary.
void prepareSday(const Columns& cols, const QStringList& rec, int k, QStringList& cells, int first)
{
    const QString date = cols.value(rec, QStringLiteral("기념일%1").arg(k));
    const std::optional<QDate> d = date.isEmpty() ? std::nullopt : ParseUserDate(date);
    // Without a date that can be read the anniversary is dropped whole: its four cells stay empty
    // even when a title is given.
    if (!d)
        return;
    const QString title = cols.value(rec, QStringLiteral("기념일%1이름").arg(k));
    const QString kind = cols.value(rec, QStringLiteral("양/음력%1").arg(k));
    const QString shown = cols.value(rec, QStringLiteral("달력에표시%1").arg(k));
    cells[first] = title.isEmpty() ? kSdayPlaceholder : firstChars(title, 20);
    cells[first + 1] = IsoDate(*d);
    // A date without a kind counts as solar, and one without a display flag is not shown in the
    // calendar.
    cells[first + 2] = kind.isEmpty() ? kSolar : kind;
    cells[first + 3] = shown.isEmpty() ? QStringLiteral("N") : shown.toUpper();
}

} // namespace

// The order here is the order of ExportValues and of the cell numbers in PrepareImportRows; a
// change in one has to be made in all three.
const QStringList& ExchangeHeader()
{
    static const QStringList names = {
        QStringLiteral("이름"),       QStringLiteral("회사명"),     QStringLiteral("표시방법"),
        QStringLiteral("핸드폰"),     QStringLiteral("집전화"),     QStringLiteral("회사전화"),
        QStringLiteral("팩스"),       QStringLiteral("주소"),       QStringLiteral("e-Mail"),
        QStringLiteral("기념일1이름"), QStringLiteral("기념일1"),    QStringLiteral("양/음력1"),
        QStringLiteral("달력에표시1"), QStringLiteral("기념일2이름"), QStringLiteral("기념일2"),
        QStringLiteral("양/음력2"),   QStringLiteral("달력에표시2"), QStringLiteral("메모"),
        QStringLiteral("카테고리"),   QStringLiteral("보안유무"),
    };
    return names;
}

QStringList ExportValues(const ContactRecord& c)
{
    return {c.ContName,
            c.ContCompany,
            c.ContLook,
            c.ContCellPhone,
            c.ContTelHome,
            c.ContTelOffice,
            c.ContFax,
            c.ContAddr,
            c.ContEmail,
            sdayTitle(c.ContSday1Title),
            c.ContSday1,
            c.ContSday1m == 0 ? kSolar : kLunar,
            yesNo(c.ContSday1t),
            sdayTitle(c.ContSday2Title),
            c.ContSday2,
            c.ContSday2m == 0 ? kSolar : kLunar,
            yesNo(c.ContSday2t),
            c.ContMemo,
            c.CatName,
            yesNo(c.ContPrivateChk)};
}

QByteArray ExchangeFileBytes(const std::vector<QStringList>& rows, int* rowsReplaced)
{
    QByteArray bytes = EncodeCodePage(CsvLine(ExchangeHeader()) + QStringLiteral("\r\n"));
    int changed = 0;
    for (const QStringList& r : rows) {
        int replaced = 0;
        bytes += EncodeCodePage(CsvLine(r) + QStringLiteral("\r\n"), kExchangeCodePage, &replaced);
        // Counts rows, not characters: a row with five replaced characters adds one. Replacements
        // in the header line are not counted.
        if (replaced > 0)
            ++changed;
    }
    if (rowsReplaced)
        *rowsReplaced = changed;
    return bytes;
}

std::optional<QDate> ParseUserDate(const QString& text)
{
    // The \2 asks for the same separator twice: "2024.3.5" is read, "2024-3/5" is not. The year
    // needs four digits, month and day take one or two.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    // The pattern checks only digits; a day that does not exist, such as 2023-02-30, is refused
    // here.
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString IsoDate(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

std::vector<QStringList> PrepareImportRows(const std::vector<QStringList>& records)
{
    std::vector<QStringList> rows;
    if (records.empty())
        return rows;
    const Columns cols(records.front());
    // Columns are looked up per record, so a header that lacks one throws only when a record
    // follows; a header alone gives no rows and no error.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const QStringList& rec = records[r];
        QStringList cells;
        for (int i = 0; i < kExchangeColumns; ++i)
            cells << QString();
        const QString name = cols.value(rec, QStringLiteral("이름"));
        const QString company = cols.value(rec, QStringLiteral("회사명"));
        const QString look = cols.value(rec, QStringLiteral("표시방법"));
        cells[0] = firstChars(name, 50);
        cells[1] = firstChars(company, 100);
        // The display text is taken from the file when present, else from the one of name and
        // company that is filled. With both, name "A" and company "B" give "A(B)".
        if (!look.isEmpty())
            cells[2] = firstChars(look, 150);
        else if (!name.isEmpty() && company.isEmpty())
            cells[2] = firstChars(name, 50);
        else if (name.isEmpty() && !company.isEmpty())
            cells[2] = firstChars(company, 100);
        else
            cells[2] = firstChars(name + QLatin1Char('(') + company + QLatin1Char(')'), 150);
        // Phone numbers, like the names and the mail address, are cut to a fixed length; address,
        // memo and category are taken whole.
        cells[3] = firstChars(cols.value(rec, QStringLiteral("핸드폰")), 50);
        cells[4] = firstChars(cols.value(rec, QStringLiteral("집전화")), 50);
        cells[5] = firstChars(cols.value(rec, QStringLiteral("회사전화")), 50);
        cells[6] = firstChars(cols.value(rec, QStringLiteral("팩스")), 50);
        cells[7] = cols.value(rec, QStringLiteral("주소"));
        cells[8] = firstChars(cols.value(rec, QStringLiteral("e-mail")), 100);
        // The last argument is the zero-based first cell: the two anniversaries fill cells 9 to 12
        // and 13 to 16.
        prepareSday(cols, rec, 1, cells, 9);
        prepareSday(cols, rec, 2, cells, 13);
        cells[17] = cols.value(rec, QStringLiteral("메모"));
        cells[18] = cols.value(rec, QStringLiteral("카테고리")).toUpper();
        const QString priv = cols.value(rec, QStringLiteral("보안유무"));
        cells[19] = priv.isEmpty() ? QStringLiteral("N") : priv.toUpper();
        rows.push_back(cells);
    }
    return rows;
}

std::vector<QStringList> ReadImportRows(const QByteArray& bytes, RejectedLines* rejected)
{
    const std::optional<QString> text = DecodeCodePage(bytes);
    if (!text)
        throw CsvFormatError(0, "text not in the exchange code page");
    std::vector<CsvRecord> records = CsvReadRecords(*text);
    std::vector<QStringList> kept;
    // Taken before the loop, which moves the header's fields out of the record.
    const qsizetype columns = records.empty() ? 0 : records.front().fields.size();
    for (std::size_t r = 0; r < records.size(); ++r) {
        // A row with more or fewer fields than the header, or whose fields
        // cannot be told apart, would put its values under the wrong columns.
        if (r == 0 || (records[r].wellFormed && records[r].fields.size() == columns))
            kept.push_back(std::move(records[r].fields));
        else if (rejected)
            (records[r].wellFormed ? rejected->columns : rejected->quoting)
                .push_back({records[r].line, records[r].lastLine});
    }
    return PrepareImportRows(kept);
}

} // namespace dl::contacts
