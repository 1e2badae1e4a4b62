// Opening the editing windows of next actions and projects through their
// module; the other windows through the commands their modules register.

#include "HomeOpen.h"

#include "OpenRequest.h"
#include "Preferences.h"
#include "ProjectsEdit.h"
#include "SharedState.h"
#include "ViewRegistry.h"

namespace dl::home {

void OpenActionWindow(int popMode, qint32 actionId, qint16 timedAct, qint32 projectId, qint16 fromProject)
{
    // The mode travels inside the arguments and the shared PopMode is not written here, unlike in
    // the functions below that go through a request.
    ActionPopArgs args;
    args.PopMode = popMode;
    args.IngActionID = actionId;
    args.TimedAct = timedAct;
    args.IngPrjID = projectId;
    args.FromProject = fromProject;
    ActionPop::Open(args);
}

void OpenCalInfoWindow(int popMode, qint32 infoId)
{
    PopMode = popMode;
    RunOpenRequest(QStringLiteral("frmCalInfoPop_Open"), {{"PopMode", popMode}, {"IngInfoID", infoId}});
}

void OpenNewProjectWindow()
{
    ProjectPop::Open(ProjectPopArgs{});
}

void OpenProjectFromAction(qint32 actionId)
{
    // ArgsFromAction reports a failed read through a negative PopMode. It must be tested before
    // Open, or a window would be opened on arguments that describe no action.
    const ProjectPopArgs args = ProjectPop::ArgsFromAction(actionId);
    if (args.PopMode < 0)
        return;  // the action could not be read (already shown)
    ProjectPop::Open(args);
}

void ProjectSelectFromOutside(qint32 prjNo, qint32 actNo)
{
    PrjSelectFromOutside(prjNo, actNo);
}

void ProjectGoTo(qint32 prjNo)
{
    // IngPrjNo is set before the selection. ProjectSelectFromOutside leaves it alone, so this is
    // the call to use when the project has to stay selected after its list is rebuilt.
    SetViewNumber(QStringLiteral("frmProject"), QStringLiteral("IngPrjNo"), prjNo);
    PrjSelectFromOutside(prjNo, 0);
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
    // The choice on screen comes before the stored one. An empty answer counts as no choice shown
    // and falls through to the stored setting, which keeps OpenProjects from being handed an empty
    // sort text.
    const QString shown = ViewText(QStringLiteral("frmProject"), QStringLiteral("cmbSort"));
    if (!shown.isEmpty())
        return shown;
    return ReadCmbSetSort(QStringLiteral("PSort"), {QStringLiteral("상태"), QStringLiteral("제목"), QStringLiteral("사용자정의")});
}

void RegisterHomeTexts(QObject* owner, std::function<QString()> selDate)
{
    // What is registered is the function and not a date, so the chosen date does not have to be
    // registered again when it changes.
    RegisterViewText(owner, QStringLiteral("frmHome"), QStringLiteral("SelDate"), std::move(selDate));
}

} // namespace dl::home

namespace dl::home {

void RegisterHomeNumber(QObject* owner, const QString& name, std::function<void(qint32)> set)
{
    RegisterViewNumber(owner, QStringLiteral("frmHome"), name, std::move(set));
}

} // namespace dl::home
