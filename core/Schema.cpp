/*
 * Describes the tables, lookup rows and indexes as data and builds data files from them.
 * WriteTemplate creates a file under a temporary name, has CreateSchema make the tables and
 * indexes, adds the first rows and then moves the file into place. EnsureIndexes brings an
 * existing file up to the same index list. Each list is built once and returned by reference, so
 * pointers into it stay valid for the run.
 */
#include "Schema.h"

#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dl {
namespace {

// L and F differ in what an INSERT that omits the field stores: null for L, 0 for F. T and M give
// the same SQL type and differ only for the reader.
constexpr auto L = "INTEGER";             // Long number
constexpr auto F = "INTEGER DEFAULT 0";   // flag or link, 0 when not given
constexpr auto T = "TEXT";                // short text, date or time
constexpr auto M = "TEXT";                // memo text

} // namespace

// Each entry gives the table name, its key field and the columns in order. A field added here
// reaches newly created files only, as nothing in this code alters the tables of an existing one.
const std::vector<TableDef>& SchemaTables()
{
    static const std::vector<TableDef> tables = {
        {"TNextActionTable", "NaNo",
         {{"NaNo", L}, {"NaTitle", T}, {"NaMemo", M}, {"NaPrjLinkNo", F}, {"NaContLinkNo", F}, {"NaCat", L},
          {"NaPlace", L}, {"NaCompleteChk", F}, {"NaDatedChk", F}, {"NaStartDueDate", T}, {"NaTimedChk", F},
          {"NaStartTime", T}, {"NaEndTime", T}, {"NaPrivateChk", F}, {"NaOrder", L}}},
        {"TProjectTable", "PrjNo",
         {{"PrjNo", L}, {"PrjTitle", T}, {"PrjStatus", T}, {"PrjProgress", F}, {"PrjMemo", M}, {"PrjCat", L},
          {"PrjStartDate", T}, {"PrjEndDate", T}, {"PrjColor", "INTEGER DEFAULT -1"}, {"PrjPrivateChk", F},
          {"PrjOrder", L}}},
        {"TContactTable", "ContNo",
         {{"ContNo", L}, {"ContName", T}, {"ContCompany", T}, {"ContLook", T}, {"ContCat", L},
          {"ContTelOffice", T}, {"ContTelHome", T}, {"ContCellPhone", T}, {"ContFax", T}, {"ContEmail", T},
          {"ContAddr", M}, {"ContMemo", M}, {"ContPrivateChk", F}, {"ContSday1Title", T}, {"ContSday2Title", T},
          {"ContSday1", T}, {"ContSday2", T}, {"ContSday1m", F}, {"ContSday2m", F}, {"ContSday1t", F},
          {"ContSday2t", F}}},
        {"TInboxTable", "IbNo",
         {{"IbNo", L}, {"IbTitle", T}, {"IbMemo", M}, {"IbCat", L}, {"IbInputDate", T}, {"IbPrivateChk", F}}},
        {"TSmTable", "SmNo",
         {{"SmNo", L}, {"SmTitle", T}, {"SmMemo", M}, {"SmCat", L}, {"SmInputDate", T}, {"SmPrivateChk", F}}},
        {"TFReviewTable", "FrNo",
         {{"FrNo", L}, {"FrTitle", T}, {"FrMemo", M}, {"FrCat", L}, {"FrInputDate", T}, {"FrReviewDate", T},
          {"FrPrivateChk", F}}},
        {"TNoteTable", "NtNo",
         {{"NtNo", L}, {"NtTitle", T}, {"NtMemo", M}, {"NtCat", L}, {"NtDate", T}, {"NtPrivateChk", F}}},
        {"TCalInfoTable", "CiNo",
         {{"CiNo", L}, {"CiTitle", T}, {"CiMemo", M}, {"CiCat", L}, {"CiStartDate", T}, {"CiTimedChk", F},
          {"CiStartTime", T}, {"CiEndTime", T}, {"CiPrivateChk", F}}},
        {"TSpecialDayTable", "SdayNo",
         {{"SdayNo", L}, {"SdayTitle", T}, {"SdayDate", T}, {"SdayMType", F}, {"SdayHType", F}, {"SdayCat", L}}},
        {"TDayJournalTable", "DjDate", {{"DjDate", T}, {"DjMemo", M}}},
        {"TLookUpTable", "LkNo", {{"LkNo", L}, {"LkCatID", T}, {"LkCatName", T}}},
        // DBPass holds a salted password digest, so it is wider than the 20
        // characters of the clear passwords older files kept.
        {"DBInfoTable", "DBNo",
         {{"DBNo", L}, {"DBVer", "VARCHAR(10)"}, {"DBPassChk", F}, {"DBPass", "VARCHAR(255)"},
          {"JnalPassChk", F}, {"PrivateChk", "INTEGER DEFAULT 1"}, {"FTPAdd", "VARCHAR(100)"},
          {"FTPID", "VARCHAR(50)"}, {"FTPPass", "VARCHAR(20)"}}},
        {"TContactRPrjTable", "CrpNo", {{"CrpNo", L}, {"CrpContNo", F}, {"CrpPrjNo", F}}},
        {"TContactRActionTable", "CraNo", {{"CraNo", L}, {"CraContNo", F}, {"CraNaNo", F}}},
    };
    return tables;
}

// The name must match exactly, letter case included; an unknown one gives nullptr.
const TableDef* FindTable(const QString& name)
{
    for (const auto& t : SchemaTables())
        if (name == QLatin1String(t.name))
            return &t;
    return nullptr;
}

// These rows take their numbers from named constants, so code can refer to them without searching
// by name.
const std::vector<LookupRow>& FixedLookupRows()
{
    static const std::vector<LookupRow> rows = {
        {kLkCall, "AP", "@전화"},      {kLkAnywhere, "AP", "@어디서나"}, {kLkWaiting, "AP", "@대기"},
        {kLkNoCatNA, "NA", "범주없음"}, {kLkNoCatCT, "CT", "범주없음"},     {kLkNoCatMO, "MO", "범주없음"},
        {kLkNoCatSD, "SD", "범주없음"},
    };
    return rows;
}

// These rows go into the same table as the fixed ones, and its LkNo index is unique: a number used
// in both lists would make the insert fail and WriteTemplate with it.
const std::vector<LookupRow>& StarterLookupRows()
{
    static const std::vector<LookupRow> rows = {
        {1, "NA", "업무"},     {2, "NA", "개인"},   {3, "AP", "@사무실"}, {4, "AP", "@외부"},
        {5, "AP", "@집"},      {6, "AP", "@컴퓨터"}, {7, "SD", "기념일"},  {8, "SD", "공휴일"},
    };
    return rows;
}

// An entry holds name, table, columns and an optional condition; nullptr indexes all rows. Column
// order matters: IX_NaOpenDated puts the two flags before the date, so a query that fixes both
// flags can read a range of dates in order.
const std::vector<IndexDef>& SchemaIndexes()
{
    // Chosen by the query plans of the lists' fills: the engine plans without
    // statistics, so each index serves its queries and misleads no other
    // (undated actions have a partial index of their own for that reason).
    static const std::vector<IndexDef> indexes = {
        {"IX_NaStartDueDate", "TNextActionTable", "NaStartDueDate", nullptr},
        {"IX_NaOpenDated", "TNextActionTable", "NaCompleteChk, NaDatedChk, NaStartDueDate", nullptr},
        {"IX_NaUndated", "TNextActionTable", "NaCompleteChk", "NaDatedChk = 0"},
        {"IX_NaPrjLinkNo", "TNextActionTable", "NaPrjLinkNo", nullptr},
        {"IX_NaContLinkNo", "TNextActionTable", "NaContLinkNo", nullptr},
        {"IX_CiStartDate", "TCalInfoTable", "CiStartDate", nullptr},
        {"IX_SdayDate", "TSpecialDayTable", "SdayDate", nullptr},
        {"IX_FrReviewDate", "TFReviewTable", "FrReviewDate", nullptr},
    };
    return indexes;
}

namespace {

// IX_NaUndated with ifNotExists set becomes "CREATE INDEX IF NOT EXISTS IX_NaUndated ON
// TNextActionTable (NaCompleteChk) WHERE NaDatedChk = 0".
QString createIndexSql(const IndexDef& ix, bool ifNotExists)
{
    QString sql = QStringLiteral("CREATE INDEX %1%2 ON %3 (%4)")
                      .arg(ifNotExists ? QStringLiteral("IF NOT EXISTS ") : QString(), QLatin1String(ix.name),
                           QLatin1String(ix.table), QLatin1String(ix.columns));
    if (ix.where)
        sql += QStringLiteral(" WHERE ") + QLatin1String(ix.where);
    return sql;
}

} // namespace

// Meant for an empty database: the statements have no IF NOT EXISTS, so a table already there
// makes the call throw before the commit. One transaction covers all tables and indexes.
void CreateSchema(db::Database& db)
{
    db::Transaction tx(db);
    for (const auto& t : SchemaTables()) {
        QStringList cols;
        // Gives, for example, "NaPrjLinkNo INTEGER DEFAULT 0".
        for (const auto& f : t.fields)
            cols << QStringLiteral("%1 %2").arg(QLatin1String(f.name), QLatin1String(f.type));
        db.Execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(t.name), cols.join(", ")));
        // The key is not declared in the table itself; this index is what refuses a duplicate
        // number. Both %1 marks take the table name, which keeps the index names distinct.
        db.Execute(QStringLiteral("CREATE UNIQUE INDEX PrimaryKey_%1 ON %1 (%2)")
                       .arg(QLatin1String(t.name), QLatin1String(t.key)));
    }
    for (const auto& ix : SchemaIndexes())
        db.Execute(createIndexSql(ix, false));
    tx.Commit();
}

// Each index is tried on its own, so one that fails does not stop the rest. An index is recognised
// by name alone: a changed definition needs a new name to reach files that already have the old
// one.
void EnsureIndexes(db::Database& db)
{
    for (const auto& ix : SchemaIndexes()) {
        try {
            db.Execute(createIndexSql(ix, true));
        } catch (const DlError&) {
            // The table or a column is missing: a file of an older layout.
        }
    }
}

// A file already at the path stays untouched until the new one is complete and closed; errors are
// thrown to the caller.
void WriteTemplate(const QString& path, const QString& password, TemplateKind kind)
{
    const QString temp = path + ".new";
    // Clears what a run that broke off may have left under the temporary name.
    QFile::remove(temp);
    {
        // The inner block ends the database object's life before the file is renamed; Windows
        // would refuse to rename a file that is still open.
        auto db = db::Database::Create(temp, password);
        CreateSchema(*db);
        // Begun after CreateSchema has committed its own transaction, so the two do not nest.
        db::Transaction tx(*db);
        // DBNo 1 is the row that the password functions read and update, so each kind of template
        // needs it. It starts with an empty password and both password flags off.
        db->Execute(QStringLiteral("INSERT INTO DBInfoTable (DBNo, DBVer, DBPassChk, DBPass, JnalPassChk, PrivateChk, "
                                   "FTPAdd, FTPID, FTPPass) VALUES (1, ?1, 0, '', 0, 1, '', '', '')"),
                    {QString::fromLatin1(kDataVersion)});
        // Other kinds leave TLookUpTable empty.
        if (kind == TemplateKind::Program) {
            for (const auto* rows : {&FixedLookupRows(), &StarterLookupRows()})
                for (const auto& r : *rows)
                    db->Execute(QStringLiteral("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (?1, ?2, ?3)"),
                                {r.no, QString::fromUtf8(r.kind), QString::fromUtf8(r.name)});
        }
        tx.Commit();
        db->Close();
    }
    // QFile::rename does not overwrite, so the old file has to go first. If it cannot be removed,
    // the rename fails as well and the error is thrown.
    QFile::remove(path);
    if (!QFile::rename(temp, path))
        throw DlError(db::kErrGeneral, QStringLiteral("'%1' 파일을 만들 수 없습니다.").arg(path), db::ErrorSource());
}

} // namespace dl
