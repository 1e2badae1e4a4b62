#include "DlError.h"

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

void ReportError(const DlError& e)
{
    if (keptByWatch(e))
        return;
    MsgBox(QString::number(e.Number()) + "; " + e.Description(), vbOKOnly, AppTitle());
}

void ReportErrorStop(const DlError& e)
{
    if (keptByWatch(e))
        return;
    MsgBox(QString::number(e.Number()) + ":" + e.Description(), vbCritical, e.Source());
}

} // namespace dl
