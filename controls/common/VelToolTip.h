#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace vel {

// The family's tooltip window: a frameless top-level tip owned by a control.
// It watches the owner's mouse events itself: when the mouse rests inside the
// tool rectangle for the hover delay it shows (styles 0 and 2 only while the
// owner's top-level window is active), and it hides when the mouse leaves or
// presses, when the pop-up delay has run out, or when the owner hides.
// Made through CreateToolTip (VelCommon.h).
class VelToolTip : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        QString body;
        QString title;
        int style = 0;
        bool centred = false;
        int icon = 0;
        qint32 textColour = 0;
        qint32 backColour = 0xFFFFFF;
        int hoverDelayMs = -1;
        int popDelayMs = -1;
    };

    // The system's delays, used for -1.
    static constexpr int kDefaultHoverDelayMs = 500;
    static constexpr int kDefaultPopDelayMs = 5000;

    VelToolTip(QWidget* owner, const Settings& settings);
    ~VelToolTip() override;

    QWidget* owner() const { return owner_; }
    const Settings& settings() const { return settings_; }
    bool isBalloon() const { return settings_.style == 2 || settings_.style == 3; }
    bool showsWhileInactive() const { return settings_.style == 1 || settings_.style == 3; }
    // The owner's rectangle when the tip was made (owner coordinates).
    QRect toolRect() const { return toolRect_; }
    int effectiveHoverDelay() const;
    int effectivePopDelay() const;

    // Shows the tip now for a mouse at `globalPos` when the style allows it
    // (owner visible, active window unless the style shows always, position
    // inside the tool rectangle). True when the tip is shown.
    bool showAt(const QPoint& globalPos);
    void hideTip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize layoutSize() const;
    QPainterPath shapePath() const;
    QStringList bodyLines() const;

    QPointer<QWidget> owner_;
    Settings settings_;
    QRect toolRect_;
    QTimer hoverTimer_;
    QTimer popTimer_;
    QPoint lastPos_;
    int arrowX_ = 16;
};

} // namespace vel
