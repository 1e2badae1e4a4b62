/*
 * Resolves the program's folder from one process-wide override; while that override is empty, the
 * folder is the one holding the running executable.
 */
#include "AppPath.h"

#include <QCoreApplication>
#include <QDir>

namespace dl {
namespace {
QString& overridePath()
{
    static QString path;
    return path;
}
} // namespace

QString AppPath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QCoreApplication::applicationDirPath();
}

void SetAppPath(const QString& folder)
{
    overridePath() = QDir::cleanPath(folder);
}

QString DataDir()
{
    return AppPath() + "/data";
}

} // namespace dl
