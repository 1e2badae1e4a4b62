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
    BusyPointerFn previous = std::move(slot());
    slot() = std::move(fn);
    return previous;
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
