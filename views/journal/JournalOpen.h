#pragma once

// The editing windows of other modules that the journal and the search open,
// each in edit mode (PopMode 1) on one record, modally with the main window
// as owner. Each goes through the owning module's interface when that module
// is part of the build, otherwise through the command it registers (and does
// nothing visible while nobody registers it). Each returns when the window
// has closed; failures reach the caller as DlError.

#include <QtGlobal>

namespace dl::journal {

void OpenActionWindow(qint32 naNo);     // frmActionPop, IngActionID
void OpenProjectWindow(qint32 prjNo);   // frmProjectPop, IngPrjID
void OpenCalInfoWindow(qint32 ciNo);    // frmCalInfoPop, IngInfoID
void OpenContactWindow(qint32 contNo);  // frmContPop, IngContID

// The item windows of the collection lists.
enum class ItemWindow { Inbox, SM, Review, Memo };
void OpenItemWindow(ItemWindow which, qint32 no);  // frmInboxPop, frmSMPop, frmReviewPop, frmMemoPop

} // namespace dl::journal
