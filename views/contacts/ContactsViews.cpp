/*
 * Connects the contact windows to the rest of the program: it registers the view and its menu
 * commands, and opens the editing, picker and exchange windows modally over the main window. Each
 * window lives on the stack of the function that opens it, so results are read after ShowModal
 * returns and before the function ends. File choice goes through one replaceable chooser, with
 * QFileDialog as the fallback.
 */
#include "ContactsWindows.h"

#include "ActionPopLink.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmCont.h"
#include "frmContIO.h"
#include "frmContPop.h"
#include "frmFindPrjCont.h"

#include <QFileDialog>

#include <utility>

namespace dl {

void RegisterContactsViews()
{
    RegisterViewFactory(QStringLiteral("frmCont"), kViewContact,
                        [](QWidget* parent) -> QWidget* { return new contacts::frmCont(parent); });
    RegisterCommand(QStringLiteral("mnuEdit_New_Cont"), [] { contacts::OpenContactWindow(0); });
    RegisterCommand(QStringLiteral("mnuFile_ContInOut"), [] { contacts::OpenContactExchange(); });
    contacts::RegisterActionPopLinks();
}

namespace contacts {
namespace {

QWidget* mainWindow()
{
    return Windows::Find(QStringLiteral("frmMain"));
}

// Starts out empty, which makes ChooseFile show the real dialog.
FileChooser& fileChooser()
{
    static FileChooser chooser;
    return chooser;
}

// The last file chosen, kept from one use to the next (also after a cancel).
QString& lastFile()
{
    static QString path;
    return path;
}

} // namespace

void OpenContactWindow(int popMode, qint32 contId)
{
    // PopMode is shared state and is set before the window exists; the contact number follows
    // before Load, so both are in place when it runs.
    PopMode = popMode;
    frmContPop pop(mainWindow());
    pop.IngContID = contId;
    pop.Load();
    Windows::ShowModal(pop);
}

std::optional<PickChoice> OpenPicker(const QString& nMode, const PickHandler& onChoose)
{
    frmFindPrjCont picker(mainWindow());
    picker.nMode = nMode;
    // Mode and handler are set before Load and the modal loop, during which the user makes the
    // choice.
    picker.onChoose = onChoose;
    picker.Load();
    Windows::ShowModal(picker);
    return picker.chosen;
}

FileChooser SetFileChooser(FileChooser chooser)
{
    // Passing an empty chooser brings QFileDialog back.
    return std::exchange(fileChooser(), std::move(chooser));
}

QString ChooseFile(const FileRequest& req, QWidget* owner)
{
    // A chooser put in place answers alone; the remembered path is neither used nor changed.
    if (fileChooser())
        return fileChooser()(req, owner);
    // The remembered path wins over the requested folder, and is shared by the save and open
    // forms.
    const QString start = lastFile().isEmpty() ? req.folder : lastFile();
    QFileDialog dialog(owner, req.title, start, req.filter);
    dialog.setObjectName(QStringLiteral("cdlMain"));
    dialog.setAcceptMode(req.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(req.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A plain name typed in the save form gets the suffix before the
    // question about replacing a file, so the file is found again by the
    // open form's "*.csv" filter.
    if (req.save)
        dialog.setDefaultSuffix(req.defaultSuffix);
    const QString path = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                             ? dialog.selectedFiles().constFirst()
                             : QString();
    if (!path.isEmpty())
        lastFile() = path;
    return path;
}

void OpenContactExchange()
{
    int next = -1;
    {
        frmContIO chooser(mainWindow());
        Windows::ShowModal(chooser);
        next = chooser.next;
    }
    if (next == 0) {
        frmContIO_In in(mainWindow());
        Windows::ShowModal(in);
    } else if (next == 1) {
        frmContIO_Out out(mainWindow());
        Windows::ShowModal(out);
    }
}

} // namespace contacts
} // namespace dl
