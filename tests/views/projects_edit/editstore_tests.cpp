#include "EditFixture.h"

#include "DlError.h"
#include "EditStore.h"
#include "SharedState.h"
#include "ViewLookups.h"
#include "frmActionPop.h"
#include "frmProjectPop.h"

#include <QComboBox>

using namespace dl;

class EditStoreTest : public EditFixture {
protected:
    static QStringList items(const QComboBox* box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
};

TEST_F(EditStoreTest, ReadsFindTheRowByKeyAndGiveNothingForAGoneRow)
{
    addProject(3, "Trip", "진행중", -1, 2);
    addAction(8, "Plan trip", 3, false, 21);
    DB().Execute("UPDATE TNextActionTable SET NaMemo = NULL WHERE NaNo = 8");

    const auto seed = edit::ReadActionSeed(8);
    ASSERT_TRUE(seed.has_value());
    EXPECT_EQ(seed->NaTitle, "Plan trip");
    EXPECT_EQ(seed->NaMemo, "");  // a null memo reads as empty text
    EXPECT_EQ(seed->NaCat, 21);
    EXPECT_FALSE(edit::ReadActionSeed(9).has_value());

    EXPECT_EQ(edit::ProjectCategoryOf(3), std::optional<qint32>(2));
    EXPECT_EQ(edit::ProjectCategoryOf(4), std::nullopt);
}

TEST_F(EditStoreTest, LinkingAnActionWritesOnlyThatActionAndAGoneOneIsAnError)
{
    addAction(8, "a", 0);
    addAction(9, "b", 5);
    edit::LinkActionToProject(8, 4);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaPrjLinkNo").toInt(), 4);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaTitle").toString(), "a");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 9, "NaPrjLinkNo").toInt(), 5);

    try {
        edit::LinkActionToProject(7, 4);
        ADD_FAILURE() << "no error for a gone action";
    } catch (const DlError& e) {
        EXPECT_EQ(e.Number(), db::kErrNoCurrentRecord);
    }
    EXPECT_EQ(count("TNextActionTable"), 2);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 9, "NaPrjLinkNo").toInt(), 5);
}

// A lookup row with an empty name (the category editor makes none, older
// files may hold one) shows in the next-action window's boxes, as it always
// has; the project window and the views leave it out. Null names and
// "범주없음" never come from the reading.
TEST_F(EditStoreTest, EmptyLookupNamesAreListedOnlyWhereTheActionWindowAsksForThem)
{
    DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (901, 'NA', ''), (902, 'NA', NULL), "
                 "(903, 'AP', '')");
    EXPECT_EQ(ui::CategoryNames("NA"), (QStringList{"개인", "업무"}));
    EXPECT_EQ(ui::CategoryNames("NA", ui::BlankNames::Keep), (QStringList{"", "개인", "업무"}));

    frmActionPop action;
    ASSERT_TRUE(action.Load());
    EXPECT_EQ(items(action.cmbCat), (QStringList{"", "개인", "업무", "범주없음"}));
    EXPECT_EQ(items(action.cmbAt).value(0), "");

    frmProjectPop project;
    ASSERT_TRUE(project.Load());
    EXPECT_EQ(items(project.cmbCat), (QStringList{"개인", "업무", "범주없음"}));
}
