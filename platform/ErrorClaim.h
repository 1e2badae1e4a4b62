#pragma once

// Errors told in words of their own when the program finds them reading on
// its own. ReportError and ReportErrorStop (DlError.h) and ReportErrorAs
// below show no box for an error the claim returns true for, while an
// OwnReads is alive: the claim tells the user, or knows the user was told.
// The core claims the data file's damage this way, so that the user hears of
// it once however often the views' fills find it. Whatever the user asked
// for (a save, a delete, a tick, opening a record) reports its own failure
// every time: no claim takes it.

#include "DlError.h"

#include <functional>

namespace dl {

using ErrorClaim = std::function<bool(const DlError&)>;
void SetErrorClaim(ErrorClaim claim);

// While one is alive, the program reads on its own: a view fills its lists
// or the panes that show the row in front. Errors reported meanwhile may be
// claimed.
class OwnReads {
public:
    OwnReads();
    ~OwnReads();
    OwnReads(const OwnReads&) = delete;
    OwnReads& operator=(const OwnReads&) = delete;
    // Whether one is alive (and no AskedByUser since).
    static bool Active();

private:
    friend class AskedByUser;
    static int& depth();
};

// What the user asked for, reached while the program reads on its own (a
// text saved as the focus leaves it while a list is rebuilt, a window shown
// modal): until it goes, no OwnReads outside it counts.
class AskedByUser {
public:
    AskedByUser();
    ~AskedByUser();
    AskedByUser(const AskedByUser&) = delete;
    AskedByUser& operator=(const AskedByUser&) = delete;

private:
    int outer_;
};

// A report in the caller's own words: `text` in a box of `style` under
// `title`, unless a watch keeps the error or the claim takes it.
void ReportErrorAs(const DlError& e, const QString& text, int style, const QString& title);

} // namespace dl
