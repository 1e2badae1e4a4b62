// Storelift: brings a data file of version 1.0, 1.1 or 2.0 to version 2.1.
#include "DesktopPlatform.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(dl::storelift::Title());
    dl::InstallDesktopPlatform();
    dl::storelift::frmMain window;
    window.show();
    return QApplication::exec();
}
