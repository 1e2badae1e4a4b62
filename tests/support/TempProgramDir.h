#pragma once

#include <QString>
#include <QDir>
#include <QTemporaryDir>

// A fresh program folder for one test: the programs look for their data
// folder, templates and settings file here instead of beside the binary.
class TempProgramDir {
public:
    TempProgramDir();
    const QString& path() const { return path_; }
    QString dataDir() const { return path_ + "/data"; }
    QString file(const QString& relative) const { return path_ + "/" + relative; }
    bool isValid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
    QString path_;
};
