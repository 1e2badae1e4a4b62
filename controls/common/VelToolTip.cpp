/*
 * Shows a timed tip for one owner widget by filtering the owner's events instead of needing calls
 * from it. Pointer movement restarts the hover timer, its timeout calls showAt, and showAt starts
 * the pop-up timer that ends in hideTip. showAt sizes and places the window first and then stores
 * arrowX_, which shapePath uses both for the window mask and for painting. layoutSize and
 * paintEvent step through icon, title and body with the same measures, so a change to one must be
 * made in the other.
 */
#include "VelToolTip.h"

#include "VelCommon.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>

namespace vel {

namespace {
constexpr int kPadding = 6;
constexpr int kArrowHeight = 10;
constexpr int kRadius = 8;
constexpr int kIconSize = 16;

QFont titleFont(const QFont& base)
{
    QFont f = base;
    f.setBold(true);
    return f;
}
} // namespace

VelToolTip::VelToolTip(QWidget* owner, const Settings& settings)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                         | Qt::WindowDoesNotAcceptFocus),
      owner_(owner), settings_(settings)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("VelToolTip"));
    toolRect_ = owner ? owner->rect() : QRect();
    hoverTimer_.setSingleShot(true);
    popTimer_.setSingleShot(true);
    connect(&hoverTimer_, &QTimer::timeout, this, [this] { showAt(lastPos_); });
    connect(&popTimer_, &QTimer::timeout, this, &VelToolTip::hideTip);
    // With WA_Hover the owner receives hover moves even without mouse tracking, so the filter sees
    // the pointer while no button is held.
    if (owner) {
        owner->setAttribute(Qt::WA_Hover);
        owner->installEventFilter(this);
    }
    resize(layoutSize());
}

VelToolTip::~VelToolTip()
{
    // The guarded pointer is null once the owner is gone, so the filter is removed only from a
    // living widget.
    if (owner_)
        owner_->removeEventFilter(this);
}

int VelToolTip::effectiveHoverDelay() const
{
    // A negative value selects the default; 0 is kept as a real delay of zero.
    return settings_.hoverDelayMs < 0 ? kDefaultHoverDelayMs : settings_.hoverDelayMs;
}

int VelToolTip::effectivePopDelay() const
{
    return settings_.popDelayMs < 0 ? kDefaultPopDelayMs : settings_.popDelayMs;
}

QStringList VelToolTip::bodyLines() const
{
    // "\r\n" comes first so that it counts as one break rather than two. An empty body still gives
    // one empty line, which layoutSize counts in the height.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return settings_.body.split(breaks);
}

// One body line of 80 by 15 pixels without title or icon gives 92 by 27 for a plain tip. A balloon
// adds side padding and room for the arrow: 104 by 37.
QSize VelToolTip::layoutSize() const
{
    const QFontMetrics bodyFm(font());
    const QFontMetrics titleFm(titleFont(font()));
    int w = 0;
    int h = 0;
    if (!settings_.title.isEmpty() || settings_.icon > 0) {
        const int iconW = settings_.icon > 0 ? kIconSize + 4 : 0;
        w = iconW + titleFm.horizontalAdvance(settings_.title);
        h = std::max(titleFm.height(), settings_.icon > 0 ? kIconSize : 0) + 4;
    }
    for (const QString& line : bodyLines()) {
        w = std::max(w, bodyFm.horizontalAdvance(line));
        h += bodyFm.height();
    }
    QSize size(w + 2 * kPadding, h + 2 * kPadding);
    if (isBalloon())
        size += QSize(2 * kPadding, kArrowHeight);
    return size;
}

QPainterPath VelToolTip::shapePath() const
{
    QPainterPath path;
    if (!isBalloon()) {
        path.addRect(QRectF(rect()));
        return path;
    }
    // A rounded body with an arrow on its top edge pointing at the mouse.
    const QRectF body(0, kArrowHeight, width(), height() - kArrowHeight);
    path.addRoundedRect(body, kRadius, kRadius);
    QPainterPath arrow;
    const qreal ax = std::clamp<qreal>(arrowX_, kRadius + 2, width() - kRadius - 12);
    // The arrow's base lies one pixel inside the body, so the two outlines overlap and united()
    // merges them into a single shape.
    arrow.moveTo(ax, kArrowHeight + 1);
    arrow.lineTo(ax, 0);
    arrow.lineTo(ax + 10, kArrowHeight + 1);
    arrow.closeSubpath();
    return path.united(arrow);
}

bool VelToolTip::showAt(const QPoint& globalPos)
{
    if (!owner_ || !owner_->isVisible())
        return false;
    if (!showsWhileInactive() && !owner_->window()->isActiveWindow())
        return false;
    if (!toolRect_.contains(owner_->mapFromGlobal(globalPos)))
        return false;
    resize(layoutSize());
    QPoint topLeft;
    const QPoint below = owner_->mapToGlobal(
        QPoint(toolRect_.left() + toolRect_.width() / 2, toolRect_.top() + toolRect_.height()));
    if (settings_.centred) {
        topLeft = QPoint(below.x() - width() / 2, below.y());
    } else {
        // A plain tip starts 20 pixels below the pointer, clear of the cursor. A balloon starts 16
        // pixels to the left, which leaves room for its arrow under the pointer.
        topLeft = globalPos + QPoint(isBalloon() ? -16 : 0, isBalloon() ? 4 : 20);
    }
    // Keep the whole tip on the screen that holds the pointer; a tip that
    // would run off the bottom goes above the pointer (or the control).
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = owner_->screen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        // QRect::bottom() is the last row inside, hence the + 1. With rows 0 to 1079, a pointer at
        // 1050 and a plain tip 40 high, the top would be 1070 and the end 1110, past 1080, so the
        // tip moves up to 1048 - 40 = 1008.
        if (topLeft.y() + height() > room.bottom() + 1) {
            const int above = settings_.centred ? owner_->mapToGlobal(toolRect_.topLeft()).y() : globalPos.y() - 2;
            topLeft.setY(above - height());
        }
        // The inner max keeps the upper bound from falling below the lower one when the tip is
        // larger than the screen; the tip then starts at the left or top edge.
        topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    }
    // The balloon's arrow still points at the pointer (or the control's middle).
    const int aimX = settings_.centred ? below.x() - 5 : globalPos.x();
    // Measured after the clamping above: an unmoved balloon gets 16, one pushed 30 pixels left
    // gets 46.
    arrowX_ = isBalloon() ? aimX - topLeft.x() : 0;
    // shapePath reads the window size and arrowX_, so the mask can be built only after both are
    // set.
    if (isBalloon())
        setMask(QRegion(shapePath().toFillPolygon().toPolygon()));
    else
        clearMask();
    move(topLeft);
    show();
    update();
    popTimer_.start(effectivePopDelay());
    return true;
}

void VelToolTip::hideTip()
{
    hoverTimer_.stop();
    popTimer_.stop();
    hide();
}

bool VelToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == owner_) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::MouseMove:
            lastPos_ = QCursor::pos();
            // A mouse move carries its own global position, which replaces the cursor position
            // queried above.
            if (event->type() == QEvent::MouseMove)
                lastPos_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // start() restarts a running timer, so the delay counts from the last movement and the
            // tip waits until the pointer rests.
            if (!isVisible())
                hoverTimer_.start(effectiveHoverDelay());
            break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            // Stopping both timers also cancels a tip that is still waiting to appear.
            hideTip();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VelToolTip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, isBalloon());
    const QColor back = ToQColor(settings_.backColour);
    const QColor text = ToQColor(settings_.textColour);
    const QPainterPath path = shapePath();
    p.fillPath(path, back);
    p.setPen(QPen(QColor(118, 118, 118), 1));
    p.drawPath(path);

    int x = kPadding + (isBalloon() ? kPadding : 0);
    int y = kPadding + (isBalloon() ? kArrowHeight : 0);
    p.setPen(text);
    if (!settings_.title.isEmpty() || settings_.icon > 0) {
        const QFont tf = titleFont(font());
        const QFontMetrics tfm(tf);
        int tx = x;
        if (settings_.icon > 0) {
            // Icon 2 is a warning and 3 an error; other positive values show the information icon.
            QStyle::StandardPixmap sp = QStyle::SP_MessageBoxInformation;
            if (settings_.icon == 2)
                sp = QStyle::SP_MessageBoxWarning;
            else if (settings_.icon == 3)
                sp = QStyle::SP_MessageBoxCritical;
            style()->standardIcon(sp).paint(&p, QRect(x, y, kIconSize, kIconSize));
            tx += kIconSize + 4;
        }
        p.setFont(tf);
        // drawText places the baseline, so the ascent is added to get from the top of the line to
        // it.
        p.drawText(QPoint(tx, y + tfm.ascent()), settings_.title);
        y += std::max(tfm.height(), settings_.icon > 0 ? kIconSize : 0) + 4;
    }
    p.setFont(font());
    const QFontMetrics fm(font());
    for (const QString& line : bodyLines()) {
        p.drawText(QPoint(x, y + fm.ascent()), line); // plain text, never rich text
        y += fm.height();
    }
}

} // namespace vel
