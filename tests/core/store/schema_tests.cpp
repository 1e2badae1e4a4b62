#include "StoreFixture.h"

#include "DataFile.h"
#include "Schema.h"
#include "SharedState.h"
#include "db/Database.h"

#include <QFile>

using namespace dl;

namespace {

void expectLayout(db::Database& db)
{
    const auto tables = db.OpenRecordset("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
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
        EXPECT_EQ(names, expected);
        QStringList unique;
        for (auto idx = db.OpenRecordset(QStringLiteral("PRAGMA index_list(%1)").arg(t.name)); !idx.Eof();
             idx.MoveNext())
            if (idx.Long("unique") == 1)
                unique << idx.Text("name");
        EXPECT_EQ(unique, QStringList{QStringLiteral("PrimaryKey_%1").arg(t.name)});
        const auto keyCol = db.OpenRecordset(QStringLiteral("PRAGMA index_info(PrimaryKey_%1)").arg(t.name));
        EXPECT_EQ(keyCol.Text("name"), t.key);
    }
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
        const QString name = t.name;
        if (name == "TLookUpTable" || name == "DBInfoTable")
            continue;
        EXPECT_EQ(DB().OpenRecordset("SELECT * FROM " + name).RecordCount(), 0) << t.name;
    }
}

TEST_F(TemplateTest, UpgradeTemplateHasTheLayoutAndOnlyTheInformationRow)
{
    auto db = db::Database::Open(templatePath("tdlupg.emp"), DataFilePassword(), false);
    expectLayout(*db);
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM TLookUpTable").RecordCount(), 0);
}

TEST_F(TemplateTest, TemplateItselfIsProtected)
{
    EXPECT_THROW(db::Database::Open(templatePath(), "not the password", false), DlError);
}
