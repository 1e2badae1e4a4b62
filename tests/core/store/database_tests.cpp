#include "StoreFixture.h"

#include "AppPath.h"
#include "DataFile.h"
#include "MsgBox.h"
#include "SharedState.h"
#include "db/Database.h"

#include <QFile>

#include <sqlite3.h>

#include <string>

using namespace dl;
using dl::db::Database;

namespace {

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
    EXPECT_TRUE(rs.IsNull("IbMemo"));
    EXPECT_EQ(rs.Text("IbMemo"), "");
    EXPECT_EQ(rs.Long("IbPrivateChk"), 0);  // flags start at 0
    EXPECT_EQ(errorNumber([&] { rs.Field("NoSuchField"); }), db::kErrItemNotFound);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(errorNumber([&] { rs.Field("IbNo"); }), db::kErrNoCurrentRecord);
}

TEST_F(DatabaseTest, UserTextTravelsOnlyAsParameters)
{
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
    t.Update();
    EXPECT_EQ(t.Long("PrjColor"), -1);  // coloured by status unless set

    EXPECT_FALSE(t.Seek(8));
    EXPECT_TRUE(t.NoMatch());
    EXPECT_EQ(errorNumber([&] { t.Edit(); }), db::kErrNoCurrentRecord);

    ASSERT_TRUE(t.Seek(7));
    t.Edit();
    t.SetField("PrjStatus", "완료");
    t.Update();
    const auto rs = DB().OpenRecordset("SELECT PrjStatus, PrjTitle FROM TProjectTable WHERE PrjNo = 7");
    EXPECT_EQ(rs.Text("PrjStatus"), "완료");
    EXPECT_EQ(rs.Text("PrjTitle"), "이사 준비");
}

TEST_F(DatabaseTest, DuplicateKeyIsRefused)
{
    DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, 'a')");
    EXPECT_EQ(errorNumber([] { DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, 'b')"); }),
              db::kErrDuplicateKey);
}

TEST_F(DatabaseTest, EditOfARowDeletedMeanwhileWritesNothing)
{
    DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, 'one'), (2, 'two')");
    auto t = DB().OpenTable("TNoteTable");
    ASSERT_TRUE(t.Seek(1));
    t.Edit();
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
        db::Transaction tx(DB());
        DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, 'kept?')");
    }
    EXPECT_EQ(DB().OpenRecordset("SELECT * FROM TNoteTable").RecordCount(), 0);
    {
        db::Transaction outer(DB());
        DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (1, 'outer')");
        {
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
    EXPECT_EQ(errorNumber([] { Database::Open(DataFilePath(), DataFilePassword()); }), db::kErrFileInUse);
    CloseDataFile();
    EXPECT_NO_THROW(Database::Open(DataFilePath(), DataFilePassword()));
}

TEST_F(DatabaseTest, DataFileCannotBeReadWithoutThePassword)
{
    DB().Execute("INSERT INTO TNoteTable (NtNo, NtTitle, NtMemo) VALUES (1, 'secret', 'PLAINTEXT-MARKER')");
    CloseDataFile();
    QFile f(DataFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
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
    EXPECT_EQ(errorNumber([&] { DB().ExportTo(copy, DataFilePassword()); }), db::kErrGeneral);
    auto other = Database::Open(copy, DataFilePassword());
    EXPECT_EQ(other->OpenRecordset("SELECT NtTitle FROM TNoteTable").Text("NtTitle"), "메모");
    EXPECT_EQ(other->OpenRecordset("SELECT * FROM TLookUpTable").RecordCount(),
              DB().OpenRecordset("SELECT * FROM TLookUpTable").RecordCount());
    other->Close();
    EXPECT_EQ(errorNumber([&] { Database::Open(copy, "x"); }), db::kErrNotDataFileOrPassword);
}

TEST_F(DatabaseTest, ClosedDatabaseReportsInsteadOfCrashing)
{
    CloseDataFile();
    EXPECT_EQ(errorNumber([] { DB(); }), db::kErrObjectClosed);
}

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
    sqlite3_key(db, key.constData(), key.size());
    QString result;
    for (const char* pragma : {"PRAGMA cipher_page_size = 1024", "PRAGMA kdf_iter = 64000", "PRAGMA cipher_use_hmac = ON"})
        exec(db, pragma);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    else
        result = "error: " + QString::fromUtf8(sqlite3_errmsg(db));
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
    DB().ExportTo(exported, password);
    EXPECT_EQ(readWithExplicitSettings(created, password, "SELECT x FROM t"), "새 파일");
    EXPECT_EQ(readWithExplicitSettings(exported, password, "SELECT NtTitle FROM TNoteTable"), "메모");
}
