#pragma once

#include <QString>

namespace dl {

// Values of the installation, read from "install.ini" in the program's folder
// (section [Installation]); a missing file or key gives the default.
//   DataFilePassword  the key that protects every data file and template
//   VersionFileUrl    where the current version number is published
//   HomePageUrl       the product's home page
// The data-file password is handed only to the database engine: never logged,
// shown or written anywhere else.
struct InstallSettings {
    QString dataFilePassword;
    QString versionFileUrl;
    QString homePageUrl;

    static InstallSettings Load(const QString& programFolder);
    static QString FileName() { return QStringLiteral("install.ini"); }
};

} // namespace dl
