/*
 * Ties the name frmHome and kViewHome to a factory that builds a HomeView under the given parent.
 */
#include "HomeViews.h"

#include "HomeView.h"
#include "SharedState.h"
#include "ViewRegistry.h"

namespace dl {

void RegisterHomeViews()
{
    RegisterViewFactory(QStringLiteral("frmHome"), kViewHome,
                        [](QWidget* parent) -> QWidget* { return new home::HomeView(parent); });
}

} // namespace dl
