#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace dl {

// The program's own icons, looked up by their key ("icoDay", "icoPrivateOn",
// ...). Each is an SVG file icons/<key>.svg compiled into the program; an
// unknown key gives an empty icon.
QIcon Icon(const QString& key);
QPixmap IconPixmap(const QString& key, int size = 16);
bool HasIcon(const QString& key);

} // namespace dl
