#include "MaintControls.h"

#include "Twips.h"

#include <algorithm>

namespace dl::maint {

QWidget* MakeButton(QWidget* parent, const QString& objectName, const QString& text)
{
    return ui::MakeControl(QString::fromLatin1(kVelButton), parent, objectName, text);
}

QWidget* MakeCheck(QWidget* parent, const QString& objectName, const QString& text)
{
    QWidget* check = ui::MakeControl(QString::fromLatin1(kVelCheckButton), parent, objectName, text);
    // The family's check button has no size of its own: in a layout it takes
    // the height of one line of its caption.
    check->setMinimumHeight(std::max(check->minimumHeight(), TwipsToPixels(255)));
    return check;
}

} // namespace dl::maint
