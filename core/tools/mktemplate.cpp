// Writes the empty data-file templates tdlbas.emp and tdlupg.emp into the
// folder given on the command line, protected by the installation's data-file
// password.
#include "InstallSettings.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dl_mktemplate <folder>\n");
        return 2;
    }
    const QString folder = QDir::cleanPath(QString::fromLocal8Bit(argv[1]));
    try {
        QDir().mkpath(folder);
        const auto settings = dl::InstallSettings::Load(folder);
        dl::WriteTemplate(folder + "/tdlbas.emp", settings.dataFilePassword, dl::TemplateKind::Program);
        dl::WriteTemplate(folder + "/tdlupg.emp", settings.dataFilePassword, dl::TemplateKind::Upgrade);
        // The templates hold no one's data and every user of the programs
        // copies them: readable by all (the copies made from them are not).
        for (const char* name : {"/tdlbas.emp", "/tdlupg.emp"})
            QFile::setPermissions(folder + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                     QFile::ReadOther);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dl_mktemplate: %s\n", e.what());
        return 1;
    }
    return 0;
}
