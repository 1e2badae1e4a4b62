#include "Program.h"

#include "DesktopPlatform.h"

#include "RegisterModules.h"
#include "Shell.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
#if defined(__GLIBC__)
    // A list rebuild frees and makes tens of thousands of small blocks at
    // once. The allocator keeps freed memory for the next rebuild instead of
    // handing the top of the heap back to the system after each one, and
    // asks the system for it in large steps: rebuilds of large lists then
    // spend less time in the allocator.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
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
