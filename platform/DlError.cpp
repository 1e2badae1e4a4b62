#include "DlError.h"
#include "ErrorClaim.h"

#include "MsgBox.h"

namespace dl {

QString AppTitle()
{
    return QStringLiteral("Dayloom");
}

namespace {
ErrorWatch*& innermostWatch()
{
    static ErrorWatch* w = nullptr;
    return w;
}
} // namespace

ErrorWatch::ErrorWatch(std::initializer_list<long> numbers) : numbers_(numbers), outer_(innermostWatch())
{
    innermostWatch() = this;
}

ErrorWatch::~ErrorWatch()
{
    innermostWatch() = outer_;
}

bool keptByWatch(const DlError& e)
{
    for (ErrorWatch* w = innermostWatch(); w; w = w->outer_)
        for (const long n : w->numbers_)
            if (n == e.Number()) {
                w->seen_ = true;
                return true;
            }
    return false;
}

namespace {
ErrorClaim& errorClaim()
{
    static ErrorClaim claim;
    return claim;
}
} // namespace

void SetErrorClaim(ErrorClaim claim)
{
    errorClaim() = std::move(claim);
}

void ReportErrorAs(const DlError& e, const QString& text, int style, const QString& title)
{
    if (keptByWatch(e))
        return;
    // A copy: the claim may show a message, and whatever runs meanwhile may set another.
    if (const ErrorClaim claim = errorClaim(); claim && claim(e))
        return;
    MsgBox(text, style, title);
}

void ReportError(const DlError& e)
{
    ReportErrorAs(e, QString::number(e.Number()) + "; " + e.Description(), vbOKOnly, AppTitle());
}

void ReportErrorStop(const DlError& e)
{
    ReportErrorAs(e, QString::number(e.Number()) + ":" + e.Description(), vbCritical, e.Source());
}

} // namespace dl
