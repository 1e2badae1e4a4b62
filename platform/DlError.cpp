/*
 * Decides whether a reported error reaches a message box. Both short report functions build their
 * text and hand over to ReportErrorAs, which tries the live watches, then the installed claim
 * while OwnReads is active, and only then MsgBox. Watches are chained through one static head, so
 * they must be destroyed in reverse order of creation.
 */
#include "DlError.h"
#include "ErrorClaim.h"

#include "MsgBox.h"

#include <utility>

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

// Searches from the innermost watch outwards and stops at the first match, so outer watches
// listing the same number stay unmarked.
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

int& OwnReads::depth()
{
    static int d = 0;
    return d;
}

OwnReads::OwnReads()
{
    ++depth();
}

OwnReads::~OwnReads()
{
    --depth();
}

bool OwnReads::Active()
{
    return depth() > 0;
}

// With a depth of 2, the counter drops to 0 and 2 is kept in outer_; an OwnReads created inside
// counts from 1 again.
AskedByUser::AskedByUser() : outer_(std::exchange(OwnReads::depth(), 0)) {}

AskedByUser::~AskedByUser()
{
    OwnReads::depth() = outer_;
}

void ReportErrorAs(const DlError& e, const QString& text, int style, const QString& title)
{
    if (keptByWatch(e))
        return;
    // A copy: the claim may show a message, and whatever runs meanwhile may set another.
    if (const ErrorClaim claim = errorClaim(); claim && OwnReads::Active() && claim(e))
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
