#pragma once

#include <QApplication>
#include <QCursor>

namespace dl {

// Shows the hourglass pointer for the lifetime of the object.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Suspends a widget's repainting while a list is rebuilt.
template <class W>
class NoRedraw {
public:
    explicit NoRedraw(W* widget) : widget_(widget)
    {
        if (widget_)
            widget_->setUpdatesEnabled(false);
    }
    ~NoRedraw()
    {
        if (widget_)
            widget_->setUpdatesEnabled(true);
    }
    NoRedraw(const NoRedraw&) = delete;
    NoRedraw& operator=(const NoRedraw&) = delete;

private:
    W* widget_;
};

} // namespace dl
