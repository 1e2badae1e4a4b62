#include "DlError.h"

#include "MsgBox.h"

namespace dl {

QString AppTitle()
{
    return QStringLiteral("Dayloom");
}

void ReportError(const DlError& e)
{
    MsgBox(QString::number(e.Number()) + "; " + e.Description(), vbOKOnly, AppTitle());
}

void ReportErrorStop(const DlError& e)
{
    MsgBox(QString::number(e.Number()) + ":" + e.Description(), vbCritical, e.Source());
}

} // namespace dl
