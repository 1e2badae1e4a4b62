/*
 * Lays out the backup and restore windows and carries out both jobs. A backup checks the data file
 * for damage, settles on a folder, copies the closed file there under a time-stamped name and
 * prunes older backups only when no damage was found; the window and the backup at exit share
 * these steps. The restore window changes no data: it reads the chosen backup into its fields,
 * asks for that backup's password and a confirmation, and closes. PerformRestore then works from
 * the plan alone: it closes the data file and the forms, swaps the file, and either ends the
 * program or opens the file again and reloads the views.
 */
#include "BackupWindows.h"

#include "AppPath.h"
#include "BackupStore.h"
#include "Clock.h"
#include "DamageCheck.h"
#include "DataFile.h"
#include "DlError.h"
#include "ListRows.h"
#include "MaintCommon.h"
#include "MaintControls.h"
#include "MaintSeams.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "PrivateFile.h"
#include "Schema.h"
#include "SharedState.h"
#include "Startup.h"
#include "SystemServices.h"
#include "Twips.h"
#include "WaitCursor.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace dl::maint {
namespace {

const QString kUpdateTitle = QStringLiteral("업데이트 확인");

QWidget* sizedButton(QWidget* parent, const QString& name, const QString& text)
{
    QWidget* b = MakeButton(parent, name, text);
    b->setMinimumSize(TwipsToPixels(1100), TwipsToPixels(375));
    return b;
}

// The "..." button that chooses a folder or file, named after what it chooses.
QWidget* sizedDots(QWidget* parent, const QString& chooses)
{
    QWidget* b = MakeButton(parent, QStringLiteral("Command2"), QStringLiteral("..."));
    // The button shows only dots, so the accessible name is what tells assistive tools which thing
    // it chooses.
    b->setAccessibleName(chooses + QStringLiteral(" 선택"));
    b->setFixedSize(TwipsToPixels(400), TwipsToPixels(330));
    return b;
}

} // namespace

// ---- backup ----------------------------------------------------------------------------

frmDataBackup::frmDataBackup(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmDataBackup");
    setWindowTitle(QStringLiteral("데이터 백업"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* root = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(QStringLiteral("백업할 위치: "), frame));
    txtDir = new QLineEdit(frame);
    txtDir->setObjectName("txtDir");
    txtDir->setReadOnly(true);
    row->addWidget(txtDir, 1);
    txtDir->setAccessibleName(QStringLiteral("백업할 위치"));
    Command2 = sizedDots(frame, txtDir->accessibleName());
    row->addWidget(Command2);
    root->addWidget(frame);
    auto* ver = new QHBoxLayout;
    ver->addWidget(new QLabel(QStringLiteral("현재 사용중인 DB 버전: "), this));
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    ver->addWidget(Label2, 1);
    root->addLayout(ver);
    lvList = MakeList(this, QStringLiteral("lvList"));
    lvList->setColumnCount(1);
    lvList->setHeaderLabels({QStringLiteral("FileName")});
    lvList->setAccessibleName(QStringLiteral("FileName"));
    lvList->setColumnWidth(0, TwipsToPixels(5000));
    lvList->setSortingEnabled(true);
    // Backup names carry year, month, day and time in that order, so ascending name order lists
    // this program's backups from oldest to newest.
    lvList->sortByColumn(0, Qt::AscendingOrder);
    root->addWidget(lvList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    VelButton1 = sizedButton(this, QStringLiteral("VelButton1"), QStringLiteral("백업"));
    VelButton2 = sizedButton(this, QStringLiteral("VelButton2"), QStringLiteral("취소"));
    buttons->addWidget(VelButton1);
    buttons->addWidget(VelButton2);
    root->addLayout(buttons);
    OnControlClick(Command2, [this] { Command2_Click(); });
    OnControlClick(VelButton1, [this] { VelButton1_Click(); });
    OnControlClick(VelButton2, [this] { VelButton2_Click(); });

    // Form_Load
    txtDir->setText(Pref.BackupDir);
    Label2->setText(QStringLiteral("Ver ") + DBVer);
    resize(TwipsToPixels(6000), TwipsToPixels(4500));
}

void frmDataBackup::Command2_Click()
{
    // An empty result leaves the folder as it was. A choice is kept in txtDir only and is not
    // written back to Pref.BackupDir here.
    const QString folder = BrowseForFolder(this, QStringLiteral("백업할 폴더를 선택하세요."));
    if (!folder.isEmpty())
        txtDir->setText(folder);
}

QString frmDataBackup::targetFolder(int icon)
{
    // At exit the window is never shown, so txtDir still holds the Pref.BackupDir text the
    // constructor put there.
    QString folder = txtDir->text();
    if (!folder.isEmpty() && PathExists(folder, PathFolder))
        return AddBackslash(folder);
    // The path in the question is put together here, while the copy goes to FallbackBackupDir();
    // the two must keep naming the same folder.
    const QString question = QStringLiteral("지정된 백업폴더가 존재하지않습니다. ") + QStringLiteral("\n") + AppPath() +
                             QStringLiteral("/backup/ 폴더에 백업하시겠습니까?");
    // Both callers take the empty text as the user's refusal and end without a copy, not as an
    // error.
    if (MsgBox(question, vbYesNo | icon, kUpdateTitle) != vbYes)
        return {};
    folder = FallbackBackupDir();
    // The fallback folder is made only after a Yes. Failure throws, because an empty return would
    // look like a No and the backup would be skipped silently.
    if (!MakePrivateFolder(folder))
        throw DlError(75, QStringLiteral("'%1' 폴더를 만들 수 없습니다.").arg(folder), QStringLiteral("Dayloom"));
    return folder;
}

QString frmDataBackup::copyAndPrune(const QString& folder, bool prune)
{
    // The name is taken once, so the file, the name spared by pruning and the message agree. A
    // backup at 01:30:55 on 2 February 2008 is DL20080202013055.gbk.
    const QString name = BackupFileName(Now());
    // Comes ahead of CopyFileSafely, whose own work file lies in this same folder while it copies.
    ClearBackupWorkFiles(folder);
    CopyFileSafely(DataFilePath(), QDir(folder).filePath(name));
    // Pruning waits for a finished copy: a copy that throws costs no older backup. Passing the new
    // name spares it even if a clock set back makes it look old. With BackupNo 3 and five backups
    // counting the new one, two are deleted.
    if (prune)
        PruneBackups(folder, Pref.BackupNo, name);
    // Filled after the pruning, so the list shows the files that remain.
    lvList->clear();
    Get_File_Cnt(folder, QStringLiteral("gbk"), false, [this](const QString& file) {
        auto* row = new QTreeWidgetItem(lvList);
        SetRowKey(row, QStringLiteral("ID") + file);
        row->setText(0, file);
    });
    return name;
}

bool frmDataBackup::checkBeforeCopy()
{
    bool damaged = false;
    {
        // The inner block ends the wait cursor before any message appears.
        WaitCursor wait;
        damaged = DataFileDamagedBeforeCopy();
    }
    if (damaged)
        TellDamageOnce();
    // The result reports the damage even when the user was told earlier in the run, so pruning is
    // still held back.
    return damaged;
}

void frmDataBackup::VelButton1_Click()
{
    // A damaged file is still copied (its other pages may be all there is of
    // them), but the older backups, made before the damage, all stay.
    const bool damaged = checkBeforeCopy();
    // The file is copied closed. Every way out below (a No, a DlError, success) opens it again,
    // and a new exit must do the same.
    CloseDataFile();
    QString name;
    try {
        const QString folder = targetFolder(vbQuestion);
        if (folder.isEmpty()) {
            OpenDataFile();
            // A No leaves the window open, so another folder can be chosen.
            return;
        }
        name = copyAndPrune(folder, !damaged);
    } catch (const DlError& e) {
        // The data file is open again before the failure is told.
        OpenDataFile();
        // The window stays open for another try. The failure may come from the pruning, in which
        // case the new backup is already complete in the folder.
        ReportError(e);
        return;
    }
    OpenDataFile();
    if (damaged)
        MsgBox(QStringLiteral("손상된 데이터파일을 그대로 백업했습니다. 이전 백업은 하나도 지우지 않았습니다.") +
                   QStringLiteral("\n") + QStringLiteral("백업된 파일: ") + name,
               vbExclamation | vbOKOnly, AppTitle());
    else
        MsgBox(QStringLiteral("백업이 완료되었습니다.") + QStringLiteral("\n") + QStringLiteral("백업된 파일: ") + name,
               vbOKOnly, AppTitle());
    accept();
}

void frmDataBackup::BackupOnExit()
{
    const bool damaged = checkBeforeCopy();
    // At exit the question is told with the information icon.
    const QString folder = targetFolder(vbInformation);
    // A No ends the exit backup without a message. A DlError passes on to the caller, and the data
    // file is not opened again here.
    if (folder.isEmpty())
        return;
    copyAndPrune(folder, !damaged);
}

// ---- restore ---------------------------------------------------------------------------

frmDataRestore::frmDataRestore(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmDataRestore");
    setWindowTitle(QStringLiteral("백업한 데이터 복구"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* root = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("복구할 데이터파일:"), frame), 0, 0);
    auto* pick = new QHBoxLayout;
    txtDir = new QLineEdit(frame);
    txtDir->setObjectName("txtDir");
    txtDir->setReadOnly(true);
    pick->addWidget(txtDir, 1);
    txtDir->setAccessibleName(QStringLiteral("복구할 데이터파일"));
    Command2 = sizedDots(frame, txtDir->accessibleName());
    pick->addWidget(Command2);
    grid->addLayout(pick, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("복구할 데이터파일의 백업날짜:"), frame), 1, 0);
    Label7 = new QLabel(frame);
    Label7->setObjectName("Label7");
    grid->addWidget(Label7, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("복구할 데이터파일의 DB 버전:"), frame), 2, 0);
    Label4 = new QLabel(frame);
    Label4->setObjectName("Label4");
    grid->addWidget(Label4, 2, 1);
    root->addWidget(frame);
    auto* ver = new QHBoxLayout;
    ver->addWidget(new QLabel(QStringLiteral("현재 사용중인 DB 버전: "), this));
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    ver->addWidget(Label2, 1);
    root->addLayout(ver);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    VelButton1 = sizedButton(this, QStringLiteral("VelButton1"), QStringLiteral("복구"));
    VelButton2 = sizedButton(this, QStringLiteral("VelButton2"), QStringLiteral("취소"));
    buttons->addWidget(VelButton1);
    buttons->addWidget(VelButton2);
    root->addLayout(buttons);
    OnControlClick(Command2, [this] { Command2_Click(); });
    OnControlClick(VelButton1, [this] { VelButton1_Click(); });
    OnControlClick(VelButton2, [this] { VelButton2_Click(); });

    // Form_Load. The restore acts only on a backup that was read.
    Label2->setText(QStringLiteral("Ver ") + DBVer);
    SetControlEnabled(VelButton1, false);
    resize(TwipsToPixels(6500), TwipsToPixels(3000));
}

void frmDataRestore::Command2_Click()
{
    // Cancelling keeps the earlier choice and the state of the restore button.
    const QString path = ChooseFile(this, QStringLiteral("백업파일 복구하기"), Pref.BackupDir,
                                    QStringLiteral("Dayloom Backup File (*.gbk)"));
    if (path.isEmpty())
        return;
    // Set before the read, because ReadBackupInfo() takes its path from this member.
    strFilePath = path;
    txtDir->setText(path);
    srtFileName = QFileInfo(path).fileName();
    // The button follows the latest read, so a refused file chosen after a good one disables it
    // again.
    SetControlEnabled(VelButton1, ReadBackupInfo());
}

bool frmDataRestore::ReadBackupInfo()
{
    BackupInfo info;
    try {
        WaitCursor wait;
        // The qualifier is needed: the member function of the same name hides the free one.
        info = maint::ReadBackupInfo(strFilePath);
    } catch (const DlError& e) {
        ReportErrorStop(e);
        // Everything taken from an earlier backup is cleared, so none of it stands beside the path
        // of the refused file.
        DBVerBak.clear();
        TempDBPass.clear();
        strDate.clear();
        Label4->clear();
        Label7->clear();
        return false;
    }
    DBVerBak = info.DBVer;
    QString shown = QStringLiteral("Ver ") + DBVerBak;
    // An older version that can be brought up to date is still accepted. The same comparison makes
    // PerformRestore end the program.
    if (DBVerBak != DBVer)
        shown += QStringLiteral(" (복구후, 데이터 업그레이드가 필요합니다.)");
    Label4->setText(shown);
    strDate = BackupMoment(strFilePath);
    Label7->setText(strDate);
    // Kept in its stored form for ConfirmPassword, and left out of the RestorePlan.
    TempDBPass = info.DBPass;
    return true;
}

void frmDataRestore::VelButton1_Click()
{
    // The handler is public and can be called without a click, so the button's state is checked
    // here as well.
    if (strFilePath.isEmpty() || !ControlEnabled(VelButton1))
        return;
    // The password asked for is the one stored in the backup, not that of the data now in use.
    if (!ConfirmPassword(TempDBPass, QStringLiteral("복구할 데이터의 암호를 입력하세요.")))
        return;
    if (MsgBox(QStringLiteral("데이터를 복구하면 현재데이터는 삭제되고, 복구할 데이터로 변경됩니다.") + QStringLiteral("\n") +
                   QStringLiteral("계속하시겠습니까?"),
               vbYesNo | vbQuestion, kUpdateTitle) != vbYes)
        return;
    // Nothing has been replaced yet; the work is left to PerformRestore with the values of Plan().
    accept();
}

void PerformRestore(const RestorePlan& plan)
{
    // The file must be closed before it is renamed over, and the forms go so that no view works on
    // it meanwhile. Events still queued then run before the swap.
    CloseDataFile();
    UnloadAllForms();
    QCoreApplication::processEvents();

    bool replaced = false;
    try {
        WaitCursor wait;
        ReplaceDataFile(plan.strFilePath);
        replaced = true;
    } catch (const DlError& e) {
        ReportError(e);
    }

    if (replaced && plan.DBVerBak != DBVer) {
        MsgBox(QStringLiteral("복구가 완료되었습니다. DB 업그레이드후, Dayloom를 다시 실행해 주세요."), vbOKOnly, AppTitle());
        UnloadAllForms();
        EndProgram();
        // Without this return, an EndProgram that comes back would let the code below open a file
        // of another data version.
        return;
    }

    // The restored file, or after a failure the old one, which is still in place.
    if (OpenDataFile()) {
        // A backup of this version written before the lists' indexes were
        // part of the layout gets them, as the start gives them.
        EnsureIndexes(DB());
        // A failure here is told but does not stop the views from being loaded again.
        try {
            ReloadInfoCopies();
        } catch (const DlError& e) {
            ReportError(e);
        }
    }
    // The forms were unloaded above, so the views are reloaded after a failed replacement too,
    // then from the old data.
    ReloadViews();
    if (replaced)
        MsgBox(plan.strDate + QStringLiteral(" 에 백업된 데이터로 복구가 완료되었습니다."), vbOKOnly, AppTitle());
}

} // namespace dl::maint
