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
// The check runs only while the mouse can be over the control and moves:
// from the moment the mouse enters it (its enter event, or a move with a
// button held down that reaches it while another widget has the mouse) until
// a check finds the mouse gone, or finds it resting where the last checks
// found it. Any event that can change the answer starts it again at once: a
// move over the control, a leave, a hide, a move or resize of the control, a
// change of its enabled state. Left alone, nothing runs.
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

    // For a move made with a button held down, at `global`: whether the
    // control's check, not running, must look (the move reaches the control,
    // or the control is hovered), and the start of that check.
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
    QPoint lastPos_;   // where the last check found the cursor
    int stillChecks_ = 0;  // checks in a row that found nothing changed
};

} // namespace vel
