#pragma once

#include "DlError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dl::db {

// Error numbers the program tests or shows.
enum DbErrorNo : long {
    kErrGeneral = 3000,
    kErrNoCurrentRecord = 3021,
    kErrDuplicateKey = 3022,
    kErrFileNotFound = 3024,
    kErrNotDataFileOrPassword = 3031,
    kErrFileInUse = 3045,
    kErrDamaged = 3049,
    kErrTableNotFound = 3078,
    kErrRecordDeleted = 3167,
    kErrItemNotFound = 3265,
    kErrObjectClosed = 3420,
};

QString ErrorSource();

// The cipher settings of every data file, template and backup: those of
// SQLCipher 3 (AES-256-CBC, 1024-byte pages, PBKDF2-HMAC-SHA1 with 64000
// iterations, an HMAC-SHA1 on every page). They are set on every open, create
// and attach, so a newer SQLCipher with other defaults still reads the files.
inline constexpr int kCipherPageSize = 1024;
inline constexpr int kCipherKdfIter = 64000;
// They are set on a keyed connection's own file, or as the library's
// defaults for the files attached (and connections opened) afterwards.
enum class CipherScope { Connection, Defaults };

class Database;

// The rows of one query, read at once. Moving, reading fields by name
// (case-insensitive, Null as an invalid QVariant) and counting rows.
class Recordset {
public:
    Recordset() = default;

    bool Eof() const { return pos_ >= rows_.size(); }
    bool Bof() const { return rows_.empty(); }
    void MoveFirst() { pos_ = 0; }
    void MoveNext()
    {
        if (pos_ < rows_.size())
            ++pos_;
    }
    void MoveLast() { pos_ = rows_.empty() ? 0 : rows_.size() - 1; }
    long RecordCount() const { return static_cast<long>(rows_.size()); }

    // The current row's field; throws 3021 at the end, 3265 for an unknown field.
    const QVariant& Field(const QString& name) const;
    const QVariant& Field(int index) const;
    QString Text(const QString& name) const;  // Null gives ""
    qint64 Long(const QString& name) const;   // Null gives 0
    bool IsNull(const QString& name) const { return Field(name).isNull(); }
    // The same by column number, for loops over many rows: Column finds a
    // field's number once (3265 for an unknown field).
    int Column(const QString& name) const { return columnIndex(name); }
    QString Text(int index) const;
    qint64 Long(int index) const;
    bool IsNull(int index) const { return Field(index).isNull(); }

    int FieldCount() const { return static_cast<int>(names_.size()); }
    const QStringList& FieldNames() const { return names_; }
    void Close() { rows_.clear(); pos_ = 0; }

private:
    friend class Database;
    int columnIndex(const QString& name) const;
    QStringList names_;
    QHash<QString, int> exact_;  // name as the query spelt it -> column
    QHash<QString, int> index_;  // lower-case name -> column
    std::vector<std::vector<QVariant>> rows_;
    std::size_t pos_ = 0;
};

// The current row of a query read by Database::ForEachRow, valid only during
// the call it is given to. Fields by column number (3265 for an unknown one),
// each read as Recordset::Field(index) would give it.
class RowView {
public:
    int FieldCount() const { return cols_; }
    bool IsNull(int index) const;
    QString Text(int index) const;  // Field(index).toString(): Null gives ""
    qint64 Long(int index) const;   // Field(index).toLongLong(): Null gives 0
    // Text(index).toUtf8(), read in place where the engine's text already is
    // those bytes. Valid until the next Utf8 call or the end of the call.
    QByteArrayView Utf8(int index) const;
    // The field as the engine's LIKE and its other text functions read it:
    // the engine's text of the value (a number as the engine writes it, a
    // blob's bytes taken as text), up to its first zero byte; empty for Null.
    // Valid until the end of the call.
    QByteArrayView LikeText(int index) const;
    // The result's field names, and a field's number by its name
    // (case-insensitive; 3265 for an unknown field), as the Recordset has them.
    QStringList FieldNames() const;
    int Column(const QString& name) const;

private:
    friend class Database;
    RowView(sqlite3_stmt* stmt, int cols) : stmt_(stmt), cols_(cols) {}
    int type(int index) const;
    sqlite3_stmt* stmt_;
    int cols_;
    mutable QByteArray converted_;
};

// One table opened for finding a row by its PrimaryKey and for adding and
// changing rows. Edits write by key: a row deleted meanwhile is reported, and
// nothing else is ever overwritten.
class Table {
public:
    Table(Database& db, const QString& name);

    const QString& Name() const { return name_; }
    const QString& KeyField() const { return key_; }

    // Finds the row whose key equals the value; false (NoMatch) when none.
    bool Seek(const QVariant& key);
    bool NoMatch() const { return !current_; }

    const QVariant& Field(const QString& name) const;
    QString Text(const QString& name) const;
    qint64 Long(const QString& name) const;

    void AddNew();
    void Edit();                                   // needs a current row (3021)
    void SetField(const QString& name, const QVariant& value);
    void Update();                                 // writes AddNew/Edit
    void CancelUpdate();
    void Delete();                                 // deletes the current row

private:
    enum class Mode { None, Add, Edit };
    int columnIndex(const QString& name) const;
    Database& db_;
    QString name_;
    QString key_;
    QStringList columns_;
    QHash<QString, int> index_;
    std::vector<QVariant> row_;
    std::vector<bool> changed_;
    QVariant currentKey_;
    bool current_ = false;
    Mode mode_ = Mode::None;
};

// The open data file. Opened exclusively: while it is open no other process
// (or connection) can open it.
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file with the password; throws DlError.
    static std::unique_ptr<Database> Open(const QString& path, const QString& password, bool exclusive = true);
    // Makes a new, empty file protected by the password; throws if it exists.
    static std::unique_ptr<Database> Create(const QString& path, const QString& password);
    // Opens an existing file for reading only, taking no lock and heeding
    // none, so that it can be read beside the connection that holds it
    // exclusively (a check of its pages). What it reads while that connection
    // writes may be torn: the caller judges the result. Throws DlError.
    static std::unique_ptr<Database> OpenUnlocked(const QString& path, const QString& password);

    Recordset OpenRecordset(const QString& sql, const QVariantList& params = {});
    // Runs a query and hands each row to `each` as it is read, without
    // keeping it; fails as OpenRecordset does (after the rows read so far).
    void ForEachRow(const QString& sql, const QVariantList& params, const std::function<void(const RowView&)>& each);
    // Runs a statement that returns no rows; returns the number of rows changed.
    long Execute(const QString& sql, const QVariantList& params = {});
    Table OpenTable(const QString& name) { return Table(*this, name); }

    bool TableExists(const QString& name);
    // Reads every page once and checks the file's structure; throws 3049
    // when a page is damaged (or cannot be decrypted).
    void CheckIntact();
    // 3049: the file is damaged (a page that cannot be read or decrypted).
    DlError DamagedError() const;
    // What a check of every page found: Damaged, a page is damaged or cannot
    // be decrypted; Unknown, the check did not run to its end (`stop` gave
    // true, or another failure such as a read error).
    enum class Pages { Intact, Damaged, Unknown };
    // Reads every page once and checks the file's structure, without
    // throwing; `stop`, asked now and then, ends the check early.
    Pages CheckPages(const std::function<bool()>& stop = {});
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool InTransaction() const { return transDepth_ > 0; }

    // Attaches another file under the password, with the program's cipher settings.
    void Attach(const QString& path, const QString& alias, const QString& password);

    // Writes a copy of the whole database into a new file with the same password.
    void ExportTo(const QString& path, const QString& password);

    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const QString& Path() const { return path_; }

    // Runs an engine call and turns a failure into a DlError.
    void check(int rc, const QString& context = QString()) const;

    // Grows with every row this connection writes and every statement run
    // through Execute (a rollback, a change of the layout): what was read
    // while it stays the same is still what the file holds. Serial() tells
    // one opened file from the next.
    qint64 ChangeCount() const;
    quint64 Serial() const { return serial_; }

private:
    friend class Table;
    Database() = default;
    static std::unique_ptr<Database> openFile(const QString& path, const QByteArray& name, int flags,
                                              const QString& password);
    sqlite3_stmt* prepare(const QString& sql);
    void release(sqlite3_stmt* stmt);
    void bind(sqlite3_stmt* stmt, const QVariantList& params);
    void pinCipher(CipherScope scope);
    [[noreturn]] void fail(int rc, const QString& context = QString()) const;

    static quint64 nextSerial();

    sqlite3* db_ = nullptr;
    QString path_;
    int transDepth_ = 0;
    qint64 executed_ = 0;
    quint64 serial_ = nextSerial();
    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        bool busy = false;
    };
    QHash<QString, Cached> cache_;
};

// Begins a transaction and rolls it back unless Commit() was called.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.BeginTrans(); }
    ~Transaction()
    {
        if (!done_) {
            try {
                db_.Rollback();
            } catch (...) {
            }
        }
    }
    void Commit()
    {
        db_.CommitTrans();
        done_ = true;
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool done_ = false;
};

} // namespace dl::db
