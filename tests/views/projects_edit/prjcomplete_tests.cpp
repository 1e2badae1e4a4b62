/*
 * Checks the offer to complete a project once its last open action is done, using rows in the test
 * data file and scripted message box replies. A test stores a project with its actions, sets the
 * global CmbSetFlag where it matters and calls OfferPrjComplete, then looks at the question, the
 * stored status and colour, and the view procedures called. The flag must be set before the call,
 * because the call consumes it and leaves 0.
 */
#include "EditFixture.h"

#include "DataFile.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "PrjComplete.h"
#include "SharedState.h"

using namespace dl;

namespace {
const QString kOffer = QStringLiteral("프로젝트에 포함된 다음행동이 모두 완료되었습니다.\r\n\r\n해당 프로젝트를 [완료]처리 하시겠습니까?");
}

class PrjCompleteTest : public EditFixture {};

struct OfferCase {
    const char* name;
    int openActions;      // open actions of the project in the data file
    // With 0 the tick is not stored yet, so one open action still counts as the last; with 1 it is
    // stored, so none may be open.
    int flag;             // CmbSetFlag at the call
    const char* status;
    bool asked;
};

TEST_F(PrjCompleteTest, AsksOnlyForTheLastOpenActionOfAnOpenProject)
{
    const OfferCase cases[] = {
        {"list tick, the one open action", 1, 0, "진행중", true},
        {"list tick, two open actions", 2, 0, "진행중", false},
        {"window, action already stored done", 0, 1, "대기중", true},
        {"window, one other open action", 1, 1, "진행중", false},
        {"window, project already done", 0, 1, " 완료 ", false},
        {"list tick, project already done", 1, 0, "완료", false},
    };
    qint32 prj = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows of earlier cases stay in the tables, so each case takes a new project number and
        // builds its action keys from it: case 2 adds 20 and 21 open and 29 done.
        ++prj;
        addProject(prj, "P", c.status);
        for (int i = 0; i < c.openActions; ++i)
            addAction(prj * 10 + i, "open", prj);
        addAction(prj * 10 + 9, "done", prj, true);
        CmbSetFlag = c.flag;
        MsgBoxScript boxes{vbNo};
        OfferPrjComplete(prj);
        EXPECT_EQ(CmbSetFlag, 0);  // always consumed
        ASSERT_EQ(boxes.count(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(boxes.last().text, kOffer);
            EXPECT_EQ(boxes.last().title, "입력확인");
            EXPECT_EQ(boxes.last().buttons(), vbYesNo);
            EXPECT_EQ(boxes.last().icon(), vbInformation);
        }
    }
}

TEST_F(PrjCompleteTest, YesCompletesWithTheFinishedColourAndRebuildsTheProjectLists)
{
    // Differs from the stored 255, so the colour check below proves that Yes replaces even a
    // colour of the project's own.
    Pref.PrjClrFinish = 8421504;
    addProject(1, "P", "진행중", 255);
    addAction(10, "last", 1);
    for (const char* p : {"SetPrjList", "SetPrjDetail", "SetActionList", "SetActionDetail"})
        viewProc("frmProject", p);
    viewProc("frmHome", "SetPrjList");

    MsgBoxScript boxes{vbYes};
    OfferPrjComplete(1);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjStatus").toString(), "완료");
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjColor").toLongLong(), 8421504);
    EXPECT_EQ(called, (QStringList{"frmProject.SetPrjList", "frmProject.SetPrjDetail", "frmProject.SetActionList",
                                   "frmProject.SetActionDetail", "frmHome.SetPrjList"}));
}

TEST_F(PrjCompleteTest, NoWritesAndRebuildsNothing)
{
    addProject(1, "P", "보류중", 255);
    addAction(10, "last", 1);
    viewProc("frmProject", "SetPrjList");
    MsgBoxScript boxes{vbNo};
    OfferPrjComplete(1);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjStatus").toString(), "보류중");
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjColor").toLongLong(), 255);
    EXPECT_TRUE(called.isEmpty());
}

TEST_F(PrjCompleteTest, AProjectThatIsGoneGetsNoQuestion)
{
    MsgBoxScript boxes{vbYes};
    CmbSetFlag = 1;
    // Project 77 has no open actions either, so only its missing row holds the question back.
    OfferPrjComplete(77);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(CmbSetFlag, 0);
}

TEST_F(PrjCompleteTest, AReadFailureIsShownAndCountsAsOpen)
{
    CloseDataFile();
    MsgBoxScript boxes;
    CmbSetFlag = 1;
    // When the actions can't be read the answer is true, which keeps a project from being offered
    // for completion by mistake.
    EXPECT_TRUE(HasOpenPrjActions(1));
    EXPECT_EQ(CmbSetFlag, 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("3420; "));
    EXPECT_EQ(boxes.last().title, AppTitle());
    OpenDataFileOrThrow();
}
