// Opening the other modules' windows through the commands they register,
// while the editing windows of next actions and projects are not built.

#include "HomeOpen.h"

#include "OpenRequest.h"
#include "Preferences.h"
#include "SharedState.h"
#include "ViewRegistry.h"

namespace dl::home {

void OpenActionWindow(int popMode, qint32 actionId, qint16 timedAct, qint32 projectId, qint16 fromProject)
{
    // The shared PopMode is set before the request runs and the same number travels in the
    // arguments, so the two agree whichever one is read. A call such as OpenActionWindow(0, 0, 2)
    // asks for a new waiting-for action, with IngPrjID and FromProject left at 0.
    PopMode = popMode;
    RunOpenRequest(QStringLiteral("frmActionPop_Open"), {{"PopMode", popMode},
                                                         {"IngActionID", actionId},
                                                         {"TimedAct", timedAct},
                                                         {"IngPrjID", projectId},
                                                         {"FromProject", fromProject}});
}

void OpenCalInfoWindow(int popMode, qint32 infoId)
{
    PopMode = popMode;
    RunOpenRequest(QStringLiteral("frmCalInfoPop_Open"), {{"PopMode", popMode}, {"IngInfoID", infoId}});
}

void OpenNewProjectWindow()
{
    // The command takes no arguments, so the shared PopMode is the only thing set here to ask for
    // a new entry; it has to be set before the command runs.
    PopMode = 0;
    RunCommand(QStringLiteral("mnuEdit_New_Prj"));
}

void OpenProjectFromAction(qint32 actionId)
{
    PopMode = 0;
    RunOpenRequest(QStringLiteral("frmProjectPop_FromAction"), {{"IngActID", actionId}});
}

void ProjectSelectFromOutside(qint32 prjNo, qint32 actNo)
{
    CallViewProcWith(QStringLiteral("frmProject"), QStringLiteral("PrjSelectFromOutside"),
                     {{"PrjNo", prjNo}, {"ActNo", actNo}});
}

void ProjectGoTo(qint32 prjNo)
{
    // The 0 stands for no action, so only the project is selected.
    ProjectSelectFromOutside(prjNo, 0);
}

void ReviewSelectFromOutside(qint32 frNo)
{
    CallViewProcWith(QStringLiteral("frmReview"), QStringLiteral("ReviewSelectFromOutside"), {{"IngReviewNo", frNo}});
}

void OpenContactWindow(qint32 contNo)
{
    PopMode = 1;
    RunOpenRequest(QStringLiteral("frmContPop_Edit"), {{"PopMode", 1}, {"IngContID", contNo}});
}

void OpenContextCategories()
{
    RunOpenRequest(QStringLiteral("frmCat2_AP"), {{"IngCatID", QStringLiteral("AP")}});
}

QString ProjectSortText()
{
    // The three texts are the ones OpenProjects can turn into an order; it throws on any other, so
    // both places must keep the same spelling.
    return ReadCmbSetSort(QStringLiteral("PSort"), {QStringLiteral("상태"), QStringLiteral("제목"), QStringLiteral("사용자정의")});
}

// Nothing is registered here: selDate is dropped when the call returns and is never called.
void RegisterHomeTexts(QObject* /*owner*/, std::function<QString()> /*selDate*/) {}

} // namespace dl::home

namespace dl::home {

// The setter is likewise dropped uncalled.
void RegisterHomeNumber(QObject* /*owner*/, const QString& /*name*/, std::function<void(qint32)> /*set*/) {}

} // namespace dl::home
