#pragma once

// Categories, preferences and data maintenance: what the rest of the program
// reaches of this module. RegisterMaintenanceWindows() registers the commands
// the main window and the views run by name:
//
//   "mnuFile_DataInfo"   the data information window
//   "mnuFile_DBBackup"   the backup window
//   "mnuFile_DBRestore"  the restore window
//   "mnuTool_Cat"        the category management window on kind "NA"
//   "mnuTool_Pref"       the preferences window
//   "BackupOnExit"       the backup at exit (the data file is closed already);
//                        a failure throws DlError for the caller to report
//   "frmCat2_NA", "frmCat2_AP", "frmCat2_CT", "frmCat2_MO"
//                        the category management window on that kind; the
//                        kind may also come as the open request's "IngCatID"
//   "frmCat_SD"          the per-kind editor on "SD", captioned "기념일"
//   "frmCat"             the per-kind editor on the kind and caption handed
//                        over as the open request's "IngCatID"/"IngCaption"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace dl {

void RegisterMaintenanceWindows();

// The category management window, modal, on a kind ("NA", "CT", "MO", "AP").
void OpenCategoryManager(const QString& kind);
// The per-kind category editor, modal, on a kind with a title.
void OpenCategoryEditor(const QString& kind, const QString& caption);

// Refills every loaded view's category and context filters, selects each
// filter's remembered entry again ("모두" when it is gone) and runs the
// filter's handler, so each view rebuilds once.
void RefreshCatCombos();

// ---- seams for the choosers and the end of the program --------------------
// The colour chooser: the chosen colour, or nothing when the user cancels.
using ColorChooser = std::function<std::optional<QColor>(const QColor& initial, QWidget* owner)>;
ColorChooser SetColorChooser(ColorChooser chooser);  // empty: QColorDialog
// The file-open chooser: the chosen file's path, or empty text on cancel.
using FileChooser =
    std::function<QString(QWidget* owner, const QString& title, const QString& folder, const QString& filter)>;
FileChooser SetFileChooser(FileChooser chooser);  // empty: QFileDialog
// Ends the program after a restore of a backup of another data version. The
// default ends the run (EndRun) and leaves the event loop once control is
// back in it.
using ProgramEnder = std::function<void()>;
ProgramEnder SetProgramEnder(ProgramEnder ender);

} // namespace dl
