/*
 * Hands out new record numbers and answers single-value questions about records of the open
 * database. The number getters share one MAX query and most value getters share one lookup
 * template; both turn a database error into a shown message and a fixed result, so callers see no
 * exception from them. Project title, status and private flag go through a memo first, and the
 * plain lookup runs only when the memo could not read, which is how the error gets shown.
 */
#include "Numbering.h"

#include "SharedState.h"

#include <QHash>

#include <limits>

namespace dl {
namespace {

// Error number of a value that does not fit its type.
constexpr long kErrOverflow = 6;

// Table and field names cannot be bound as SQL parameters, so they are put into the text; callers
// pass literals. The number is not reserved: with a largest number of 41 every call gives 42 until
// a record with 42 is stored.
qint32 newNumber(const char* table, const char* field)
{
    try {
        const auto rs = DB().OpenRecordset(
            QStringLiteral("SELECT MAX(%1) AS MaxNo FROM %2").arg(QLatin1String(field), QLatin1String(table)));
        const QVariant v = rs.Field(QStringLiteral("MaxNo"));
        // MAX over an empty table still returns one row, holding null, so no row count is needed.
        if (v.isNull())
            return 1;
        // Record numbers are 32-bit: the number after the largest one must
        // still be one, never a wrapped negative number.
        const qint64 next = v.toLongLong() + 1;
        // The sum is made in 64 bits so that 2147483647 + 1 can be seen as 2147483648 and refused.
        // The lower bound refuses a table whose largest number is negative: -5 would give -4. The
        // throw lands in the catch below and ends as -1.
        if (next > std::numeric_limits<qint32>::max() || next < 1)
            throw DlError(kErrOverflow, QStringLiteral("오버플로"), QLatin1String(table));
        return static_cast<qint32>(next);
    } catch (const DlError& e) {
        ReportError(e);
        return -1;
    }
}

// The statement must select one column and take the number as ?1. A missing row and a null field
// both give `none`, while `onError` lets the caller tell a failed query apart where the two values
// differ.
template <class T>
T lookup(const char* sql, qint32 no, T none, T onError)
{
    try {
        const auto rs = DB().OpenRecordset(QString::fromLatin1(sql), {no});
        if (rs.RecordCount() == 0 || rs.Field(0).isNull())
            return none;
        // The branch not taken is discarded at compile time, so the numeric cast need not compile
        // for QString.
        if constexpr (std::is_same_v<T, QString>)
            return rs.Field(0).toString();
        else
            return static_cast<T>(rs.Field(0).toLongLong());
    } catch (const DlError& e) {
        ReportError(e);
        return onError;
    }
}

// A project's title, status and private flag, read once while the data file
// is unchanged: the lists ask for them row by row, many rows share a project,
// and one query per project then serves them all. Any write (or rollback)
// drops everything read.
struct ProjectFacts {
    // Kept as variants so that null survives; each getter decides whether it means empty text or
    // 0.
    QVariant title, status, priv;
};

// Holds rows for one state of one database, known by its serial and change count. The pointer find
// returns leads into the hash, so it must be used before the next call, which may clear or regrow
// the table.
class ProjectMemo {
public:
    // The facts of the project, or nullptr when they cannot be read (the
    // caller then asks the file itself, which reports the error).
    const ProjectFacts* find(qint32 prjNo)
    {
        try {
            const db::Database& db = DB();
            // A difference in either value drops all rows, since it is not known which projects a
            // write touched.
            if (db.Serial() != serial_ || db.ChangeCount() != changes_) {
                rows_.clear();
                serial_ = db.Serial();
                changes_ = db.ChangeCount();
            }
            auto it = rows_.constFind(prjNo);
            if (it == rows_.constEnd()) {
                const auto rs = DB().OpenRecordset(
                    QStringLiteral("SELECT PrjTitle, PrjStatus, PrjPrivateChk FROM TProjectTable WHERE PrjNo = ?1"),
                    {prjNo});
                ProjectFacts f;
                // A missing project is stored too, with null facts, so asking again for the same
                // number costs no query.
                if (rs.RecordCount() > 0)
                    f = {rs.Field(0), rs.Field(1), rs.Field(2)};
                it = rows_.insert(prjNo, f);
            }
            return &*it;
        } catch (const DlError&) {
            // Nothing read before the error is served afterwards; the next call starts from an
            // empty memo.
            rows_.clear();
            serial_ = 0;
            return nullptr;
        }
    }

private:
    quint64 serial_ = 0;
    qint64 changes_ = -1;
    QHash<qint32, ProjectFacts> rows_;
};

// Built at first use and shared by the three project getters, so the first of them to ask for a
// project fills in the facts for the others.
ProjectMemo& projectMemo()
{
    static ProjectMemo memo;
    return memo;
}

QString textOrNone(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

qint32 GetNewInboxNo() { return newNumber("TInboxTable", "IbNo"); }
qint32 GetNewSMNo() { return newNumber("TSmTable", "SmNo"); }
qint32 GetNewNANo() { return newNumber("TNextActionTable", "NaNo"); }
qint32 GetNewLkNo() { return newNumber("TLookUpTable", "LkNo"); }
qint32 GetNewPrjNo() { return newNumber("TProjectTable", "PrjNo"); }
qint32 GetNewSdayNo() { return newNumber("TSpecialDayTable", "SdayNo"); }
qint32 GetNewFrNo() { return newNumber("TFReviewTable", "FrNo"); }
qint32 GetNewContNo() { return newNumber("TContactTable", "ContNo"); }
qint32 GetNewNtNo() { return newNumber("TNoteTable", "NtNo"); }
qint32 GetNewCiNo() { return newNumber("TCalInfoTable", "CiNo"); }

QString GetLkCatName(qint32 lkNo)
{
    return lookup<QString>("SELECT LkCatName FROM TLookUpTable WHERE LkNo = ?1", lkNo, QString(), QString());
}

// Needs both kind and name, as the same name can occur under several kinds ("범주없음" does). Gives 0
// when there is no such row and -1 after an error.
qint32 GetLkNo(const QString& kind, const QString& name)
{
    try {
        const auto rs = DB().OpenRecordset(
            QStringLiteral("SELECT LkNo FROM TLookUpTable WHERE LkCatID = ?1 AND LkCatName = ?2"), {kind, name});
        return rs.RecordCount() > 0 ? static_cast<qint32>(rs.Long(QStringLiteral("LkNo"))) : 0;
    } catch (const DlError& e) {
        ReportError(e);
        return -1;
    }
}

// A null pointer from the memo means a failed read, not a missing project; the lookup then repeats
// the query, and gives "-1" if it fails again.
QString GetPrjTitle(qint32 prjNo)
{
    if (const ProjectFacts* f = projectMemo().find(prjNo))
        return textOrNone(f->title);
    return lookup<QString>("SELECT PrjTitle FROM TProjectTable WHERE PrjNo = ?1", prjNo, QString(), "-1");
}

QString GetPrjStatus(qint32 prjNo)
{
    if (const ProjectFacts* f = projectMemo().find(prjNo))
        return textOrNone(f->status);
    return lookup<QString>("SELECT PrjStatus FROM TProjectTable WHERE PrjNo = ?1", prjNo, QString(), "-1");
}

qint16 GetPrjPrivateChk(qint32 prjNo)
{
    // A missing project or a null flag counts as not private.
    if (const ProjectFacts* f = projectMemo().find(prjNo))
        return f->priv.isNull() ? 0 : static_cast<qint16>(f->priv.toLongLong());
    return lookup<qint16>("SELECT PrjPrivateChk FROM TProjectTable WHERE PrjNo = ?1", prjNo, 0, -1);
}

QString GetContLook(qint32 contNo)
{
    return lookup<QString>("SELECT ContLook FROM TContactTable WHERE ContNo = ?1", contNo, QString(), "-1");
}

qint16 GetContPrivateChk(qint32 contNo)
{
    return lookup<qint16>("SELECT ContPrivateChk FROM TContactTable WHERE ContNo = ?1", contNo, 0, -1);
}

// The caller's table name only selects an entry; the SQL is built from the entry's own strings, so
// no outside text reaches the statement.
qint32 CountCatUse(qint32 catNo, const QString& tableName)
{
    static const struct {
        const char* table;
        const char* field;
    } tables[] = {
        {"TNextActionTable", "NaCat"}, {"TProjectTable", "PrjCat"}, {"TSpecialDayTable", "SdayCat"},
        {"TInboxTable", "IbCat"},      {"TFReviewTable", "FrCat"},  {"TNoteTable", "NtCat"},
        {"TContactTable", "ContCat"},  {"TSmTable", "SmCat"},       {"TCalInfoTable", "CiCat"},
    };
    try {
        for (const auto& t : tables) {
            if (tableName != QLatin1String(t.table))
                continue;
            const auto rs = DB().OpenRecordset(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?1")
                                                   .arg(QLatin1String(t.table), QLatin1String(t.field)),
                                               {catNo});
            return static_cast<qint32>(rs.Field(0).toLongLong());
        }
        // Thrown inside the try so that an unknown table takes the same path as a database error:
        // reported, then 0.
        throw DlError(db::kErrTableNotFound,
                      QStringLiteral("입력 테이블 또는 쿼리 '%1'을(를) 찾을 수 없습니다.").arg(tableName),
                      db::ErrorSource());
    } catch (const DlError& e) {
        ReportErrorStop(e);
        return 0;
    }
}

} // namespace dl
