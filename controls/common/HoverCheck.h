#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vel {

// A control's hover check: every 10 milliseconds it asks whether the mouse is
// over the control (IsMouseOver) and reports each change through `changed`,
// with hovered() already holding the new state. A failure inside the report
// goes to ReportError.
//
// The check runs only while the mouse can be over the control: from the
// moment the mouse enters it (its enter event, or a move with a button held
// down that reaches it while another widget has the mouse) until a check
// finds the mouse gone and the control no longer under it. A leave, a hide
// or a change of the enabled state is checked at once. Left alone, with the
// mouse elsewhere or the control not shown, nothing runs.
//
// start() allows the check and stop() ends it; it is stopped until start().
class HoverCheck : public QObject {
public:
    HoverCheck(QWidget* control, std::function<void(bool over)> changed);
    ~HoverCheck() override;

    bool hovered() const { return hovered_; }
    void start();
    void stop();
    // Whether the 10-millisecond check is running now.
    bool running() const { return timer_.isActive(); }

    // For a move made with a button held down, at `global`: whether it
    // reaches the control while its check is not running, and the start.
    bool reachedByDrag(const QPoint& global) const;
    void startForDrag();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();
    void pollAndFollow();

    QWidget* control_;
    std::function<void(bool)> changed_;
    QTimer timer_;
    bool allowed_ = false;
    bool hovered_ = false;
};

} // namespace vel
