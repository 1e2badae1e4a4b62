#include "Program.h"

#include "DesktopPlatform.h"

#include "RegisterModules.h"
#include "Shell.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace dl {

bool LoadKoreanTranslations(QApplication& app)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator->setParent(&app);
    return QApplication::installTranslator(translator.release());
}

void PrepareApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Dayloom"));
    LoadKoreanTranslations(app);
    QApplication::setQuitOnLastWindowClosed(false);
}

StartResult StartProgram()
{
    static const bool registered = [] {
        InstallDesktopPlatform();
        InstallShell();
        RegisterAllModules();
        return true;
    }();
    (void)registered;
    return Main();
}

} // namespace dl
