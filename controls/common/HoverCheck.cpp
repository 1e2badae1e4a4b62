#include "HoverCheck.h"

#include "VelCommon.h"
#include "VelError.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace vel {

namespace {

// While a mouse button is held down, the widget that took the press gets
// every move and no other widget gets an enter event until the release. One
// filter on the application hands those moves to the hover checks, so a
// control the mouse reaches during such a drag is checked as before. Only
// moves with a button down cost anything; at rest it sees no events.
class DragWatch : public QObject {
public:
    static void add(HoverCheck* check)
    {
        DragWatch* watch = instance();
        if (watch)
            watch->checks_.push_back(check);
    }

    static void remove(HoverCheck* check)
    {
        if (!watch_)
            return;
        auto& checks = watch_->checks_;
        std::erase(checks, check);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove || !watched->isWidgetType())
            return false;
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() == Qt::NoButton)
            return false;
        const QPoint global = move->globalPosition().toPoint();
        std::vector<HoverCheck*> reached;
        for (HoverCheck* check : checks_) {
            if (check->reachedByDrag(global))
                reached.push_back(check);
        }
        // A check's report may remove controls: only those still here.
        for (HoverCheck* check : reached) {
            if (std::find(checks_.begin(), checks_.end(), check) != checks_.end())
                check->startForDrag();
        }
        return false;
    }

private:
    static DragWatch* instance()
    {
        if (!watch_ && qApp) {
            watch_ = new DragWatch;
            watch_->setParent(qApp);
            qApp->installEventFilter(watch_);
        }
        return watch_;
    }

    static inline QPointer<DragWatch> watch_;
    std::vector<HoverCheck*> checks_;
};

} // namespace

HoverCheck::HoverCheck(QWidget* control, std::function<void(bool over)> changed)
    : control_(control), changed_(std::move(changed))
{
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    control_->installEventFilter(this);
    DragWatch::add(this);
}

HoverCheck::~HoverCheck()
{
    DragWatch::remove(this);
}

// Whether the mouse may be over the control without a new event telling so:
// Qt has it under the mouse, and the control can be over it at all.
static bool MayBeUnderMouse(const QWidget* control)
{
    return control->underMouse() && control->isVisible() && control->isEnabled();
}

void HoverCheck::start()
{
    allowed_ = true;
    // Shown under a mouse that rests there: the first check comes with the
    // next tick, as for an enter.
    if (MayBeUnderMouse(control_))
        timer_.start();
}

void HoverCheck::stop()
{
    allowed_ = false;
    timer_.stop();
}

// Checks in a row that find the cursor where it was and the answer the same
// before the mouse counts as resting: 100 milliseconds.
constexpr int kRestingChecks = 10;

void HoverCheck::poll()
{
    const bool was = hovered_;
    QPoint pos;
    try {
        pos = QCursor::pos();
        const bool over = IsMouseOverAt(control_, pos);
        if (over != hovered_) {
            hovered_ = over;
            changed_(over);
        }
    } catch (const VelError& e) {
        ReportError(e);
    }
    // The mouse gone: nothing to follow until it comes back.
    if (!hovered_ && !MayBeUnderMouse(control_)) {
        timer_.stop();
        return;
    }
    // The mouse resting: from here on the events say what changes.
    stillChecks_ = (pos == lastPos_ && hovered_ == was) ? stillChecks_ + 1 : 0;
    lastPos_ = pos;
    if (stillChecks_ >= kRestingChecks)
        timer_.stop();
}

void HoverCheck::pollAndFollow()
{
    if (!allowed_)
        return;
    stillChecks_ = 0;
    if (!timer_.isActive())
        timer_.start();
    poll();
}

bool HoverCheck::reachedByDrag(const QPoint& global) const
{
    if (!allowed_ || timer_.isActive())
        return false;
    // Hovered and resting, it gets no leave while another widget has the
    // mouse: the move may be the one that leaves it.
    return hovered_ ||
        (control_->isVisible() && QRect(control_->mapToGlobal(QPoint(0, 0)), control_->size()).contains(global));
}

void HoverCheck::startForDrag()
{
    pollAndFollow();
}

bool HoverCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::MouseMove:
            // Moves over the control come one after the other: the running
            // check follows them, a resting one starts again.
            if (!timer_.isActive())
                pollAndFollow();
            else
                stillChecks_ = 0;
            break;
        case QEvent::Enter:
            pollAndFollow();
            break;
        case QEvent::Leave:
        case QEvent::EnabledChange:
        case QEvent::Move:
        case QEvent::Resize:
            // Only where the answer can change: the mouse over the control,
            // or Qt having it there.
            if (hovered_ || MayBeUnderMouse(control_))
                pollAndFollow();
            break;
        case QEvent::Hide:
            // Hidden, the control is over nothing: the last check tells so.
            if (hovered_ || timer_.isActive())
                poll();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vel
