/*
 * Gives the view loader one factory for each of two views, under a form name and a view id. A
 * widget is built only when its factory runs, with the parent it is handed.
 */
#include "ProjectsViews.h"

#include "ActionView.h"
#include "ProjectView.h"
#include "SharedState.h"
#include "ViewRegistry.h"


namespace dl {

void RegisterProjectsViews()
{
    RegisterViewFactory(QStringLiteral("frmAction"), kViewAction,
                        [](QWidget* parent) -> QWidget* { return new projects::ActionView(parent); });
    RegisterViewFactory(QStringLiteral("frmProject"), kViewProject,
                        [](QWidget* parent) -> QWidget* { return new projects::ProjectView(parent); });
}

} // namespace dl
