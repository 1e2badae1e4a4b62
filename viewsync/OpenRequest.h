#pragma once

// Members that an opener hands to a window of another module, which it
// reaches only by a command or procedure name. The opener sets the members,
// runs the command (or calls the view procedure); the window reads them
// while it loads. They are forgotten when the command returns.
//
//   RunOpenRequest("frmCalInfoPop_Open", {{"PopMode", 1}, {"IngInfoID", 12}});
//   // in the calendar-entry module's command:
//   const qint32 id = OpenRequest("frmCalInfoPop_Open").value("IngInfoID").toInt();

#include <QString>
#include <QVariantMap>

namespace dl {

// The members handed to the named command while it runs; empty otherwise.
QVariantMap OpenRequest(const QString& name);
// Sets the members, runs the command (RunCommand) and forgets them; false
// when no such command is registered.
bool RunOpenRequest(const QString& command, const QVariantMap& members);
// The same for a procedure of a loaded view (CallViewProc); the members are
// found under "<form>.<proc>".
bool CallViewProcWith(const QString& form, const QString& proc, const QVariantMap& members);

} // namespace dl
