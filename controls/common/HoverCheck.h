#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace vel {

// A control's hover check: every 10 milliseconds it asks whether the mouse is
// over the control (IsMouseOver) and reports each change through `changed`,
// with hovered() already holding the new state. A failure inside the report
// goes to ReportError. Stopped until start().
class HoverCheck {
public:
    HoverCheck(QWidget* control, std::function<void(bool over)> changed);

    bool hovered() const { return hovered_; }
    void start() { timer_.start(); }
    void stop() { timer_.stop(); }

private:
    void poll();

    QWidget* control_;
    std::function<void(bool)> changed_;
    QTimer timer_;
    bool hovered_ = false;
};

} // namespace vel
