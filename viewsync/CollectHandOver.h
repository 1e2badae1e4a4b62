#pragma once

// How a collected item (an inbox, review-later or someday/maybe item) is
// handed to the window that turns it into another record, and how that
// window, once it has saved, has the item's list drop the item.
//
// The window that saves the new record deletes the collected item by its
// number in the same transaction as the save (DeleteCollectedItem), and after
// the commit calls CollectedItemRemoved, which has the origin list drop the
// row (its procedure "RemoveProcessedRow", during which
// RemovedCollectedItemNo() gives the item's number) and the home view renew
// its counter or review list.

#include <QString>

namespace dl {

struct CollectedItemHandOver {
    qint16 FromFRMID = 0;    // 1 inbox, 2 review-later, 3 someday/maybe
    qint32 FromItemNo = 0;   // IbNo, FrNo or SmNo of the item
    QString TitleHead;       // "[연기] ", "[위임] " or empty (next actions only)
    QString TempTitle;
    QString TempMemo;
    QString CategoryText;    // the item's category name; empty for none
};

// Runs a window's command with the hand-over in force; false when the
// command is not registered.
bool RunCommandWithItem(const QString& command, const CollectedItemHandOver& item);
// The hand-over while such a command runs; an empty one otherwise.
const CollectedItemHandOver& HandedOverItem();

// The list window of an origin code ("frmInbox", "frmReview", "frmSM"), or
// empty text for any other code.
QString CollectedOriginForm(int fromFrmId);
// The home view's procedure that follows that list ("SetInboxList",
// "SetReview", "SetSMList"), or empty text.
QString CollectedHomeProc(int fromFrmId);

// The private flag of a collected item; false when there is no such item.
// Errors reach the caller.
bool CollectedItemPrivate(int fromFrmId, qint32 itemNo);
// Deletes the collected item by its number; run it inside the transaction
// that writes the new record. Errors reach the caller.
void DeleteCollectedItem(int fromFrmId, qint32 itemNo);
// After the commit: the origin list drops the item's row and renews its
// count, and the home view follows (a list without "RemoveProcessedRow"
// loses the row of that number, and the home view is told directly).
void CollectedItemRemoved(int fromFrmId, qint32 itemNo);
qint32 RemovedCollectedItemNo();

} // namespace dl
