/*
 * Maps class names to factories and finds missing classes by loading a library whose name is cut
 * out of the class name. Loading runs the library's static registrar, which fills the table that
 * load() then checks again.
 */
#include "VelRegistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace vel {

ControlRegistry& ControlRegistry::instance()
{
    static ControlRegistry registry;
    return registry;
}

void ControlRegistry::registerClass(const QString& className, ControlFactory factory)
{
    // Registering a name twice replaces the earlier factory.
    factories_.insert(className, std::move(factory));
}

bool ControlRegistry::isRegistered(const QString& className) const
{
    return factories_.contains(className);
}

QStringList ControlRegistry::classNames() const
{
    return factories_.keys();
}

bool ControlRegistry::load(const QString& className)
{
    if (isRegistered(className))
        return true;
    // "VelLibrary_VelLabel.VelLabel" lives in the library "VelLabel".
    static const QString prefix = QStringLiteral("VelLibrary_");
    if (!className.startsWith(prefix))
        return false;
    // For "VelLibrary_VelLabel.VelLabel" the prefix is 11 characters and the dot is at 19, giving
    // the 8 characters "VelLabel". The test below rejects a missing dot (-1) and an empty library
    // name.
    const qsizetype dot = className.indexOf(QLatin1Char('.'));
    if (dot <= prefix.size())
        return false;
    const QString library = className.mid(prefix.size(), dot - prefix.size());
    QStringList candidates;
    // applicationDirPath() needs an application object; without one, just the bare name is tried.
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QLatin1Char('/') + library;
    candidates << library;
    for (const QString& path : candidates) {
        QLibrary lib(path);
        lib.setLoadHints(QLibrary::ExportExternalSymbolsHint);
        // The library stays loaded for the rest of the run: its static
        // registrar has put its factory into this table.
        if (lib.load() && isRegistered(className))
            return true;
    }
    return isRegistered(className);
}

QWidget* ControlRegistry::create(const QString& className, QWidget* parent,
                                 const PropertyBag* designSettings)
{
    if (!load(className))
        return nullptr;
    return factories_.value(className)(parent, designSettings);
}

} // namespace vel
