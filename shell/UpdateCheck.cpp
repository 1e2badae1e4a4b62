#include "UpdateCheck.h"

#include "SystemServices.h"

#include <utility>

namespace dl {
namespace {
OnlineProbe& probeSlot()
{
    static OnlineProbe probe;
    return probe;
}
} // namespace

OnlineProbe SetOnlineProbe(OnlineProbe probe)
{
    return std::exchange(probeSlot(), std::move(probe));
}

bool IsOnlineForUpdate()
{
    return probeSlot() ? probeSlot()() : IsOnline();
}

} // namespace dl
