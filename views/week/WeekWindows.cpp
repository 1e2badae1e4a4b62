/*
 * Registers the week view and the commands that open this module's windows, so that other modules
 * reach them by name. Each command catches DlError itself and shows it.
 */
#include "WeekWindows.h"

#include "DlError.h"
#include "OpenRequest.h"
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
    // Other modules open a calendar entry by name, with the window's members.
    RegisterCommand(QStringLiteral("frmCalInfoPop_Open"), [] {
        // The arguments come as a map of named values. A name missing from it reads as 0 or an
        // empty text, so a request without PopMode opens a new entry.
        const QVariantMap m = OpenRequest(QStringLiteral("frmCalInfoPop_Open"));
        CalInfoPopArgs args;
        args.PopMode = m.value(QStringLiteral("PopMode")).toInt();
        args.IngInfoID = m.value(QStringLiteral("IngInfoID")).toInt();
        // FromFRMID is a 16-bit member, so the int from the map is narrowed here.
        args.FromFRMID = static_cast<qint16>(m.value(QStringLiteral("FromFRMID")).toInt());
        args.FromItemNo = m.value(QStringLiteral("FromItemNo")).toInt();
        args.TempTitle = m.value(QStringLiteral("TempTitle")).toString();
        args.TempMemo = m.value(QStringLiteral("TempMemo")).toString();
        args.CategoryText = m.value(QStringLiteral("CategoryText")).toString();
        try {
            CalInfoPop::Open(args);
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
