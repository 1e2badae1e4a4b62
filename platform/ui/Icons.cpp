#include "Icons.h"

#include <QFile>
#include <QHash>

static void initIconResources()
{
    Q_INIT_RESOURCE(dlicons);
}

namespace dl {
namespace {

// One icon per key for the whole run. A QIcon is implicitly shared, so every
// cell that shows the key holds the same icon: its SVG is read once, and the
// pixmap of each size is drawn once and then reused from the icon's cache.
// The table is never destroyed: icons must not outlive the application object
// in a static destructor.
QHash<QString, QIcon>& iconTable()
{
    static auto* table = [] {
        initIconResources();
        return new QHash<QString, QIcon>;
    }();
    return *table;
}

const QIcon& sharedIcon(const QString& key)
{
    QHash<QString, QIcon>& table = iconTable();
    auto it = table.constFind(key);
    if (it == table.constEnd()) {
        const QString path = QStringLiteral(":/icons/%1.svg").arg(key);
        it = table.insert(key, QFile::exists(path) ? QIcon(path) : QIcon());
    }
    return *it;
}

} // namespace

bool HasIcon(const QString& key)
{
    return !sharedIcon(key).isNull();
}

QIcon Icon(const QString& key)
{
    return sharedIcon(key);
}

QPixmap IconPixmap(const QString& key, int size)
{
    return sharedIcon(key).pixmap(size, size);
}

} // namespace dl
