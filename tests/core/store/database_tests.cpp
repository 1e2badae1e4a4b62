/*
 * Tests the data store through its public calls: statements, recordsets, table edits,
 * transactions, row streaming, passwords, damage and cipher settings. Most tests work on the data
 * file the fixture provides through DB(), write with one interface and read back with another.
 * Expected failures are compared by error number. The open file is held exclusively, so tests that
 * reopen it, read its bytes or damage it have to close it first. The last tests go around the
 * store and use the SQLite calls directly to see what is really in a file.
 */
#include "StoreFixture.h"

#include "AppPath.h"
#include "DamageCheck.h"
#include "DamagedFile.h"
#include "DataFile.h"
#include "MsgBox.h"
#include "SharedState.h"
#include "db/Database.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace dl;
using dl::db::Database;

namespace {

// Returns 0 when nothing is thrown, so a missing error shows up as a mismatch with the expected
// number. Exceptions other than DlError pass through and fail the test.
template <class F>
long errorNumber(F&& f)
{
    try {
        f();
    } catch (const DlError& e) {
        return e.Number();
    }
    return 0;
}

} // namespace

class DatabaseTest : public StoreFixture {};

TEST_F(DatabaseTest, RecordsetReadsFieldsByNameWhateverTheCase)
{
    DB().Execute("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate) VALUES (?1, ?2, ?3, ?4)",
                 {5, "전화하기", 21, "2026-12-17"});
    auto rs = DB().OpenRecordset("SELECT * FROM TInboxTable");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Long("ibno"), 5);
    EXPECT_EQ(rs.Text("IBTITLE"), "전화하기");
    // The INSERT left IbMemo out, so it is null. Text gives an empty string for null, which leaves
    // IsNull as the way to tell null from empty text.
    EXPECT_TRUE(rs.IsNull("IbMemo"));
    EXPECT_EQ(rs.Text("IbMemo"), "");
    EXPECT_EQ(rs.Long("IbPrivateChk"), 0);  // flags start at 0
    EXPECT_EQ(errorNumber([&] { rs.Field("NoSuchField"); }), db::kErrItemNotFound);
    // Moving past the only row is allowed and sets Eof; the error comes when a field is read
    // there.
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(errorNumber([&] { rs.Field("IbNo"); }), db::kErrNoCurrentRecord);
}

TEST_F(DatabaseTest, UserTextTravelsOnlyAsParameters)
{
    // Pasted into the statement, the quote would end the literal and the rest would run as SQL.
    // Bound as ?1, the text must be stored and matched character for character, and the table must
    // still exist afterwards.
    const QString title = "O'Brien'); DROP TABLE TInboxTable; --";
    DB().Execute("INSERT INTO TInboxTable (IbNo, IbTitle) VALUES (1, ?1)", {title});
    const auto rs = DB().OpenRecordset("SELECT IbTitle FROM TInboxTable WHERE IbTitle = ?1", {title});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("IbTitle"), title);
    EXPECT_TRUE(DB().TableExists("TInboxTable"));
}

TEST_F(DatabaseTest, MissingTableIs3078)
{
    EXPECT_EQ(errorNumber([] { DB().OpenRecordset("SELECT * FROM NoSuchTable"); }), db::kErrTableNotFound);
    EXPECT_EQ(errorNumber([] { DB().OpenTable("NoSuchTable"); }), db::kErrTableNotFound);
}

TEST_F(DatabaseTest, TableSeeksByPrimaryKeyAddsAndEdits)
{
    auto t = DB().OpenTable("TProjectTable");
    EXPECT_EQ(t.KeyField(), "PrjNo");
    t.AddNew();
    t.SetField("PrjNo", 7);
    t.SetField("PrjTitle", "이사 준비");
    t.SetField("PrjStatus", "진행중");
    // The new row is current after Update, including fields that were not set, so PrjColor can be
    // read without a Seek.
    t.Update();
    EXPECT_EQ(t.Long("PrjColor"), -1);  // coloured by status unless set

    // A Seek that finds nothing leaves no current record, not the previous one. Edit must
    // therefore refuse, or it would change a row nobody asked for.
    EXPECT_FALSE(t.Seek(8));
    EXPECT_TRUE(t.NoMatch());
    EXPECT_EQ(errorNumber([&] { t.Edit(); }), db::kErrNoCurrentRecord);

    ASSERT_TRUE(t.Seek(7));
    t.Edit();
    t.SetField("PrjStatus", "완료");
    t.Update();
    // Reads through a separate recordset, so the check does not depend on what the table object
    // remembers. The title shows that an edit keeps the fields it did not set.
    const auto rs = DB().OpenRecordset("SELECT PrjStatus, PrjTitle FROM TProjectTable WHERE PrjNo = 7");
    EXPECT_EQ(rs.Text("PrjStatus"), "완료");
    EXPECT_EQ(rs.Text("PrjTitle"), "이사 준비");
}

TEST_F(DatabaseTest, DuplicateKeyIsRefused)
{
    DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, 'a')");
    // The titles differ, so the clash comes from NtNo alone.
    EXPECT_EQ(errorNumber([] { DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, 'b')"); }),
              db::kErrDuplicateKey);
}

TEST_F(DatabaseTest, EditOfARowDeletedMeanwhileWritesNothing)
{
    // The second row is there to show that an edit which has lost its row does not land on another
    // one.
    DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, 'one'), (2, 'two')");
    auto t = DB().OpenTable("TNoteTable");
    ASSERT_TRUE(t.Seek(1));
    t.Edit();
    // Removes the row between Edit and Update. SetField still works, as it changes only the
    // pending edit; Update is where the loss must be reported.
    DB().Execute("DELETE FROM TNoteTable WHERE NtNo = 1");
    t.SetField("NtTitle", "changed");
    EXPECT_EQ(errorNumber([&] { t.Update(); }), db::kErrRecordDeleted);
    const auto rs = DB().OpenRecordset("SELECT NtTitle FROM TNoteTable");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("NtTitle"), "two");
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted)
{
    {
        // Leaves the block without Commit, so the destructor rolls the insert back.
        db::Transaction tx(DB());
        DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, 'kept?')");
    }
    EXPECT_EQ(DB().OpenRecordset("SELECT * FROM TNoteTable").RecordCount(), 0);
    {
        db::Transaction outer(DB());
        DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, 'outer')");
        {
            // The inner transaction ends without Commit while the outer one is open. Only row 2
            // may be undone; row 1 stays pending and is kept by the outer Commit.
            db::Transaction inner(DB());
            DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (2, 'inner')");
        }
        outer.Commit();
    }
    const auto rs = DB().OpenRecordset("SELECT NtTitle FROM TNoteTable");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("NtTitle"), "outer");
}

TEST_F(DatabaseTest, DataFileIsExclusiveWhileOpen)
{
    // The fixture already has this file open, so a second Open must fail even with the right
    // password. The same call succeeds once the file is closed.
    EXPECT_EQ(errorNumber([] { Database::Open(DataFilePath(), DataFilePassword()); }), db::kErrFileInUse);
    CloseDataFile();
    EXPECT_NO_THROW(Database::Open(DataFilePath(), DataFilePassword()));
}

TEST_F(DatabaseTest, DataFileCannotBeReadWithoutThePassword)
{
    DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle, NtMemo) VALUES (1, 'secret', 'PLAINTEXT-MARKER')");
    // Closed first, so that the exclusive hold is gone and the inserted row is in the file when
    // its bytes are read.
    CloseDataFile();
    QFile f(DataFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // An unencrypted SQLite file begins with this text and holds table names and short texts as
    // readable bytes. Looking for all three covers the header, the schema and the row data.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("PLAINTEXT-MARKER"));
    EXPECT_FALSE(bytes.contains("TNoteTable"));
    EXPECT_EQ(errorNumber([] { Database::Open(DataFilePath(), ""); }), db::kErrNotDataFileOrPassword);
    EXPECT_EQ(errorNumber([] { Database::Open(DataFilePath(), "wrong password"); }),
              db::kErrNotDataFileOrPassword);
}

TEST_F(DatabaseTest, ExportCopiesEveryRowUnderThePassword)
{
    DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, '메모')");
    const QString copy = dir.file("copy.gmd");
    DB().ExportTo(copy, DataFilePassword());
    // The copy now exists, and an export onto an existing file is refused instead of overwriting
    // it.
    EXPECT_EQ(errorNumber([&] { DB().ExportTo(copy, DataFilePassword()); }), db::kErrGeneral);
    auto other = Database::Open(copy, DataFilePassword());
    EXPECT_EQ(other->OpenRecordset("SELECT NtTitle FROM TNoteTable").Text("NtTitle"), "메모");
    // Compares a table this test did not fill, so an export that carried over only the new row
    // would be noticed.
    EXPECT_EQ(other->OpenRecordset("SELECT * FROM TLookUpTable").RecordCount(),
              DB().OpenRecordset("SELECT * FROM TLookUpTable").RecordCount());
    // Closed before the next Open, so that the wrong password is the only thing left to fail.
    other->Close();
    EXPECT_EQ(errorNumber([&] { Database::Open(copy, "x"); }), db::kErrNotDataFileOrPassword);
}

TEST_F(DatabaseTest, ClosedDatabaseReportsInsteadOfCrashing)
{
    CloseDataFile();
    // The accessor itself throws once the file is closed, so callers get a numbered error instead
    // of a reference to nothing.
    EXPECT_EQ(errorNumber([] { DB(); }), db::kErrObjectClosed);
}

namespace {

// One field as a row read by ForEachRow gives it.
struct StreamedField {
    bool null = false;
    QString text;
    qint64 number = 0;
    QByteArray utf8;
};

// Reads column 0 of each row in all four ways. Utf8 gives a view that does not own its bytes, so
// they are copied for use after the callback returns.
std::vector<StreamedField> streamFirstColumn(const QString& sql, const QVariantList& params = {})
{
    std::vector<StreamedField> fields;
    DB().ForEachRow(sql, params, [&](const db::RowView& row) {
        fields.push_back({row.IsNull(0), row.Text(0), row.Long(0), row.Utf8(0).toByteArray()});
    });
    return fields;
}

} // namespace

TEST_F(DatabaseTest, StreamedRowsReadEveryStorageClassAsTheRecordsetDoes)
{
    struct Case {
        const char* name;
        QString sql;
        QVariantList params;
        QString text;
        bool null;
    };
    // 9007199254740993 is 2^53 + 1; a detour through a double would turn it into 9007199254740992.
    // The real numbers fix the text form: 3.0 reads as "3" and 1e20 as "1e+20". In the CAST cases
    // a leading byte order mark is dropped, an invalid byte becomes U+FFFD and a zero byte does
    // not end the text.
    const Case cases[] = {
        {"multi-byte text", "SELECT ?1", {QString::fromUtf8("열쇠 Äb ☃ 😀")}, QString::fromUtf8("열쇠 Äb ☃ 😀"), false},
        {"empty text", "SELECT ''", {}, "", false},
        {"digits as text", "SELECT ?1", {"0042"}, "0042", false},
        {"null", "SELECT ?1", {QVariant()}, "", true},
        {"integer past a double's precision", "SELECT ?1", {qlonglong(9007199254740993LL)}, "9007199254740993",
         false},
        {"negative integer", "SELECT -7", {}, "-7", false},
        {"real", "SELECT ?1", {2.5}, "2.5", false},
        {"whole real", "SELECT 3.0", {}, "3", false},
        {"large real", "SELECT 1e20", {}, "1e+20", false},
        {"blob", "SELECT ?1", {QByteArray("bytes")}, "bytes", false},
        // Text the engine holds as bytes that are not plain UTF-8.
        {"leading byte order mark", "SELECT CAST(x'EFBBBF61' AS TEXT)", {}, "a", false},
        {"byte that is no UTF-8", "SELECT CAST(x'61FF62' AS TEXT)", {}, QString::fromUtf8("a\xEF\xBF\xBD" "b"), false},
        {"zero byte inside", "SELECT CAST(x'610062' AS TEXT)", {}, QString("a") + QChar(0) + "b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fields = streamFirstColumn(c.sql, c.params);
        ASSERT_EQ(fields.size(), 1u);
        const StreamedField& f = fields[0];
        EXPECT_EQ(f.null, c.null);
        EXPECT_EQ(f.text, c.text);
        // The expected bytes are the encoded form of the expected text, not the stored bytes: for
        // x'61FF62' they are 61 EF BF BD 62.
        EXPECT_EQ(f.utf8, c.text.toUtf8());
        const auto rs = DB().OpenRecordset(c.sql, c.params);
        EXPECT_EQ(f.text, rs.Field(0).toString());
        // QString treats null and empty as equal, so the comparison above would miss a difference
        // between them.
        EXPECT_EQ(f.text.isNull(), rs.Field(0).toString().isNull());
        EXPECT_EQ(f.number, rs.Field(0).toLongLong());
    }
    EXPECT_EQ(streamFirstColumn("SELECT 9007199254740993")[0].number, 9007199254740993LL);
    EXPECT_EQ(streamFirstColumn("SELECT '12'")[0].number, 12);
}

TEST_F(DatabaseTest, StreamedRowsComeInOrderWithTheParametersBound)
{
    DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle, NtMemo) VALUES (1, '하나', 'x'), (2, '둘', NULL), "
                 "(3, 'three', 'z'), (4, '넷', 'w')");
    QStringList seen;
    // The range and the descending order select row 3 and then row 2. Row 2 has no memo, which
    // covers a null in the middle of a streamed result.
    DB().ForEachRow("SELECT NtNo, NtTitle, NtMemo FROM TNoteTable WHERE NtNo BETWEEN ?1 AND ?2 ORDER BY NtNo DESC",
                    {2, 3}, [&](const db::RowView& row) {
                        EXPECT_EQ(row.FieldCount(), 3);
                        seen << QString::number(row.Long(0)) + ":" + QString::fromUtf8(row.Utf8(1)) + ":" +
                                    (row.IsNull(2) ? "null" : row.Text(2));
                    });
    EXPECT_EQ(seen, QStringList({"3:three:z", QString::fromUtf8("2:둘:null")}));
    int rows = 0;
    // A query without rows is no error; the callback is simply not called.
    DB().ForEachRow("SELECT * FROM TNoteTable WHERE NtNo > ?1", {10}, [&](const db::RowView&) { ++rows; });
    EXPECT_EQ(rows, 0);
}

TEST_F(DatabaseTest, StreamedQueriesFailAsTheRecordsetDoes)
{
    const auto none = [](const db::RowView&) {};
    struct Case {
        const char* sql;
        long number;
    };
    const Case cases[] = {
        {"SELECT * FROM NoSuchTable", db::kErrTableNotFound},
        {"SELECT NoSuchField FROM TNoteTable", db::kErrItemNotFound},
        {"SELEC 1", db::kErrGeneral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Streaming and opening a recordset must report the same number for the same bad
        // statement, so callers can switch between them without changing their error handling.
        EXPECT_EQ(errorNumber([&] { DB().ForEachRow(c.sql, {}, none); }), c.number);
        EXPECT_EQ(errorNumber([&] { DB().OpenRecordset(c.sql); }), c.number);
    }

    // A statement that fails part way hands over the rows before it, then fails.
    const QString overflow = "WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 5) "
                             "SELECT CASE WHEN v < 3 THEN v ELSE abs(-9223372036854775807 - 1) END FROM n";
    // Rows 1 and 2 pass. At v = 3, abs gets -9223372036854775808, whose positive value does not
    // fit in 64 bits, and SQLite stops with an overflow error. A callback must therefore expect
    // that rows it has already handled may be followed by a failure.
    std::vector<qint64> before;
    EXPECT_EQ(errorNumber([&] {
                  DB().ForEachRow(overflow, {}, [&](const db::RowView& row) { before.push_back(row.Long(0)); });
              }),
              db::kErrGeneral);
    EXPECT_EQ(before, (std::vector<qint64>{1, 2}));

    // A field past the last one.
    EXPECT_EQ(errorNumber([&] {
                  // The single column has index 0. The error is thrown inside the callback and
                  // must come out of ForEachRow with its number intact.
                  DB().ForEachRow("SELECT 1", {}, [](const db::RowView& row) { row.Text(1); });
              }),
              db::kErrItemNotFound);
}

// Fields found by name as the Recordset finds them: any case, the first of
// two that share a name, 3265 for a name the result does not have.
TEST_F(DatabaseTest, StreamedRowsFindFieldsByNameAsTheRecordsetDoes)
{
    // Twice and twice differ only in case, so any spelling must find the first of them: index 1,
    // value 2.
    const QString sql = "SELECT 1 AS NaNo, 2 AS Twice, 3 AS twice, 4 AS JHasMemo";
    const auto rs = DB().OpenRecordset(sql);
    int rows = 0;
    DB().ForEachRow(sql, {}, [&](const db::RowView& row) {
        ++rows;
        EXPECT_EQ(row.FieldNames(), rs.FieldNames());
        for (const char* name : {"NaNo", "nano", "Twice", "TWICE", "twice", "jhasmemo"})
            EXPECT_EQ(row.Column(name), rs.Column(name)) << name;
        EXPECT_EQ(row.Long(row.Column("TWICE")), 2);
        EXPECT_EQ(errorNumber([&] { row.Column("NaTitle"); }), db::kErrItemNotFound);
    });
    // Proves that the callback ran; otherwise the checks inside it could be skipped without a
    // failure.
    EXPECT_EQ(rows, 1);
}

TEST_F(DatabaseTest, StreamedQueryStoppedByItsCallerLeavesNoStatementRunning)
{
    DB().Execute("CREATE TABLE t (x)");
    DB().Execute("INSERT INTO t VALUES (1), (2), (3)");
    const QString sql = "SELECT x FROM t";
    // Throws at the first of three rows, so the query is unfinished when the exception leaves. It
    // must reach the caller with its own type, and the statement must be released on the way out.
    EXPECT_THROW(DB().ForEachRow(sql, {}, [](const db::RowView&) { throw std::runtime_error("stop"); }),
                 std::runtime_error);
    // A statement still running would keep the table locked.
    EXPECT_NO_THROW(DB().Execute("DROP TABLE t"));
}

TEST_F(DatabaseTest, DamagedPageReadPartWayIs3049)
{
    const QString path = dir.file("damaged.gmd");
    const QString password = DataFilePassword();
    {
        // The block ends before the file is damaged, so this handle is gone by the time the raw
        // bytes are changed.
        auto file = Database::Create(path, password);
        file->Execute("CREATE TABLE t (x TEXT)");
        db::Transaction tx(*file);
        // 200 texts of 100 characters spread the table over many pages, so that good pages are
        // read before the bad one.
        for (int i = 0; i < 200; ++i)
            file->Execute("INSERT INTO t VALUES (?1)", {QString(100, QChar('a' + i % 26))});
        tx.Commit();
    }
    {
        // The last page, a leaf of the table, goes bad.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 8 * db::kCipherPageSize);
        // Goes to byte 500 of the last page. SQLCipher authenticates each page as a whole, so 16
        // changed bytes are enough to make it unreadable.
        ASSERT_TRUE(f.seek(f.size() - db::kCipherPageSize + 500));
        f.write(QByteArray(16, '\x5a'));
    }
    // Opening succeeds in spite of the damage, which shows only when the query reaches the bad
    // page.
    auto file = Database::Open(path, password, false);
    int rows = 0;
    EXPECT_EQ(errorNumber([&] { file->ForEachRow("SELECT x FROM t", {}, [&](const db::RowView&) { ++rows; }); }),
              db::kErrDamaged);
    // The stream has handed over the rows of the good pages before it fails. The recordset below
    // reports the same damage but gives no rows.
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 200);
    EXPECT_EQ(errorNumber([&] { file->OpenRecordset("SELECT x FROM t"); }), db::kErrDamaged);
}

// The check of every page, beside the data file held open exclusively as the
// program holds it: a page of zeros (which the cipher reads as an empty page
// without complaint) and a garbled page are both damage.
TEST_F(DatabaseTest, CheckOfEveryPageFindsAZeroedOrGarbledPageBesideTheOpenFile)
{
    struct Case {
        const char* name;
        dltest::Damage damage;
        Database::Pages verdict;
    };
    const Case cases[] = {{"intact", dltest::Damage::None, Database::Pages::Intact},
                          {"zeros over a page", dltest::Damage::Zeros, Database::Pages::Damaged},
                          {"a few bytes garbled", dltest::Damage::Garbled, Database::Pages::Damaged}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so damage from one cannot reach the next. The file
        // has to be closed before it is replaced and damaged, and open again for the check.
        CloseDataFile();
        QFile::remove(DataFilePath());
        copyTemplate();
        ASSERT_GT(dltest::DamageMiddlePage(DataFilePath(), DataFilePassword(), c.damage), 0);
        OpenDataFileOrThrow();
        EXPECT_EQ(CheckDataFilePages(), c.verdict);
        // A callback that returns true stops the check early. The verdict is then Unknown,
        // whatever state the pages are in, and must not be read as Intact.
        EXPECT_EQ(CheckDataFilePages([] { return true; }), Database::Pages::Unknown);
        // The open file is still held and still answers.
        EXPECT_EQ(DB().OpenRecordset("SELECT DBVer FROM DBInfoTable").Text("DBVer"), "2.1");
        EXPECT_THROW(Database::Open(DataFilePath(), DataFilePassword(), true), DlError);
    }
}

// Uses no fixture, because the point is a program folder without a data file. OpenDataFile does
// not throw here: it returns false, leaves MyDB unset and reports through one message box whose
// text starts with the error number.
TEST(OpenDataFile, MissingFileIsShownWithTheStopIcon)
{
    TempProgramDir dir;
    dl::SetAppPath(dir.path());
    MsgBoxScript boxes;
    EXPECT_FALSE(OpenDataFile());
    EXPECT_FALSE(MyDB);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("3024:")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(boxes.last().title, db::ErrorSource());
}

namespace {

// Returns only the result code; rows and error text are dropped. Callers that need to know whether
// a statement worked must compare the code with SQLITE_OK.
int exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Gives new connections other cipher defaults (those of a newer SQLCipher)
// for as long as it lives.
class OtherCipherDefaults {
public:
    OtherCipherDefaults()
    {
        sqlite3_open(":memory:", &db_);
        exec(db_, "PRAGMA cipher_default_kdf_iter = 4000");
        exec(db_, "PRAGMA cipher_default_page_size = 4096");
        exec(db_, "PRAGMA cipher_default_use_hmac = OFF");
    }
    // Closing the connection would not undo the defaults, so they are put back by hand to the
    // values the store uses. Otherwise later tests in the same process would run with the changed
    // ones.
    ~OtherCipherDefaults()
    {
        exec(db_, ("PRAGMA cipher_default_kdf_iter = " + std::to_string(db::kCipherKdfIter)).c_str());
        exec(db_, ("PRAGMA cipher_default_page_size = " + std::to_string(db::kCipherPageSize)).c_str());
        exec(db_, "PRAGMA cipher_default_use_hmac = ON");
        sqlite3_close(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

// Opens a file with the written-out cipher settings (not through the data
// store) and runs one statement; the first column of its first row, or the
// engine's error text.
QString readWithExplicitSettings(const QString& path, const QString& password, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    const QByteArray key = password.toUtf8();
    // The key comes first and the cipher settings after it, but before any statement that reads
    // the file: SQLCipher derives the key and decrypts at the first page access. The length is
    // counted in UTF-8 bytes, not characters.
    sqlite3_key(db, key.constData(), key.size());
    QString result;
    for (const char* pragma : {"PRAGMA cipher_page_size = 1024", "PRAGMA kdf_iter = 64000", "PRAGMA cipher_use_hmac = ON"})
        exec(db, pragma);
    sqlite3_stmt* stmt = nullptr;
    // Wrong settings or a wrong password surface here, at the first read. The engine's message
    // becomes the result, so a failed comparison shows the cause. Both texts are copied before the
    // statement is finalized, which would end their life.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    else
        result = "error: " + QString::fromUtf8(sqlite3_errmsg(db));
    // Finalizing comes before closing, since sqlite3_close refuses while a statement is open. A
    // null statement from a failed prepare is accepted.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

} // namespace

TEST_F(DatabaseTest, FilesKeepTheirCipherSettingsWhateverTheLibraryDefaults)
{
    const QString password = DataFilePassword();
    // The built template already uses the written-out settings.
    EXPECT_EQ(readWithExplicitSettings(templatePath(), password, "SELECT DBVer FROM DBInfoTable"), "2.1");

    // A file written with the written-out settings opens under other defaults.
    const QString made = dir.file("explicit.gmd");
    {
        // Made with direct engine calls, so the file does not depend on how the store creates one.
        // It is closed again before the store opens it.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(made.toUtf8().constData(), &raw), SQLITE_OK);
        const QByteArray key = password.toUtf8();
        sqlite3_key(raw, key.constData(), key.size());
        exec(raw, "PRAGMA cipher_page_size = 1024");
        exec(raw, "PRAGMA kdf_iter = 64000");
        exec(raw, "PRAGMA cipher_use_hmac = ON");
        ASSERT_EQ(exec(raw, "CREATE TABLE t (x TEXT); INSERT INTO t VALUES ('열림')"), SQLITE_OK);
        sqlite3_close(raw);
    }
    // Stays in force to the end of the test, so the Open, Create and ExportTo calls below all run
    // under the other defaults. The template and the file above were made before it.
    OtherCipherDefaults newer;
    {
        auto file = Database::Open(made, password, false);
        EXPECT_EQ(file->OpenRecordset("SELECT x FROM t").Text("x"), "열림");
    }

    // Files made under other defaults (new, exported) carry the same settings.
    const QString created = dir.file("created.gmd");
    {
        auto file = Database::Create(created, password);
        file->Execute("CREATE TABLE t (x TEXT)");
        file->Execute("INSERT INTO t VALUES ('새 파일')");
    }
    const QString exported = dir.file("exported.gmd");
    DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, '메모')");
    // The source was opened before the defaults changed, but the target is made after, so the
    // export has to give it the settings explicitly.
    DB().ExportTo(exported, password);
    // The reader insists on 1024-byte pages, 64000 iterations and HMAC. A file that had taken the
    // changed defaults would give an "error: " text here instead of its row.
    EXPECT_EQ(readWithExplicitSettings(created, password, "SELECT x FROM t"), "새 파일");
    EXPECT_EQ(readWithExplicitSettings(exported, password, "SELECT NtTitle FROM TNoteTable"), "메모");
}
