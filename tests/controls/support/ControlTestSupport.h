#pragma once

// Shared pieces of the control tests: a host form that makes controls by
// class name as a window does, showing a window for real, and reading what
// a control shows.

#include "VelCommon.h"
#include "VelRegistry.h"

#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace veltest {

// Shows the window and waits until it is exposed and active.
inline void ShowActive(QWidget& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A 400 x 300 host form at (300, 300), with the mouse pointer away from every
// control on it.
struct HostForm {
    HostForm()
    {
        dialog.resize(400, 300);
        dialog.move(300, 300);
        QCursor::setPos(5, 5);
    }
    // A control of the class made through the registry on `parent` (the form
    // when none), with the design settings when given; nullptr on failure.
    template <class Control>
    Control* create(QWidget* parent = nullptr, const vel::PropertyBag* settings = nullptr)
    {
        return qobject_cast<Control*>(vel::ControlRegistry::instance().create(
            Control::kClassName, parent ? parent : &dialog, settings));
    }
    void show() { ShowActive(dialog); }
    QDialog dialog;
};

// The colour number of a pixel of an image, or of the widget as it shows now.
inline qint32 PixelAt(const QImage& image, int x, int y)
{
    return vel::FromQColor(image.pixelColor(x, y));
}
inline qint32 PixelAt(QWidget* widget, int x, int y)
{
    return PixelAt(widget->grab().toImage(), x, y);
}

// The bounds of the pixels darker than `darkness` (text-coloured ink),
// leaving out a border of `margin` pixels.
inline QRect InkBounds(const QImage& image, int darkness, int margin = 0)
{
    QRect r;
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x)
            if (image.pixelColor(x, y).lightness() < darkness)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace veltest
