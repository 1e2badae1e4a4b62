#pragma once

// Errors told in words of their own, whoever finds them. ReportError and
// ReportErrorStop (DlError.h) and ReportErrorAs below show no box for an error
// the claim returns true for: the claim tells the user, or knows the user was
// told. The core claims the data file's damage this way, so that the user
// hears of it once.

#include "DlError.h"

#include <functional>

namespace dl {

using ErrorClaim = std::function<bool(const DlError&)>;
void SetErrorClaim(ErrorClaim claim);

// A report in the caller's own words: `text` in a box of `style` under
// `title`, unless a watch keeps the error or the claim takes it.
void ReportErrorAs(const DlError& e, const QString& text, int style, const QString& title);

} // namespace dl
