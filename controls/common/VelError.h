#pragma once

#include <QString>
#include <QByteArray>

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace vel {

// The platform's number for an invalid property value.
inline constexpr qint32 kInvalidPropertyValue = 380;
// The family's own error number (component error base + 100).
inline constexpr qint32 kFamilyError = static_cast<qint32>(0x80040064u);

// An error of a control of the family.
//  - Refused property values: Number 380, Source "VelLibrary.<control>.<property>".
//  - Failures inside drawing routines, event and lifecycle handlers and public
//    methods: Number kFamilyError, Source "VelLibrary.<control>.<procedure>",
//    Description "<control> Error(<code>)", e.g. "VelCheckButton Error(F1)".
struct VelError : std::exception {
    qint32 Number = 0;
    QString Source;
    QString Description;

    VelError() = default;
    VelError(qint32 number, QString source, QString description)
        : Number(number), Source(std::move(source)), Description(std::move(description)),
          what_(Description.toUtf8()) {}
    const char* what() const noexcept override { return what_.constData(); }

private:
    QByteArray what_;
};

// Error 380 for a refused value of `property` of `control`.
VelError InvalidPropertyValue(const QString& control, const QString& property);
// The family's error for a failure inside `procedure` of `control`; `code` is
// the procedure's fixed code such as "F1", "E5" or "M1".
VelError FamilyError(const QString& control, const QString& procedure, const QString& code);

// Runs `body` as the procedure `procedure` of `control`: any failure inside it
// (a VelError raised by a routine it called included) is raised again as the
// family's error with this procedure's source and code.
template <class F>
void RunProcedure(const QString& control, const QString& procedure, const QString& code, F&& body);

// Qt event handlers never let an exception escape into the event loop: a
// failure that reaches one of them is handed to ReportError. The default
// handler does nothing visible; SetErrorHandler installs another one (for
// example a test that records the errors) and returns the previous handler.
using ErrorHandler = std::function<void(const VelError&)>;
void ReportError(const VelError& error);
ErrorHandler SetErrorHandler(ErrorHandler handler);

// Test seam: the next procedure run through RunProcedure whose source equals
// `source` (e.g. "VelLibrary.VelCheckButton.rfAllPaint") fails once, as if a
// step inside it had failed. An empty text clears the request.
void FailNextProcedure(const QString& source);
// Used by RunProcedure: true (once) when the given source was asked to fail.
bool TakeInjectedFailure(const QString& source);

template <class F>
void RunProcedure(const QString& control, const QString& procedure, const QString& code, F&& body)
{
    const QString source = QStringLiteral("VelLibrary.") + control + QLatin1Char('.') + procedure;
    try {
        if (TakeInjectedFailure(source))
            throw std::runtime_error("injected failure");
        std::forward<F>(body)();
    } catch (const std::exception&) {
        throw FamilyError(control, procedure, code);
    }
}

} // namespace vel
