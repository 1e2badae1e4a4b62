/*
 * Connects message boxes and the busy state to Qt widgets. Installation adds the accessibility
 * factory and the Alt filter, then registers callbacks for showing a box and changing the pointer.
 * A box call's result codes become Qt buttons, and the clicked button is translated back to one of
 * those codes.
 */
#include "DesktopPlatform.h"

#include "AltLetters.h"
#include "Busy.h"
#include "ComboAccessible.h"
#include "MsgBox.h"

#include <QApplication>
#include <QMessageBox>

namespace dl {
namespace {

QMessageBox::StandardButton standardButton(int result)
{
    switch (result) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    default: return QMessageBox::No;
    }
}

int showBox(const MsgBoxCall& call)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(call.title);
    box.setText(call.text);
    box.setTextFormat(Qt::PlainText);
    switch (call.icon()) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const std::vector<int> results = ButtonResults(call.buttons());
    for (int r : results)
        box.addButton(standardButton(r));
    std::size_t defaultIndex = 0;
    if (call.style & vbDefaultButton2)
        defaultIndex = 1;
    else if (call.style & vbDefaultButton3)
        defaultIndex = 2;
    // A third-button default in a box of two gives index 2, which is out of range, so Qt is left
    // to choose.
    if (defaultIndex < results.size())
        box.setDefaultButton(standardButton(results[defaultIndex]));
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (int r : results)
        if (standardButton(r) == clicked)
            return r;
    // Reached when no button was clicked: the lookup then gives NoButton, which standardButton()
    // never returns.
    return ClosedBoxResult(call.buttons());
}

} // namespace

void InstallDesktopPlatform()
{
    InstallComboBoxAccessible();
    InstallAltLetterGuard();
    SetMsgBoxPresenter(showBox);
    // Qt stacks override cursors, so each true needs a matching false.
    SetBusyPointer([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::restoreOverrideCursor();
    });
}

} // namespace dl
