/*
 * Wraps an SQLCipher connection and turns its result codes into DlError exceptions with the
 * program's own numbers. A statement goes through prepare, which caches by SQL text, then bind,
 * the stepping and release; OpenRecordset copies the rows into memory, ForEachRow lends them to a
 * callback, and Execute drops them and returns a change count. The key must be set before the
 * cipher settings, and both before the first read. Transactions nest through a depth counter and
 * savepoints. Table adds an editable current record: Seek and Edit, or AddNew, come before
 * SetField and Update, which writes the marked fields and reads the row again.
 */
#include "Database.h"

#include "PrivateFile.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QUrl>

#include <atomic>

namespace dl::db {
namespace {

// Names cannot be bound as parameters, so they go into the SQL text in double quotes with inner
// quotes doubled: a"b becomes "a""b".
QString quoteIdent(const QString& name)
{
    QString q = name;
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

QVariant columnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        // The byte count is asked after the text call, so it is the length of the UTF-8 form, and
        // text holding a zero byte is kept whole.
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, i)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt, i)));
    }
    default: return QVariant();
    }
}

DlError makeError(long number, const QString& text)
{
    return DlError(number, text, ErrorSource());
}

// The major version of the linked SQLCipher ("3.4.1", "4.5.6 community", ...).
int cipherMajorVersion(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    int major = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        major = text ? QString::fromUtf8(text).section('.', 0, 0).toInt() : 0;
    }
    sqlite3_finalize(stmt);
    return major;
}

// The statements that pin the program's cipher settings.
QStringList CipherSettings(sqlite3* db, CipherScope scope)
{
    // An attached file takes the library's defaults for new connections, and
    // it is read as soon as it is attached: for it the defaults are set first.
    const QString kind = scope == CipherScope::Defaults ? QStringLiteral("cipher_default_") : QStringLiteral("cipher_");
    // SQLCipher 4 and later know the whole set by the major version it came from.
    if (cipherMajorVersion(db) >= 4)
        return {QStringLiteral("PRAGMA %1compatibility = 3").arg(kind)};
    return {QStringLiteral("PRAGMA %1page_size = %2").arg(kind).arg(kCipherPageSize),
            scope == CipherScope::Defaults ? QStringLiteral("PRAGMA cipher_default_kdf_iter = %1").arg(kCipherKdfIter)
                                           : QStringLiteral("PRAGMA kdf_iter = %1").arg(kCipherKdfIter),
            QStringLiteral("PRAGMA %1use_hmac = ON").arg(kind)};
}

} // namespace

QString ErrorSource()
{
    return QStringLiteral("Dayloom.DataStore");
}

// ---- Recordset ------------------------------------------------------------

int Recordset::columnIndex(const QString& name) const
{
    // The exact spelling wins over the caseless one: with columns "No" and "NO", "NO" finds the
    // second, while "no" falls back to the first.
    const auto hit = exact_.constFind(name);
    if (hit != exact_.constEnd())
        return hit.value();
    const auto it = index_.constFind(name.toLower());
    if (it == index_.constEnd())
        throw makeError(kErrItemNotFound, QStringLiteral("이 컬렉션에 '%1' 항목이 없습니다.").arg(name));
    return it.value();
}

// The reference points into rows_, so it must not outlive this recordset.
const QVariant& Recordset::Field(int index) const
{
    if (Eof())
        throw makeError(kErrNoCurrentRecord, QStringLiteral("현재 레코드가 없습니다."));
    if (index < 0 || index >= FieldCount())
        throw makeError(kErrItemNotFound, QStringLiteral("이 컬렉션에 %1번 항목이 없습니다.").arg(index));
    return rows_[pos_][static_cast<std::size_t>(index)];
}

const QVariant& Recordset::Field(const QString& name) const
{
    return Field(columnIndex(name));
}

QString Recordset::Text(const QString& name) const
{
    return Text(columnIndex(name));
}

qint64 Recordset::Long(const QString& name) const
{
    return Long(columnIndex(name));
}

QString Recordset::Text(int index) const
{
    const QVariant& v = Field(index);
    return v.isNull() ? QString() : v.toString();
}

qint64 Recordset::Long(int index) const
{
    const QVariant& v = Field(index);
    return v.isNull() ? 0 : v.toLongLong();
}

// ---- RowView --------------------------------------------------------------

int RowView::type(int index) const
{
    if (index < 0 || index >= cols_)
        throw makeError(kErrItemNotFound, QStringLiteral("이 컬렉션에 %1번 항목이 없습니다.").arg(index));
    return sqlite3_column_type(stmt_, index);
}

bool RowView::IsNull(int index) const
{
    return type(index) == SQLITE_NULL;
}

QString RowView::Text(int index) const
{
    if (type(index) != SQLITE_TEXT)
        return columnValue(stmt_, index).toString();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, index));
}

qint64 RowView::Long(int index) const
{
    if (type(index) == SQLITE_INTEGER)
        return sqlite3_column_int64(stmt_, index);
    return columnValue(stmt_, index).toLongLong();
}

QStringList RowView::FieldNames() const
{
    QStringList names;
    for (int i = 0; i < cols_; ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt_, i));
    return names;
}

int RowView::Column(const QString& name) const
{
    const QStringList names = FieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return i;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw makeError(kErrItemNotFound, QStringLiteral("이 컬렉션에 '%1' 항목이 없습니다.").arg(name));
}

// The view borrows memory: the statement's own, which lasts until the next step, or converted_,
// which the next converted read overwrites. An integer 12 takes the second way and gives "12".
QByteArrayView RowView::Utf8(int index) const
{
    if (type(index) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        const QByteArrayView bytes(text, sqlite3_column_bytes(stmt_, index));
        // Reading text as a QString drops a leading byte order mark and
        // replaces bytes that are no UTF-8; other text comes back unchanged.
        if (bytes.isValidUtf8() && !bytes.startsWith("\xEF\xBB\xBF"))
            return bytes;
    }
    converted_ = Text(index).toUtf8();
    return converted_;
}

QByteArrayView RowView::LikeText(int index) const
{
    type(index);  // an unknown column is an error
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    // The length stops at the first zero byte: text "ab", zero, "cd" gives "ab", where Utf8
    // returns all five bytes. NULL gives an empty view.
    return text ? QByteArrayView(text, qstrlen(text)) : QByteArrayView();
}

// ---- Database -------------------------------------------------------------

Database::~Database()
{
    Close();
}

[[noreturn]] void Database::fail(int rc, const QString& context) const
{
    const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
    // Extended codes keep the primary one in the low byte: 2067, a unique constraint, & 0xFF is
    // 19, SQLITE_CONSTRAINT.
    const int primary = rc & 0xFF;
    // SQLite reports a missing table or column under its general error code, so these two are told
    // apart by message text: "no such table: Foo" yields "Foo".
    if (msg.startsWith(QLatin1String("no such table"))) {
        const QString table = msg.section(':', 1).trimmed();
        throw makeError(kErrTableNotFound,
                        QStringLiteral("입력 테이블 또는 쿼리 '%1'을(를) 찾을 수 없습니다.").arg(table));
    }
    if (msg.startsWith(QLatin1String("no such column")))
        throw makeError(kErrItemNotFound, QStringLiteral("필드를 찾을 수 없습니다: %1").arg(msg.section(':', 1).trimmed()));
    switch (primary) {
    case SQLITE_CONSTRAINT:
        if (msg.contains(QLatin1String("UNIQUE")))
            throw makeError(kErrDuplicateKey,
                            QStringLiteral("인덱스나 기본 키에 중복된 값이 생기므로 변경할 수 없습니다."));
        break;
    case SQLITE_CORRUPT:
        throw DamagedError();
    case SQLITE_NOTADB:
        throw makeError(kErrNotDataFileOrPassword,
                        QStringLiteral("데이터 파일이 아니거나 데이터 파일의 암호가 맞지 않습니다."));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw makeError(kErrFileInUse, QStringLiteral("다른 사용자나 프로그램이 사용 중인 파일입니다."));
    case SQLITE_CANTOPEN:
        throw makeError(kErrFileNotFound, QStringLiteral("파일을 열 수 없습니다: %1").arg(context.isEmpty() ? path_ : context));
    default: break;
    }
    throw makeError(kErrGeneral, context.isEmpty() ? msg : context + ": " + msg);
}

void Database::check(int rc, const QString& context) const
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(rc, context);
}

// path serves the checks and messages, name is what the engine opens: the same path, or a URI from
// OpenUnlocked. If a step throws, the unique_ptr closes the connection.
std::unique_ptr<Database> Database::openFile(const QString& path, const QByteArray& name, int flags,
                                             const QString& password)
{
    std::unique_ptr<Database> db(new Database());
    db->path_ = path;
    if (!QFileInfo(path).isFile())
        throw makeError(kErrFileNotFound, QStringLiteral("'%1' 파일을 찾을 수 없습니다.").arg(path));
    const int rc = sqlite3_open_v2(name.constData(), &db->db_, flags, nullptr);
    if (rc != SQLITE_OK)
        db->fail(rc, path);
    const QByteArray key = password.toUtf8();
    if (!key.isEmpty()) {
        // The key comes before the cipher settings and the first read, since it sets up the codec
        // both use. An empty password skips this and opens the file as unencrypted.
        db->check(sqlite3_key(db->db_, key.constData(), key.size()));
        db->pinCipher(CipherScope::Connection);
    }
    // No waiting for locks: a file in use fails at once with kErrFileInUse.
    sqlite3_busy_timeout(db->db_, 0);
    // Reading the schema proves the password (a wrong one reads as "not a database").
    db->OpenRecordset(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return db;
}

std::unique_ptr<Database> Database::Open(const QString& path, const QString& password, bool exclusive)
{
    auto db = openFile(path, path.toUtf8(), SQLITE_OPEN_READWRITE, password);
    // Pages are decrypted as they are read: keep the whole working set in memory.
    db->Execute(QStringLiteral("PRAGMA cache_size=-65536"));
    if (exclusive) {
        // The mode by itself takes no lock; it only keeps those taken later, hence the empty
        // transaction. Another program holding the file makes BEGIN fail, and the open with it.
        db->Execute(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        // Taking the write lock once keeps it until the file is closed.
        db->Execute(QStringLiteral("BEGIN EXCLUSIVE"));
        db->Execute(QStringLiteral("COMMIT"));
    }
    return db;
}

// QUrl percent-encodes the path, so a "#" or "?" in a file name does not end it early: "a#1"
// becomes "a%231". As nothing is locked, the file must not change while it is open here.
std::unique_ptr<Database> Database::OpenUnlocked(const QString& path, const QString& password)
{
    // "immutable": the engine neither locks the file nor looks for a journal
    // to roll back; it only reads.
    const QByteArray uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded(QUrl::FullyEncoded) + "?immutable=1";
    return openFile(path, uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, password);
}

std::unique_ptr<Database> Database::Create(const QString& path, const QString& password)
{
    if (QFileInfo::exists(path))
        throw makeError(kErrGeneral, QStringLiteral("'%1' 파일이 이미 있습니다.").arg(path));
    // Data files hold private data: made readable by their owner only (the
    // engine gives its journal the same mode).
    if (!CreatePrivateFile(path))
        throw makeError(kErrFileNotFound, QStringLiteral("파일을 열 수 없습니다: %1").arg(path));
    std::unique_ptr<Database> db(new Database());
    db->path_ = path;
    const QByteArray p = path.toUtf8();
    const int rc = sqlite3_open_v2(p.constData(), &db->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        db->fail(rc, path);
    const QByteArray key = password.toUtf8();
    db->check(sqlite3_key(db->db_, key.constData(), key.size()));
    db->pinCipher(CipherScope::Connection);
    db->Execute(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    return db;
}

void Database::pinCipher(CipherScope scope)
{
    for (const QString& pragma : CipherSettings(db_, scope))
        Execute(pragma);
}

void Database::Attach(const QString& path, const QString& alias, const QString& password)
{
    pinCipher(CipherScope::Defaults);
    Execute(QStringLiteral("ATTACH DATABASE ?1 AS %1 KEY ?2").arg(quoteIdent(alias)), {path, password});
}

// Cached statements are finalized first, as they hold on to the connection. Closing rolls back an
// open transaction, hence the depth of 0. A second call does nothing, so the destructor may follow
// an explicit Close.
void Database::Close()
{
    if (!db_)
        return;
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
        sqlite3_finalize(it.value().stmt);
    cache_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    transDepth_ = 0;
}

// Each statement handed out must go back through release exactly once; bind does that itself when
// it fails.
sqlite3_stmt* Database::prepare(const QString& sql)
{
    if (!db_)
        throw makeError(kErrObjectClosed, QStringLiteral("데이터 파일이 열려 있지 않습니다."));
    auto it = cache_.find(sql);
    // A busy entry means the same SQL is running further up, for example a ForEachRow callback
    // that repeats the query; it then gets a statement of its own.
    if (it != cache_.end() && !it.value().busy) {
        it.value().busy = true;
        return it.value().stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db_, text.constData(), text.size(), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail(rc);
    }
    // Past 256 entries, or next to a busy twin, the statement stays outside the cache and release
    // finalizes it. Nothing is evicted.
    if (it == cache_.end() && cache_.size() < 256) {
        cache_.insert(sql, Cached{stmt, true});
    }
    return stmt;
}

// Reset ends the statement's hold on the database, and clearing frees its bound values. The cache
// is searched by pointer; a statement not found there is finalized.
void Database::release(sqlite3_stmt* stmt)
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        if (it.value().stmt == stmt) {
            it.value().busy = false;
            return;
        }
    }
    sqlite3_finalize(stmt);
}

void Database::bind(sqlite3_stmt* stmt, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        const int n = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, n);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::ULong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(stmt, n, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, n, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, as b is gone at the end of this
                // block while the statement runs later.
                rc = sqlite3_bind_blob(stmt, n, b.constData(), b.size(), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, n, t.constData(), t.size(), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            release(stmt);
            fail(rc);
        }
    }
}

// The rows are copied before release, so the result stays usable after other statements run. If a
// step fails midway, the rows read so far are dropped.
Recordset Database::OpenRecordset(const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* stmt = prepare(sql);
    bind(stmt, params);
    Recordset rs;
    const int cols = sqlite3_column_count(stmt);
    for (int i = 0; i < cols; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        rs.names_ << name;
        // With duplicate names the first column wins: for SELECT a.No, b.No, Field("No") reads
        // column 0, and the second is reached by index 1.
        if (!rs.exact_.contains(name))
            rs.exact_.insert(name, i);
        const QString lower = name.toLower();
        if (!rs.index_.contains(lower))
            rs.index_.insert(lower, i);
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<QVariant> row;
        row.reserve(static_cast<std::size_t>(cols));
        for (int i = 0; i < cols; ++i)
            row.push_back(columnValue(stmt, i));
        rs.rows_.push_back(std::move(row));
    }
    release(stmt);
    if (rc != SQLITE_DONE)
        fail(rc);
    return rs;
}

// The same RowView serves each row and reads the statement's current position, so views taken from
// it end with the callback, which may itself run SQL on this database.
void Database::ForEachRow(const QString& sql, const QVariantList& params,
                          const std::function<void(const RowView&)>& each)
{
    sqlite3_stmt* stmt = prepare(sql);
    bind(stmt, params);
    const RowView row(stmt, sqlite3_column_count(stmt));
    int rc;
    try {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            each(row);
    } catch (...) {
        release(stmt);
        throw;
    }
    release(stmt);
    if (rc != SQLITE_DONE)
        fail(rc);
}

quint64 Database::nextSerial()
{
    // Files are also opened in a worker thread (the check of every page).
    static std::atomic<quint64> serial = 0;
    return ++serial;
}

qint64 Database::ChangeCount() const
{
    // A figure to compare with an earlier one, not a row count: without triggers, one Execute that
    // updates 3 rows adds 1 + 3 = 4. Failed calls count too, since Execute adds before it
    // prepares.
    return executed_ + (db_ ? sqlite3_total_changes(db_) : 0);
}

long Database::Execute(const QString& sql, const QVariantList& params)
{
    ++executed_;
    sqlite3_stmt* stmt = prepare(sql);
    bind(stmt, params);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    release(stmt);
    if (rc != SQLITE_DONE)
        fail(rc);
    return sqlite3_changes(db_);
}

bool Database::TableExists(const QString& name)
{
    const Recordset rs = OpenRecordset(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"), {name});
    return rs.RecordCount() > 0;
}

void Database::BeginTrans()
{
    // The outermost level asks for the write lock at once, so a conflict shows here and not
    // halfway through the work. Three calls run BEGIN IMMEDIATE, SAVEPOINT sp1 and SAVEPOINT sp2.
    // A failed start leaves the depth unchanged.
    if (transDepth_ == 0)
        Execute(QStringLiteral("BEGIN IMMEDIATE"));
    else
        Execute(QStringLiteral("SAVEPOINT sp%1").arg(transDepth_));
    ++transDepth_;
}

void Database::CommitTrans()
{
    if (transDepth_ <= 0)
        return;
    // The depth is lowered first to give the number the matching BeginTrans used: from 2 it
    // becomes 1 and sp1 is released. Inner work becomes permanent only with the outermost COMMIT.
    --transDepth_;
    if (transDepth_ == 0)
        Execute(QStringLiteral("COMMIT"));
    else
        Execute(QStringLiteral("RELEASE sp%1").arg(transDepth_));
}

void Database::Rollback()
{
    if (transDepth_ <= 0)
        return;
    --transDepth_;
    if (transDepth_ == 0) {
        Execute(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint on the stack; RELEASE then
        // removes it, so the number can be used again and the outer level goes on.
        Execute(QStringLiteral("ROLLBACK TO sp%1").arg(transDepth_));
        Execute(QStringLiteral("RELEASE sp%1").arg(transDepth_));
    }
}

DlError Database::DamagedError() const
{
    return makeError(kErrDamaged, QStringLiteral("'%1' 파일이 손상되어 읽을 수 없습니다.").arg(path_));
}

Database::Pages Database::CheckPages(const std::function<bool()>& stop)
{
    if (!db_)
        return Pages::Unknown;
    const auto asked = [](void* arg) -> int { return (*static_cast<const std::function<bool()>*>(arg))() ? 1 : 0; };
    // SQLite calls asked about every 1000 virtual machine steps; a true from stop interrupts the
    // check. The handler holds a mere pointer to stop, so it is removed before returning.
    if (stop)
        sqlite3_progress_handler(db_, 1000, asked, const_cast<std::function<bool()>*>(&stop));
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
    QByteArray verdict;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            verdict = text ? QByteArray(text) : QByteArray();
        }
    }
    sqlite3_finalize(stmt);
    if (stop)
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    if (rc == SQLITE_ROW)
        return verdict == "ok" ? Pages::Intact : Pages::Damaged;
    switch (rc & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Pages::Damaged;
    default: return Pages::Unknown;
    }
}

// Stricter than CheckPages: every DlError from the query is reported as damage, whatever its
// number, and so is an answer other than "ok".
void Database::CheckIntact()
{
    const auto damaged = [this] { return DamagedError(); };
    QString verdict;
    try {
        const Recordset rs = OpenRecordset(QStringLiteral("PRAGMA quick_check(1)"));
        verdict = rs.Eof() ? QString() : rs.Field(0).toString();
    } catch (const DlError&) {
        throw damaged();
    }
    if (verdict != QLatin1String("ok"))
        throw damaged();
}

void Database::ExportTo(const QString& path, const QString& password)
{
    if (QFileInfo::exists(path))
        throw makeError(kErrGeneral, QStringLiteral("'%1' 파일이 이미 있습니다.").arg(path));
    // The data file is open without the right to create files, so the copy is
    // made empty first and then attached.
    Create(path, password)->Close();
    Attach(path, QStringLiteral("dlexport"), password);
    try {
        OpenRecordset(QStringLiteral("SELECT sqlcipher_export('dlexport')"));
        const qint64 version = OpenRecordset(QStringLiteral("PRAGMA user_version")).Field(0).toLongLong();
        Execute(QStringLiteral("PRAGMA dlexport.user_version=%1").arg(version));
    } catch (...) {
        // Detaching frees the alias for a later export. A failure of DETACH is swallowed so that
        // the first error is the one rethrown.
        try {
            Execute(QStringLiteral("DETACH DATABASE dlexport"));
        } catch (...) {
        }
        throw;
    }
    Execute(QStringLiteral("DETACH DATABASE dlexport"));
}

// ---- Table ----------------------------------------------------------------

Table::Table(Database& db, const QString& name) : db_(db), name_(name)
{
    if (!db_.TableExists(name))
        throw makeError(kErrTableNotFound, QStringLiteral("입력 테이블 또는 쿼리 '%1'을(를) 찾을 수 없습니다.").arg(name));
    const Recordset cols = db_.OpenRecordset(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdent(name)));
    for (Recordset rs = cols; !rs.Eof(); rs.MoveNext()) {
        const QString col = rs.Text(QStringLiteral("name"));
        index_.insert(col.toLower(), static_cast<int>(columns_.size()));
        columns_ << col;
    }
    const Recordset keyInfo =
        db_.OpenRecordset(QStringLiteral("PRAGMA index_info(%1)").arg(quoteIdent("PrimaryKey_" + name)));
    // For table Foo the key is the first field of index PrimaryKey_Foo, or else the first column.
    // Seek, Update and Delete address rows by this one field, so its values have to be unique.
    key_ = keyInfo.RecordCount() > 0 ? keyInfo.Text(QStringLiteral("name")) : columns_.value(0);
    row_.assign(static_cast<std::size_t>(columns_.size()), QVariant());
    changed_.assign(static_cast<std::size_t>(columns_.size()), false);
}

int Table::columnIndex(const QString& name) const
{
    const auto it = index_.constFind(name.toLower());
    if (it == index_.constEnd())
        throw makeError(kErrItemNotFound, QStringLiteral("이 컬렉션에 '%1' 항목이 없습니다.").arg(name));
    return it.value();
}

bool Table::Seek(const QVariant& key)
{
    // A pending edit is dropped before the search. CancelUpdate clears mode_ before it calls Seek,
    // so the two do not call each other endlessly.
    CancelUpdate();
    const Recordset rs = db_.OpenRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1").arg(quoteIdent(name_), quoteIdent(key_)), {key});
    current_ = rs.RecordCount() > 0;
    if (current_) {
        for (int i = 0; i < columns_.size(); ++i)
            row_[static_cast<std::size_t>(i)] = rs.Field(columns_[i]);
        // Kept apart from row_, so that an edit which changes the key field still finds the stored
        // row by its old key.
        currentKey_ = row_[static_cast<std::size_t>(columnIndex(key_))];
    } else {
        std::fill(row_.begin(), row_.end(), QVariant());
        currentKey_ = QVariant();
    }
    return current_;
}

const QVariant& Table::Field(const QString& name) const
{
    const int i = columnIndex(name);
    if (!current_ && mode_ != Mode::Add)
        throw makeError(kErrNoCurrentRecord, QStringLiteral("현재 레코드가 없습니다."));
    return row_[static_cast<std::size_t>(i)];
}

QString Table::Text(const QString& name) const
{
    const QVariant& v = Field(name);
    return v.isNull() ? QString() : v.toString();
}

qint64 Table::Long(const QString& name) const
{
    const QVariant& v = Field(name);
    return v.isNull() ? 0 : v.toLongLong();
}

void Table::AddNew()
{
    // current_ and currentKey_ stay as they are, so CancelUpdate can return to the record that was
    // current before.
    mode_ = Mode::Add;
    std::fill(row_.begin(), row_.end(), QVariant());
    std::fill(changed_.begin(), changed_.end(), false);
}

void Table::Edit()
{
    if (!current_)
        throw makeError(kErrNoCurrentRecord, QStringLiteral("현재 레코드가 없습니다."));
    mode_ = Mode::Edit;
    std::fill(changed_.begin(), changed_.end(), false);
}

void Table::SetField(const QString& name, const QVariant& value)
{
    const int i = columnIndex(name);
    if (mode_ == Mode::None)
        throw makeError(kErrGeneral, QStringLiteral("AddNew나 Edit 없이 '%1' 값을 바꿀 수 없습니다.").arg(name));
    row_[static_cast<std::size_t>(i)] = value;
    changed_[static_cast<std::size_t>(i)] = true;
}

void Table::Update()
{
    // Only marked fields take part, so on an insert the others get the defaults of their columns.
    QStringList cols;
    QVariantList values;
    for (int i = 0; i < columns_.size(); ++i) {
        if (changed_[static_cast<std::size_t>(i)]) {
            cols << quoteIdent(columns_[i]);
            values << row_[static_cast<std::size_t>(i)];
        }
    }
    if (mode_ == Mode::Add) {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?%1").arg(i + 1);
        const QString sql = cols.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(name_))
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(quoteIdent(name_), cols.join(','), marks.join(','));
        // If this throws, mode_ is still Add and the values remain, so the caller may correct them
        // and call Update again.
        db_.Execute(sql, values);
        mode_ = Mode::None;
        const QVariant key = row_[static_cast<std::size_t>(columnIndex(key_))];
        // Reading the row back brings in the column defaults. If the key was not set, it is null
        // here and matches no row, so no record is current afterwards.
        Seek(key);
        return;
    }
    if (mode_ != Mode::Edit)
        throw makeError(kErrGeneral, QStringLiteral("AddNew나 Edit 없이 Update를 호출했습니다."));
    if (!cols.isEmpty()) {
        QStringList sets;
        for (int i = 0; i < cols.size(); ++i)
            sets << QStringLiteral("%1 = ?%2").arg(cols[i]).arg(i + 1);
        // The old key follows the new values: with two fields set, they are ?1 and ?2 and the key
        // is ?3.
        values << currentKey_;
        const long changed = db_.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
                                             .arg(quoteIdent(name_), sets.join(','), quoteIdent(key_))
                                             .arg(values.size()),
                                         values);
        // SQLite counts a matched row even if its values stay the same, so 0 means the row is
        // gone.
        if (changed == 0) {
            mode_ = Mode::None;
            current_ = false;
            throw makeError(kErrRecordDeleted, QStringLiteral("레코드가 삭제되었습니다."));
        }
    }
    // mode_ has to be None before Seek: the key is passed as a reference into row_, and
    // CancelUpdate would otherwise reload the old row over it.
    mode_ = Mode::None;
    Seek(row_[static_cast<std::size_t>(columnIndex(key_))]);
}

void Table::CancelUpdate()
{
    if (mode_ == Mode::None)
        return;
    mode_ = Mode::None;
    if (current_)
        Seek(currentKey_);
}

void Table::Delete()
{
    if (!current_)
        throw makeError(kErrNoCurrentRecord, QStringLiteral("현재 레코드가 없습니다."));
    // No count is checked, so a row already gone passes without error. Afterwards fields can be
    // read again only after a Seek or AddNew.
    db_.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?1").arg(quoteIdent(name_), quoteIdent(key_)), {currentKey_});
    current_ = false;
}

} // namespace dl::db
