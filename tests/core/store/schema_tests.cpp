/*
 * Compares the layout of real data files with what SchemaTables, SchemaIndexes and FixedLookupRows
 * declare. listIndexes and expectLayout read SQLite's own catalogue, so they see what the file
 * holds and not what the program believes. The tests of the two templates share expectLayout and
 * differ in the rows they expect. The last two tests first take indexes or a column away and then
 * check what opening the file and EnsureIndexes do about it.
 */
#include "StoreFixture.h"

#include "DataFile.h"
#include "Schema.h"
#include "SharedState.h"
#include "db/Database.h"

#include <QFile>

using namespace dl;

namespace {

// "table: index name (columns)" for every index besides the PrimaryKey ones.
QStringList listIndexes(db::Database& db)
{
    QStringList found;
    // Names starting with sqlite_ belong to indexes SQLite makes by itself. The order by name
    // matters, since the result is compared with a fixed list.
    for (auto rs = db.OpenRecordset("SELECT tbl_name, name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE "
                                    "'PrimaryKey_%' AND name NOT LIKE 'sqlite_%' ORDER BY name");
         !rs.Eof(); rs.MoveNext()) {
        QStringList cols;
        for (auto c = db.OpenRecordset(QStringLiteral("PRAGMA index_info(%1)").arg(rs.Text("name"))); !c.Eof();
             c.MoveNext())
            cols << c.Text("name");
        found << rs.Text("tbl_name") + ": " + rs.Text("name") + " (" + cols.join(", ") + ")";
    }
    return found;
}

// Sorted by index name, not by table, to match the order of listIndexes; a new index has to go in
// at its sorted place. The list is written out instead of being built from SchemaIndexes, so a
// change there must be confirmed here.
QStringList expectedListIndexes()
{
    return {"TCalInfoTable: IX_CiStartDate (CiStartDate)",
            "TFReviewTable: IX_FrReviewDate (FrReviewDate)",
            "TNextActionTable: IX_NaContLinkNo (NaContLinkNo)",
            "TNextActionTable: IX_NaOpenDated (NaCompleteChk, NaDatedChk, NaStartDueDate)",
            "TNextActionTable: IX_NaPrjLinkNo (NaPrjLinkNo)",
            "TNextActionTable: IX_NaStartDueDate (NaStartDueDate)",
            "TNextActionTable: IX_NaUndated (NaCompleteChk)",
            "TSpecialDayTable: IX_SdayDate (SdayDate)"};
}

// The ASSERT checks leave only this function when they fail; the calling test goes on with its
// next line.
void expectLayout(db::Database& db)
{
    const auto tables = db.OpenRecordset("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    // The count catches an extra table, which the loop over SchemaTables would not notice.
    EXPECT_EQ(tables.RecordCount(), 14);
    for (const auto& t : SchemaTables()) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(db.TableExists(t.name));
        auto cols = db.OpenRecordset(QStringLiteral("PRAGMA table_info(%1)").arg(t.name));
        QStringList names;
        for (; !cols.Eof(); cols.MoveNext())
            names << cols.Text("name");
        QStringList expected;
        for (const auto& f : t.fields)
            expected << f.name;
        // Both lists are in column order, so a moved column fails as well as a missing or extra
        // one.
        EXPECT_EQ(names, expected);
        QStringList unique;
        for (auto idx = db.OpenRecordset(QStringLiteral("PRAGMA index_list(%1)").arg(t.name)); !idx.Eof();
             idx.MoveNext())
            if (idx.Long("unique") == 1)
                unique << idx.Text("name");
        // Exactly one unique index is allowed per table, named after it: TNoteTable has
        // PrimaryKey_TNoteTable. A second unique index would reject rows that the schema permits.
        EXPECT_EQ(unique, QStringList{QStringLiteral("PrimaryKey_%1").arg(t.name)});
        const auto keyCol = db.OpenRecordset(QStringLiteral("PRAGMA index_info(PrimaryKey_%1)").arg(t.name));
        EXPECT_EQ(keyCol.Text("name"), t.key);
    }
    EXPECT_EQ(listIndexes(db), expectedListIndexes());
    const auto info = db.OpenRecordset("SELECT * FROM DBInfoTable");
    ASSERT_EQ(info.RecordCount(), 1);
    EXPECT_EQ(info.Long("DBNo"), 1);
    EXPECT_EQ(info.Text("DBVer"), "2.1");
}

} // namespace

class TemplateTest : public StoreFixture {};

TEST_F(TemplateTest, ProgramTemplateHasTheWholeLayout)
{
    expectLayout(DB());
    const auto info = DB().OpenRecordset("SELECT * FROM DBInfoTable");
    EXPECT_EQ(info.Long("DBPassChk"), 0);
    EXPECT_EQ(info.Long("JnalPassChk"), 0);
    EXPECT_EQ(info.Long("PrivateChk"), 1);
    EXPECT_EQ(info.Text("DBPass"), "");
    for (const auto& r : FixedLookupRows()) {
        const auto rs = DB().OpenRecordset("SELECT LkCatID, LkCatName FROM TLookUpTable WHERE LkNo = ?1", {r.no});
        ASSERT_EQ(rs.RecordCount(), 1) << r.no;
        EXPECT_EQ(rs.Text("LkCatID"), r.kind);
        EXPECT_EQ(rs.Text("LkCatName"), QString::fromUtf8(r.name));
    }
    // No record rows besides lookups and the information row.
    for (const auto& t : SchemaTables()) {
        // These two tables hold the rows every new data file starts with, so they are left out of
        // the check for empty tables.
        const QString name = t.name;
        if (name == "TLookUpTable" || name == "DBInfoTable")
            continue;
        EXPECT_EQ(DB().OpenRecordset("SELECT * FROM " + name).RecordCount(), 0) << t.name;
    }
}

TEST_F(TemplateTest, UpgradeTemplateHasTheLayoutAndOnlyTheInformationRow)
{
    // Opened beside the fixture's own file, which is why expectLayout takes the database as a
    // parameter and does not use DB().
    auto db = db::Database::Open(templatePath("tdlupg.emp"), DataFilePassword(), false);
    expectLayout(*db);
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM TLookUpTable").RecordCount(), 0);
}

TEST_F(TemplateTest, TemplateItselfIsProtected)
{
    // A wrong password has to fail at opening, before any query is made.
    EXPECT_THROW(db::Database::Open(templatePath(), "not the password", false), DlError);
}

// Opening writes nothing (the start adds the indexes only to a file it
// accepts); EnsureIndexes adds the missing ones.
TEST_F(TemplateTest, OpeningLeavesAFileWithoutTheListIndexesAsItIsEnsureIndexesAddsThem)
{
    // Turns the fixture's file into one made without the list indexes; tables and rows stay.
    for (const auto& ix : SchemaIndexes())
        DB().Execute(QStringLiteral("DROP INDEX %1").arg(ix.name));
    DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle, NaDatedChk, NaStartDueDate) VALUES (1, 'a', 1, "
                 "'2024-05-01')");
    // Closed before its bytes are read, so that the connection's changes are in the file and
    // nothing is written during the comparison.
    CloseDataFile();
    const auto bytes = [] {
        QFile f(DataFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    OpenDataFileOrThrow();
    EXPECT_EQ(listIndexes(DB()), QStringList());
    CloseDataFile();
    // Byte equality is stricter than comparing the indexes: any write during opening or closing
    // would show, even one that leaves the layout alone.
    EXPECT_EQ(bytes(), before);

    OpenDataFileOrThrow();
    EnsureIndexes(DB());
    EXPECT_EQ(listIndexes(DB()), expectedListIndexes());
    // The row put in before the indexes existed must still be found by its date, now that the date
    // column is indexed again.
    EXPECT_EQ(DB().OpenRecordset("SELECT NaNo FROM TNextActionTable WHERE NaStartDueDate = '2024-05-01'").RecordCount(),
              1);
}

TEST_F(TemplateTest, EnsureIndexesTakesWhatAnOlderLayoutCanTake)
{
    // A special-day table without its date column, as in a file of an older layout.
    DB().Execute("DROP TABLE TSpecialDayTable");
    DB().Execute("CREATE TABLE TSpecialDayTable (SdayNo INTEGER, SdayTitle TEXT)");
    // This index can be rebuilt, while the one on the missing date column cannot. Having both in
    // one file shows that the impossible one does not keep EnsureIndexes from adding the other.
    DB().Execute("DROP INDEX IX_NaStartDueDate");
    ASSERT_NO_THROW(EnsureIndexes(DB()));
    const QStringList found = listIndexes(DB());
    EXPECT_TRUE(found.contains("TNextActionTable: IX_NaStartDueDate (NaStartDueDate)")) << qPrintable(found.join('\n'));
    // The index without its column is left out quietly; no exception reaches the caller.
    EXPECT_FALSE(found.join('\n').contains("IX_SdayDate"));
}
