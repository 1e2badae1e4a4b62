// dl_datagen <program folder> [template]
// Writes <program folder>/data/DLData.gmd with ten years of heavy use,
// ending today. The template defaults to tdlbas.emp beside this tool.
#include "Clock.h"
#include "DataGen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: dl_datagen <program folder> [template]\n");
        return 2;
    }
    const QString folder = QDir::cleanPath(QString::fromLocal8Bit(argv[1]));
    const QString tmpl = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QCoreApplication::applicationDirPath() + "/tdlbas.emp";
    QElapsedTimer t;
    t.start();
    try {
        dl::bench::WriteHeavyDataFile(folder, tmpl, dl::Today());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dl_datagen: %s\n", e.what());
        return 1;
    }
    std::printf("wrote %s/data/DLData.gmd in %lld ms\n", qPrintable(folder), static_cast<long long>(t.elapsed()));
    return 0;
}
