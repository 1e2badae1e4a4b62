#pragma once

#include <functional>

namespace dl {

// Marks a span of work the user waits for (the hourglass pointer on the
// desktop). The desktop layer installs what shows it; without one nothing is
// shown.
using BusyPointerFn = std::function<void(bool busy)>;
BusyPointerFn SetBusyPointer(BusyPointerFn fn);

class Busy {
public:
    Busy();
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

} // namespace dl
