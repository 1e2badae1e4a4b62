/*
 * Calls the one installed function with true when a Busy is created and false when it is
 * destroyed.
 */
#include "Busy.h"

#include <utility>

namespace dl {
namespace {
BusyPointerFn& slot()
{
    static BusyPointerFn fn;
    return fn;
}
} // namespace

BusyPointerFn SetBusyPointer(BusyPointerFn fn)
{
    return std::exchange(slot(), std::move(fn));
}

Busy::Busy()
{
    if (slot())
        slot()(true);
}

Busy::~Busy()
{
    if (slot())
        slot()(false);
}

} // namespace dl
