#include "Icons.h"

#include <QFile>

static void initIconResources()
{
    Q_INIT_RESOURCE(dlicons);
}

namespace dl {
namespace {
QString iconPath(const QString& key)
{
    static const bool ready = [] {
        initIconResources();
        return true;
    }();
    (void)ready;
    return QStringLiteral(":/icons/%1.svg").arg(key);
}
} // namespace

bool HasIcon(const QString& key)
{
    return QFile::exists(iconPath(key));
}

QIcon Icon(const QString& key)
{
    const QString path = iconPath(key);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QPixmap IconPixmap(const QString& key, int size)
{
    return Icon(key).pixmap(size, size);
}

} // namespace dl
