/*
 * Lays out the splash window from positions in twips, converted to pixels: a sunken frame holding
 * the text labels, centred on the primary screen. Load() is the checked way in, since the
 * constructor itself never tests the data version; callers must expect a null pointer from it.
 */
#include "frmSplash.h"

#include "Startup.h"
#include "Twips.h"
#include "WinColor.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace dl {
namespace {

QRect twips(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// The font is set before adjustSize(), which measures the text in it. `parent` owns the label, so
// callers need not keep the pointer.
QLabel* label(QWidget* parent, const char* name, const QString& text, double points, bool bold, QPoint topLeftTwips)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(points);
    f.setBold(bold);
    l->setFont(f);
    l->adjustSize();
    l->move(TwipsToPixels(topLeftTwips.x()), TwipsToPixels(topLeftTwips.y()));
    return l;
}

} // namespace

std::unique_ptr<frmSplash> frmSplash::Load()
{
    if (!CheckDataVersion())
        return nullptr;
    return std::make_unique<frmSplash>();
}

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("frmSplash");
    setFixedSize(TwipsToPixels(7380), TwipsToPixels(2160));

    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(twips(150, 60, 7080, 1995));

    // Label positions are given in the window's twips; the frame starts at 150, 60.
    auto inFrame = [](int left, int top) { return QPoint(left - 150, top - 60); };
    // A child is placed relative to its parent, so inFrame turns 360, 480 in the window into 210,
    // 420 in the frame.
    auto* product = label(frame, "lblCompanyProduct", QStringLiteral("Dayloom Ver 1.10"), 14.25, true, inFrame(360, 480));
    // Only ever grows the fitted label: at least 3135 by 345 twips, more when the text needs it.
    product->resize(std::max(product->width(), TwipsToPixels(3135)), std::max(product->height(), TwipsToPixels(345)));
    label(frame, "Label2_0", QStringLiteral("강력한"), 9, false, inFrame(360, 1080));
    QLabel* will = label(frame, "Label2_1", QStringLiteral("실행의지"), 9, true, inFrame(960, 1080));
    QPalette red = will->palette();
    // Windows colours keep red in the low byte, so 255 is pure red.
    red.setColor(QPalette::WindowText, ColorFromWin(255));
    will->setPalette(red);
    label(frame, "Label2_2", QStringLiteral("가 없다면 아무리 좋은 툴도 무용지물에 불과할 뿐이다."), 9, false, inFrame(1800, 1080));
    label(frame, "Label2_3", QStringLiteral("지금 즉시 실행하라. 생각은 그 후에 해도 늦지않다."), 9, false, inFrame(360, 1320));
    label(frame, "Label1", QStringLiteral("Loading..."), 9.75, false, inFrame(6000, 1680));

    // Relies on the fixed size set above.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace dl
