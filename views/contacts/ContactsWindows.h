#pragma once

// The contact windows as other modules use them: the contacts view's
// registration, the contact editing window (frmContPop) and the
// contact-or-project picker (frmFindPrjCont).

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace dl {

// Registers the contacts view (frmCont, tab 5) with the main window's view
// loader and the commands "mnuEdit_New_Cont" (a new contact) and
// "mnuFile_ContInOut" (the contact exchange chooser).
void RegisterContactsViews();

namespace contacts {

// ---- the contact editing window -------------------------------------------
// Opens frmContPop modally with the main window as owner: popMode 0 a new
// contact, 1 the contact contId. Sets the shared PopMode. Returns when the
// window has closed; the window saves, deletes and refreshes the views itself.
void OpenContactWindow(int popMode, qint32 contId = 0);

// ---- the contact-or-project picker ------------------------------------------
// What the user chose: the record number (ContNo or PrjNo) and the row's text
// without leading and trailing blanks (the display name or project title).
struct PickChoice {
    qint32 number = 0;
    QString caption;
};
using PickHandler = std::function<void(const PickChoice&)>;

// Opens frmFindPrjCont modally: nMode "CONT" lists contacts (and offers
// "  연락처 추가(&A)"), "PRJ" lists projects that are not finished. When the
// user chooses a row, onChoose runs with it before the picker closes (the
// next-action window sets its link label there: Tag = number, Caption =
// caption, Enabled = true) and the choice is returned; closing without a
// choice returns nothing and runs nothing.
std::optional<PickChoice> OpenPicker(const QString& nMode, const PickHandler& onChoose = {});

// ---- the file dialog of the exchange windows ---------------------------------
// Asks for a CSV file: save form (export) or open form (import). Returns the
// chosen full path, or empty text when the user cancelled. Tests put their
// own chooser in place; the previous one is returned.
struct FileRequest {
    bool save = false;
    QString title;
    QString filter;
    QString folder;
    QString defaultSuffix;  // save form: added to a name typed without one ("csv")
};
using FileChooser = std::function<QString(const FileRequest&, QWidget* owner)>;
FileChooser SetFileChooser(FileChooser chooser);

} // namespace contacts
} // namespace dl
