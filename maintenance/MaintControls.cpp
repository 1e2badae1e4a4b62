#include "MaintControls.h"

namespace dl::maint {

QWidget* MakeButton(QWidget* parent, const QString& objectName, const QString& text)
{
    return ui::MakeControl(QString::fromLatin1(kVelButton), parent, objectName, text);
}

QWidget* MakeCheck(QWidget* parent, const QString& objectName, const QString& text)
{
    return ui::MakeControl(QString::fromLatin1(kVelCheckButton), parent, objectName, text);
}

} // namespace dl::maint
