/*
 * Tests the text side of the contact exchange, without a database: CSV quoting and parsing, code
 * page 949, dates typed by users, and the making of import rows. CsvLine writes what CsvParse
 * reads, EncodeCodePage and DecodeCodePage stand between text and bytes, and PrepareImportRows
 * puts the cells of a file into the fixed column order of ExchangeHeader. ReadImportRows, used by
 * the last two tests, goes the whole way from bytes to rows.
 */
#include "ContactCsv.h"
#include "ContactExchange.h"

#include <gtest/gtest.h>

using namespace dl::contacts;

namespace {

struct QuoteCase {
    const char* value;
    const char* written;
};

TEST(CsvWrite, QuotesEveryValueAndDoublesInnerQuotes)
{
    const QuoteCase cases[] = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line1\r\nline2", "\"line1\r\nline2\""},
        {"홍길동", "\"홍길동\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvQuote(QString::fromUtf8(c.value)), QString::fromUtf8(c.written)) << c.value;
        // Whatever is written is read back unchanged.
        const auto records = CsvParse(CsvLine({QString::fromUtf8(c.value), QStringLiteral("x")}));
        ASSERT_EQ(records.size(), 1u) << c.value;
        // The second field shows that the separator after the value was still seen as one, even
        // when the value itself holds commas, quotes or a line break.
        EXPECT_EQ(records[0], QStringList({QString::fromUtf8(c.value), QStringLiteral("x")})) << c.value;
    }
}

struct ParseCase {
    const char* text;
    std::vector<std::vector<const char*>> records;
};

TEST(CsvRead, SplitsRecordsAndFields)
{
    // In the fifth case the text is "a"",b","c". The doubled quote stands for one quote and leaves
    // the value open, so the comma after it is data and the first field is a",b. Taking the quote
    // before a comma as the end of the value would split it there.
    const ParseCase cases[] = {
        {"\"a\",\"b\"\r\n\"c\",\"d\"\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},                       // LF, no final line end
        {"\"x,y\",\"\"\r\n", {{"x,y", ""}}},                          // comma inside, empty value
        {"\"m1\r\nm2\",z\r\n", {{"m1\r\nm2", "z"}}},                  // a line break inside a value
        {"\"a\"\",b\",\"c\"\r\n", {{"a\",b", "c"}}},               // a doubled quote before a comma
        {"\"\"\",\",x\r\n", {{"\",", "x"}}},                          // ... at the start of a value
        {"\"a\"\"b\",c\r\n", {{"a\"b", "c"}}},                        // doubled quote
        {"a,,c\r\n\r\nd\r\n", {{"a", "", "c"}, {"d"}}},               // empty value, blank line skipped
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<QStringList> expected;
        for (const auto& r : c.records) {
            QStringList l;
            for (const char* v : r)
                l << QString::fromUtf8(v);
            expected.push_back(l);
        }
        EXPECT_EQ(CsvParse(QString::fromUtf8(c.text)), expected) << c.text;
    }
}

TEST(CsvRead, RecordsKnowTheirLineAndBrokenQuoting)
{
    // Line 1; line 2 holds a value over two lines; line 4 quotes a value
    // without doubling its inner quote, so text follows the closing quote.
    const auto records =
        CsvReadRecords(QStringLiteral("\"h1\",\"h2\"\r\n\"a\r\nb\",\"c\"\r\n\"He said \"hi\", ok\",z\r\n\r\nd,e"));
    ASSERT_EQ(records.size(), 4u);
    const int lines[] = {1, 2, 4, 6};
    const int lastLines[] = {1, 3, 4, 6};
    // Broken quoting marks only its own record; reading goes on and the next record is well formed
    // again.
    const bool wellFormed[] = {true, true, false, true};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].line, lines[i]) << i;
        EXPECT_EQ(records[i].lastLine, lastLines[i]) << i;
        EXPECT_EQ(records[i].wellFormed, wellFormed[i]) << i;
    }
    EXPECT_EQ(records[1].fields, QStringList({"a\r\nb", "c"}));
}

TEST(CsvRead, UnterminatedQuoteIsMalformed)
{
    try {
        CsvParse(QStringLiteral("\"a\",\"b\"\r\n\"c,d\r\ne\r\n"));
        FAIL() << "no error";
    } catch (const CsvFormatError& e) {
        EXPECT_EQ(e.line(), 2);
    }
}

TEST(CodePage, KoreanRoundTripThroughCp949)
{
    const QString text = QStringLiteral("가나다 홍길동, \"주소\"\r\n");
    const QByteArray bytes = EncodeCodePage(text);
    // "가" is B0 A1 in code page 949; two bytes per syllable.
    EXPECT_EQ(bytes.left(2), QByteArray("\xB0\xA1"));
    // In order: three syllables, a space, three syllables, a comma and a space, two syllables,
    // their two quotes, and CR LF. That makes 23 bytes.
    EXPECT_EQ(bytes.size(), 3 * 2 + 1 + 3 * 2 + 2 + 2 * 2 + 2 + 2);
    EXPECT_EQ(DecodeCodePage(bytes), text);
}

TEST(CodePage, UnrepresentableCharacterBecomesQuestionMark)
{
    // The emoji takes two UTF-16 units in a QString but must give one question mark, not two.
    EXPECT_EQ(EncodeCodePage(QStringLiteral("a\U0001F600b")), QByteArray("a?b"));
}

TEST(CodePage, InvalidBytesAreNotText)
{
    // B0 opens a two-byte character and nothing follows it. The result is an empty optional, not a
    // text with a substitute character.
    EXPECT_FALSE(DecodeCodePage(QByteArray("\xB0", 1)).has_value());
}

TEST(ExchangeFile, HeaderAndLineEndsByteForByte)
{
    const QByteArray bytes = ExchangeFileBytes({{QStringLiteral("홍"), QString(), QString()}});
    const QString header = QStringLiteral(
        "\"이름\",\"회사명\",\"표시방법\",\"핸드폰\",\"집전화\",\"회사전화\",\"팩스\",\"주소\",\"e-Mail\","
        "\"기념일1이름\",\"기념일1\",\"양/음력1\",\"달력에표시1\",\"기념일2이름\",\"기념일2\",\"양/음력2\","
        "\"달력에표시2\",\"메모\",\"카테고리\",\"보안유무\"\r\n");
    EXPECT_TRUE(bytes.startsWith(EncodeCodePage(header)));
    EXPECT_TRUE(bytes.endsWith("\"\"\r\n"));
    // These bytes are the UTF-8 byte order mark, which does not belong in a file in code page 949.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
}

TEST(ExchangeFile, ExportValuesOfAContact)
{
    ContactRecord c;
    c.ContName = QStringLiteral("홍길동");
    c.ContSday1 = QStringLiteral("1990-05-03");
    c.ContSday1m = 1;
    c.ContSday1t = 1;
    c.ContSday2Title = kSdayPlaceholder;
    c.ContPrivateChk = 1;
    c.CatName = QStringLiteral("친구");
    // The indexes follow the header: 9 to 12 are the first anniversary's title, date, solar or
    // lunar word and calendar mark, 13 to 16 the same for the second, 17 the memo, 18 the category
    // and 19 the private mark.
    const QStringList v = ExportValues(c);
    ASSERT_EQ(v.size(), 20);
    EXPECT_EQ(v[9], QString());  // the placeholder title is written empty
    EXPECT_EQ(v[10], QStringLiteral("1990-05-03"));
    EXPECT_EQ(v[11], QStringLiteral("음력"));
    EXPECT_EQ(v[12], QStringLiteral("Y"));
    EXPECT_EQ(v[13], QString());  // the second's too
    // The second anniversary has no date, yet its two marks are still written, as solar and N.
    EXPECT_EQ(v[15], QStringLiteral("양력"));
    EXPECT_EQ(v[16], QStringLiteral("N"));
    EXPECT_EQ(v[18], QStringLiteral("친구"));
    EXPECT_EQ(v[19], QStringLiteral("Y"));
}

TEST(UserDate, AcceptedForms)
{
    // The separator may be a hyphen, slash or dot, but it must be the same in both places, so
    // 2008-02/02 fails. Month and day may lack the leading zero and blanks around the date are
    // ignored. The year needs four digits, and the day must exist: February 30 is refused.
    const struct {
        const char* text;
        const char* iso;  // nullptr: not a date
    } cases[] = {
        {"2008-02-02", "2008-02-02"}, {"1990-5-3", "1990-05-03"}, {"2008/2/2", "2008-02-02"},
        {" 2008.12.31 ", "2008-12-31"}, {"2008-02-30", nullptr},  {"2008-02-0", nullptr},
        {"2008-02", nullptr},          {"08-02-02", nullptr},     {"2008-02/02", nullptr},
        {"abc", nullptr},
    };
    for (const auto& c : cases) {
        const auto d = ParseUserDate(QString::fromUtf8(c.text));
        // A failed parse is compared as an empty string, so it shows up as a mismatch and the
        // empty optional is not read.
        if (c.iso)
            EXPECT_EQ(d ? IsoDate(*d) : QString(), QString::fromUtf8(c.iso)) << c.text;
        else
            EXPECT_FALSE(d.has_value()) << c.text;
    }
}

// A file made of a header and rows, as the import reads it.
std::vector<QStringList> records(const QStringList& header, const std::vector<QStringList>& rows)
{
    std::vector<QStringList> r{header};
    r.insert(r.end(), rows.begin(), rows.end());
    return r;
}

// Builds a row of 20 cells that are empty except for those given as pairs of column index and
// UTF-8 text. The index goes straight into the list, so it must be from 0 to 19.
QStringList row20(std::initializer_list<std::pair<int, const char*>> set)
{
    QStringList r;
    for (int i = 0; i < 20; ++i)
        r << QString();
    for (const auto& [i, v] : set)
        r[i] = QString::fromUtf8(v);
    return r;
}

TEST(ImportRows, DisplayNameFromNameAndCompany)
{
    // Name and company are joined as name(company) only when both are there or both are missing,
    // which is how a row without either gets "()". A display name from the file wins over both.
    const struct {
        const char* name;
        const char* company;
        const char* look;
        const char* expected;
    } cases[] = {
        {"홍길동", "", "", "홍길동"},
        {"", "한빛상사", "", "한빛상사"},
        {"홍길동", "한빛상사", "", "홍길동(한빛상사)"},
        {"", "", "", "()"},
        {"홍길동", "한빛상사", "길동이", "길동이"},
    };
    for (const auto& c : cases) {
        const auto rows = PrepareImportRows(
            records(ExchangeHeader(), {row20({{0, c.name}, {1, c.company}, {2, c.look}})}));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][2], QString::fromUtf8(c.expected)) << c.name << "/" << c.company;
    }
}

TEST(ImportRows, AnniversaryCellsAndCapitals)
{
    const auto rows = PrepareImportRows(records(
        ExchangeHeader(),
        {row20({{10, "1990-5-3"}, {12, "y"}, {14, "no date"}, {15, "x"}, {16, "Y"}, {18, "friends"}, {19, "y"}}),
         row20({{9, "결혼기념일"}, {10, "2001-10-20"}, {11, "음력"}})}));
    ASSERT_EQ(rows.size(), 2u);
    // A dated anniversary without a title gets the placeholder, and its empty solar or lunar cell
    // becomes solar.
    EXPECT_EQ(rows[0][9], kSdayPlaceholder);
    EXPECT_EQ(rows[0][10], QStringLiteral("1990-05-03"));
    EXPECT_EQ(rows[0][11], QStringLiteral("양력"));
    EXPECT_EQ(rows[0][12], QStringLiteral("Y"));
    // "no date" does not parse, so the x and Y given beside it are dropped as well.
    for (int i = 13; i <= 16; ++i)
        EXPECT_EQ(rows[0][i], QString()) << i;  // the second anniversary is no date
    // The category comes out in capitals, so the later lookup by name has to ignore letter case.
    EXPECT_EQ(rows[0][18], QStringLiteral("FRIENDS"));
    EXPECT_EQ(rows[0][19], QStringLiteral("Y"));
    EXPECT_EQ(rows[1][9], QStringLiteral("결혼기념일"));
    EXPECT_EQ(rows[1][11], QStringLiteral("음력"));
    EXPECT_EQ(rows[1][12], QStringLiteral("N"));
    EXPECT_EQ(rows[1][19], QStringLiteral("N"));
}

TEST(ImportRows, ColumnsFoundByNameWithoutCase)
{
    QStringList header = ExchangeHeader();
    // Reversing 20 columns moves each of them, so reading by position would fail. The result is in
    // exchange order again, with the name at 0 and the e-mail at 8.
    std::reverse(header.begin(), header.end());
    header[header.indexOf(QStringLiteral("e-Mail"))] = QStringLiteral("E-MAIL");
    QStringList row;
    for (const QString& h : header)
        row << (h == QStringLiteral("E-MAIL") ? QStringLiteral("a@b.c") : h == QStringLiteral("이름") ? QStringLiteral("김") : QString());
    const auto rows = PrepareImportRows(records(header, {row}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], QStringLiteral("김"));
    EXPECT_EQ(rows[0][8], QStringLiteral("a@b.c"));
}

TEST(ImportRows, MissingColumnIsRefusedOnlyWhenARowNeedsIt)
{
    QStringList noPrivate = ExchangeHeader();
    // The private mark is the last column. Its absence matters only once there is a row to
    // convert: the bare header passes, one row throws.
    noPrivate.removeLast();
    EXPECT_TRUE(PrepareImportRows(records(noPrivate, {})).empty());  // header alone
    EXPECT_THROW(PrepareImportRows(records(noPrivate, {row20({{0, "a"}})})), ExchangeFormatError);

    QStringList noTitle = ExchangeHeader();
    noTitle.removeAt(9);  // "기념일1이름"
    QStringList undated = row20({{0, "a"}});
    // The cell is taken out along with its header column, so the cells after it still stand under
    // their own names.
    undated.removeAt(9);
    EXPECT_EQ(PrepareImportRows(records(noTitle, {undated})).size(), 1u);
    QStringList dated = row20({{0, "a"}, {10, "2001-01-01"}});
    dated.removeAt(9);
    // Only a row with a first anniversary date needs that title column. The undated row passed
    // alone above, but one dated row makes the whole call throw.
    EXPECT_THROW(PrepareImportRows(records(noTitle, {undated, dated})), ExchangeFormatError);
}

TEST(ImportRows, LengthsAreCut)
{
    const QString longText(200, QLatin1Char('x'));
    QStringList r = row20({});
    for (int i = 0; i < 9; ++i)
        r[i] = longText;
    r[17] = longText;
    const auto rows = PrepareImportRows(records(ExchangeHeader(), {r}));
    // Limits in column order: name 50, company 100, display name 150, the four phone and fax
    // numbers 50 each, address 200, e-mail 100. The input has 200 characters, so the address just
    // fits, and the memo at index 17 also stays whole.
    const int limits[] = {50, 100, 150, 50, 50, 50, 50, 200, 100};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(rows[0][i].size(), limits[i]) << i;
    EXPECT_EQ(rows[0][17].size(), 200);
}

TEST(ImportRows, MalformedFileBytes)
{
    const QByteArray bad = EncodeCodePage(CsvLine(ExchangeHeader()) + QStringLiteral("\r\n\"홍길동,\r\nx"));
    EXPECT_THROW(ReadImportRows(bad), CsvFormatError);
    // Bytes that do not decode raise the same error type as an unclosed quote, so a caller can
    // handle both in one place.
    EXPECT_THROW(ReadImportRows(QByteArray("\xFF\xFF\xFF")), CsvFormatError);
}

TEST(ImportRows, RowsNotFittingTheHeaderAreLeftOutByLine)
{
    // Line 2 fits; line 3 quotes a memo without doubling its quote, which
    // would move the memo under "카테고리"; line 4 has a field too many;
    // line 5 (after a memo of two lines) fits again.
    QStringList memo = row20({{0, "가"}, {17, "메모"}, {18, "친구"}});
    const QString header = CsvLine(ExchangeHeader()) + QStringLiteral("\r\n");
    QString broken = CsvLine(row20({{0, "나"}, {18, "친구"}}));
    broken.replace(QStringLiteral(",\"\",\"친구\""), QStringLiteral(",\"그가 \"좋아\", 했다\",\"친구\""));
    QStringList extra = row20({{0, "다"}});
    extra << QStringLiteral("남는 값");
    QStringList twoLines = row20({{0, "라"}, {17, "첫줄\r\n둘째줄"}, {19, "Y"}});
    const QString text = header + CsvLine(memo) + "\r\n" + broken + "\r\n" + CsvLine(extra) + "\r\n" +
                         CsvLine(twoLines) + "\r\n";
    RejectedLines rejected;
    const auto rows = ReadImportRows(EncodeCodePage(text), &rejected);
    // A rejected row is listed under its reason with its first and last line, so {3, 3} is a row
    // on a single line. The rows around it still load.
    EXPECT_EQ(rejected.quoting, (std::vector<LineSpan>{{3, 3}}));
    EXPECT_EQ(rejected.columns, (std::vector<LineSpan>{{4, 4}}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], QStringLiteral("가"));
    EXPECT_EQ(rows[0][17], QStringLiteral("메모"));
    EXPECT_EQ(rows[0][18], QStringLiteral("친구"));
    EXPECT_EQ(rows[1][0], QStringLiteral("라"));
    EXPECT_EQ(rows[1][17], QStringLiteral("첫줄\r\n둘째줄"));
    EXPECT_EQ(rows[1][19], QStringLiteral("Y"));
}

} // namespace
