#pragma once

// frmDataBackup ("데이터 백업") and frmDataRestore ("백업한 데이터 복구").

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace dl::maint {

class frmDataBackup : public QDialog {
    Q_OBJECT
public:
    explicit frmDataBackup(QWidget* owner = nullptr);

    // The backup at exit: the data file is closed already; the window is
    // never shown. A damaged data file is told of (once in the run) and
    // copied without pruning. Throws DlError when the copy or the pruning
    // fails.
    void BackupOnExit();

    void Command2_Click();
    void VelButton1_Click();
    void VelButton2_Click() { reject(); }

    QLineEdit* txtDir = nullptr;
    QLabel* Label2 = nullptr;
    QTreeWidget* lvList = nullptr;
    QWidget* Command2 = nullptr;
    QWidget* VelButton1 = nullptr;
    QWidget* VelButton2 = nullptr;

private:
    // The folder to copy into: txtDir, or after a Yes the fallback folder;
    // empty text after a No. The question carries the given icon.
    QString targetFolder(int icon);
    // Checks every page of the data file before it is copied and tells the
    // user of damage (once in the run); true when it is damaged.
    bool checkBeforeCopy();
    // Copies the (closed) data file and, when `prune`, deletes the oldest
    // backups beyond BackupNo; returns the backup's name.
    QString copyAndPrune(const QString& folder, bool prune);
};

// What an accepted restore window hands back: the rest of the restore runs
// after the window has closed.
struct RestorePlan {
    QString strFilePath;
    QString srtFileName;
    QString strDate;
    QString DBVerBak;
};

class frmDataRestore : public QDialog {
    Q_OBJECT
public:
    explicit frmDataRestore(QWidget* owner = nullptr);

    QString strFilePath, srtFileName, strDate, TempDBPass, DBVerBak;

    void Command2_Click();
    void VelButton1_Click();
    void VelButton2_Click() { reject(); }
    RestorePlan Plan() const { return {strFilePath, srtFileName, strDate, DBVerBak}; }

    QLineEdit* txtDir = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* Command2 = nullptr;
    QWidget* VelButton1 = nullptr;
    QWidget* VelButton2 = nullptr;

private:
    bool ReadBackupInfo();
};

// The restore after the window has closed: replaces the data file and either
// reloads the views or ends the program (a backup of another data version).
void PerformRestore(const RestorePlan& plan);

} // namespace dl::maint
