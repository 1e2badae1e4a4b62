#include "Maintenance.h"

#include "BackupWindows.h"
#include "CategoryWindows.h"
#include "DlError.h"
#include "MaintCommon.h"
#include "MaintSeams.h"
#include "OpenRequest.h"
#include "Startup.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmDataInfo.h"
#include "frmPref.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QTimer>

#include <optional>

namespace dl {
namespace {

ColorChooser& colorChooser()
{
    static ColorChooser chooser;
    return chooser;
}

FileChooser& fileChooser()
{
    static FileChooser chooser;
    return chooser;
}

ProgramEnder& programEnder()
{
    static ProgramEnder ender;
    return ender;
}

// Runs a window command; a failure is shown in the program's plain form.
void guarded(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// The kind handed over with a command, or the command's own kind.
QString requestedKind(const QString& command, const QString& fallback)
{
    const QString kind = OpenRequest(command).value(QStringLiteral("IngCatID")).toString();
    return kind.isEmpty() ? fallback : kind;
}

} // namespace

namespace maint {

std::optional<QColor> ChooseColor(const QColor& initial, QWidget* owner)
{
    if (colorChooser())
        return colorChooser()(initial, owner);
    const QColor c = QColorDialog::getColor(initial, owner);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

QString ChooseFile(QWidget* owner, const QString& title, const QString& folder, const QString& filter)
{
    if (fileChooser())
        return fileChooser()(owner, title, folder, filter);
    return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

void EndProgram()
{
    if (programEnder()) {
        programEnder()();
        return;
    }
    // Ends once control is back in the event loop: the window whose command
    // runs this must not be destroyed under it.
    QTimer::singleShot(0, qApp, [] {
        EndRun();
        QCoreApplication::quit();
    });
}

} // namespace maint

ColorChooser SetColorChooser(ColorChooser chooser)
{
    return std::exchange(colorChooser(), std::move(chooser));
}

FileChooser SetFileChooser(FileChooser chooser)
{
    return std::exchange(fileChooser(), std::move(chooser));
}

ProgramEnder SetProgramEnder(ProgramEnder ender)
{
    return std::exchange(programEnder(), std::move(ender));
}

void OpenCategoryManager(const QString& kind)
{
    maint::CategoryWindow window(maint::MainOwner(), false, kind);
    // "확인" and Esc bring the views' filters up to date as they close the
    // window; closed any other way (its title bar), the filters are brought
    // up to date here, so that no view stays on "범주편집..." or on a name
    // that the window changed.
    if (Windows::ShowModal(window) != QDialog::Accepted)
        RefreshCatCombos();
}

void OpenCategoryEditor(const QString& kind, const QString& caption)
{
    maint::CategoryWindow window(maint::MainOwner(), true, kind, caption);
    Windows::ShowModal(window);
}

void RegisterMaintenanceWindows()
{
    RegisterCommand(QStringLiteral("mnuFile_DataInfo"), [] {
        guarded([] {
            maint::frmDataInfo window(maint::MainOwner());
            Windows::ShowModal(window);
        });
    });
    RegisterCommand(QStringLiteral("mnuFile_DBBackup"), [] {
        guarded([] {
            maint::frmDataBackup window(maint::MainOwner());
            Windows::ShowModal(window);
        });
    });
    RegisterCommand(QStringLiteral("BackupOnExit"), [] {
        // The window is loaded for the backup and never shown; failures go
        // to the caller.
        maint::frmDataBackup window(maint::MainOwner());
        window.BackupOnExit();
    });
    RegisterCommand(QStringLiteral("mnuFile_DBRestore"), [] {
        guarded([] {
            std::optional<maint::RestorePlan> plan;
            {
                maint::frmDataRestore window(maint::MainOwner());
                if (Windows::ShowModal(window) == QDialog::Accepted)
                    plan = window.Plan();
            }
            if (plan)
                maint::PerformRestore(*plan);
        });
    });
    RegisterCommand(QStringLiteral("mnuTool_Pref"), [] {
        guarded([] {
            maint::frmPref window(maint::MainOwner());
            Windows::ShowModal(window);
        });
    });
    RegisterCommand(QStringLiteral("mnuTool_Cat"), [] { guarded([] { OpenCategoryManager(QStringLiteral("NA")); }); });
    for (const char* kind : {"NA", "AP", "CT", "MO"}) {
        const QString command = QStringLiteral("frmCat2_") + QLatin1String(kind);
        const QString k = QString::fromLatin1(kind);
        RegisterCommand(command, [command, k] { guarded([&] { OpenCategoryManager(requestedKind(command, k)); }); });
    }
    RegisterCommand(QStringLiteral("frmCat_SD"), [] {
        guarded([] { OpenCategoryEditor(QStringLiteral("SD"), QStringLiteral("기념일")); });
    });
    RegisterCommand(QStringLiteral("frmCat"), [] {
        guarded([] {
            const QVariantMap req = OpenRequest(QStringLiteral("frmCat"));
            QString kind = req.value(QStringLiteral("IngCatID")).toString();
            QString caption = req.value(QStringLiteral("IngCaption")).toString();
            if (kind.isEmpty())
                kind = QStringLiteral("SD");
            if (caption.isEmpty() && kind == QLatin1String("SD"))
                caption = QStringLiteral("기념일");
            OpenCategoryEditor(kind, caption);
        });
    });
}

} // namespace dl
