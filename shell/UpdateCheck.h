#pragma once

#include <functional>

namespace dl {

// At most this many bytes of the version file are read and compared.
inline constexpr long kVersionReplyLimit = 1000;

// Whether the computer is online, asked before the version file is fetched
// (IsOnline unless a probe is set). Tests set a probe; an empty probe
// restores IsOnline. Returns the previous probe.
using OnlineProbe = std::function<bool()>;
OnlineProbe SetOnlineProbe(OnlineProbe probe);
bool IsOnlineForUpdate();

} // namespace dl
