/*
 * Builds the family's errors, hands them to one process-wide handler and holds a one-shot request
 * for a simulated failure. Handler and request are function-local statics, so they are constructed
 * on first use, even when that happens during another object's static initialisation.
 */
#include "VelError.h"

#include <utility>

namespace vel {

namespace {
ErrorHandler& handlerSlot()
{
    static ErrorHandler handler;
    return handler;
}
QString& injectedSlot()
{
    static QString source;
    return source;
}
} // namespace

VelError InvalidPropertyValue(const QString& control, const QString& property)
{
    return VelError(kInvalidPropertyValue,
                    QStringLiteral("VelLibrary.") + control + QLatin1Char('.') + property,
                    QStringLiteral("Invalid property value"));
}

VelError FamilyError(const QString& control, const QString& procedure, const QString& code)
{
    return VelError(kFamilyError,
                    QStringLiteral("VelLibrary.") + control + QLatin1Char('.') + procedure,
                    control + QStringLiteral(" Error(") + code + QLatin1Char(')'));
}

void ReportError(const VelError& error)
{
    if (const ErrorHandler& handler = handlerSlot())
        handler(error);
}

ErrorHandler SetErrorHandler(ErrorHandler handler)
{
    return std::exchange(handlerSlot(), std::move(handler));
}

void FailNextProcedure(const QString& source)
{
    injectedSlot() = source;
}

bool TakeInjectedFailure(const QString& source)
{
    QString& slot = injectedSlot();
    // A source that does not match leaves the request waiting for its own procedure. The empty
    // test keeps an unset slot from matching an empty source.
    if (slot.isEmpty() || slot != source)
        return false;
    slot.clear();
    return true;
}

} // namespace vel
