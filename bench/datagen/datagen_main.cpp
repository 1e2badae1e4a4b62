// dl_datagen <program folder> [template] [--scale F] [--older PASSWORD]
// Writes <program folder>/data/DLData.gmd with ten years of heavy use,
// ending today; --scale multiplies every count (10: ten times the records,
// 0.01: a tiny file). The template defaults to tdlbas.emp beside this tool.
// --older marks the file as one of version 2.0 (a clear sign-in password,
// none of the list indexes), the file Dayloom asks to be upgraded first.
#include "Clock.h"
#include "DataFile.h"
#include "DataGen.h"
#include "Schema.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    double scale = 1;
    const qsizetype at = args.indexOf(QStringLiteral("--scale"));
    if (at >= 0) {
        bool ok = false;
        scale = args.value(at + 1).toDouble(&ok);
        if (!ok || scale <= 0) {
            std::fprintf(stderr, "dl_datagen: --scale needs a number above 0\n");
            return 2;
        }
        args.remove(at, 2);
    }
    QString olderPassword;
    const qsizetype older = args.indexOf(QStringLiteral("--older"));
    if (older >= 0) {
        olderPassword = args.value(older + 1);
        if (olderPassword.isEmpty()) {
            std::fprintf(stderr, "dl_datagen: --older needs the sign-in password\n");
            return 2;
        }
        args.remove(older, 2);
    }
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: dl_datagen <program folder> [template] [--scale F] [--older PASSWORD]\n");
        return 2;
    }
    const QString folder = QDir::cleanPath(args[0]);
    const QString tmpl = args.size() > 1 ? args[1] : QCoreApplication::applicationDirPath() + "/tdlbas.emp";
    const dl::bench::DataVolume volume = dl::bench::DataVolume{}.Scaled(scale);
    QElapsedTimer t;
    t.start();
    try {
        dl::bench::WriteHeavyDataFile(folder, tmpl, dl::Today(), volume);
        if (!olderPassword.isEmpty()) {
            auto db = dl::db::Database::Open(folder + "/data/DLData.gmd", dl::DataFilePassword());
            db->Execute(QStringLiteral("UPDATE DBInfoTable SET DBVer = '2.0', DBPassChk = -1, DBPass = ?1 WHERE DBNo = 1"),
                        {olderPassword});
            for (const auto& ix : dl::SchemaIndexes())
                db->Execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(ix.name)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dl_datagen: %s\n", e.what());
        return 1;
    }
    std::printf("wrote %s/data/DLData.gmd (%d next actions, %d projects, %d contacts, %d journal days, %d memos, "
                "%d collected items, %d calendar entries, %d special days) in %lld ms\n",
                qPrintable(folder), volume.actions, volume.projects, volume.contacts, volume.journalDays, volume.memos,
                volume.collected, volume.calendarEntries, volume.specialDays, static_cast<long long>(t.elapsed()));
    return 0;
}
