#include "HoverCheck.h"

#include "VelCommon.h"
#include "VelError.h"

namespace vel {

HoverCheck::HoverCheck(QWidget* control, std::function<void(bool over)> changed)
    : control_(control), changed_(std::move(changed))
{
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, control, [this] { poll(); });
}

void HoverCheck::poll()
{
    try {
        const bool over = IsMouseOver(control_);
        if (over != hovered_) {
            hovered_ = over;
            changed_(over);
        }
    } catch (const VelError& e) {
        ReportError(e);
    }
}

} // namespace vel
