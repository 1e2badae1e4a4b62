#include "UpdateCheck.h"

#include "SystemServices.h"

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
    OnlineProbe previous = std::move(probeSlot());
    probeSlot() = std::move(probe);
    return previous;
}

bool IsOnlineForUpdate()
{
    return probeSlot() ? probeSlot()() : IsOnline();
}

} // namespace dl
