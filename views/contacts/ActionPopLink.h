#pragma once

#include <QtGlobal>

namespace dl::contacts {

// Answers the next-action window's requests for the picker
// ("frmFindPrjCont_CONT", "frmFindPrjCont_PRJ") and for the contact window of
// a linked contact ("frmContPop_Edit").
void RegisterActionPopLinks();

// Opens the next action n in the next-action window (PopMode 1); does
// nothing while that window is not part of the program.
void OpenActionForEdit(qint32 n);

} // namespace dl::contacts
