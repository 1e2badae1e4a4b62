#include "WeekWindows.h"

#include "DlError.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "frmWeek.h"

namespace dl {

void RegisterWeekViews()
{
    RegisterViewFactory(QStringLiteral("frmWeek"), kViewWeek, [](QWidget* parent) -> QWidget* {
        return new frmWeek(parent);
    });
    RegisterCommand(QStringLiteral("mnuEdit_New_Info"), [] {
        try {
            CalInfoPop::Open(CalInfoPopArgs{});
        } catch (const DlError& e) {
            ReportError(e);
        }
    });
    RegisterCommand(QStringLiteral("mnuTool_SDay"), [] {
        try {
            SDayWindows::Open();
        } catch (const DlError& e) {
            ReportError(e);
        }
    });
}

} // namespace dl
