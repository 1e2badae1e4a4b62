#pragma once

// The collection lists' public face: registration of the four views and of
// the commands that open their editing windows, and how other windows open
// those editing windows (the search window opens its hits with them).

#include <QString>

namespace dl {

// Registers the views frmInbox, frmSM, frmReview and frmMemo and the
// commands "mnuEdit_New_InBox", "mnuEdit_New_SM", "mnuEdit_New_Review" and
// "mnuEdit_New_Memo".
void RegisterCollectViews();

namespace collect {

// Which editing window: the three item windows and the memo window.
enum class PopKind : int { Inbox = 1, Review = 2, SM = 3, Memo = 4 };

struct PopArgs {
    int PopMode = 0;          // 0 new record, 1 edit IngID
    qint32 IngID = 0;         // IngInboxID, IngSMID, IngReviewID, IngMemoID
    qint16 FromFRMID = 0;     // a record made from a collected item: 1 inbox, 2 review-later, 3 someday/maybe
    qint32 FromItemNo = 0;    // that item's number (deleted with the save)
    QString TempTitle;
    QString TempMemo;
    QString CategoryText;     // put into the category box after the load (not for memos)
};

// Opens the editing window modally with the main window as owner; returns
// when it has closed.
void OpenPop(PopKind kind, const PopArgs& args);

} // namespace collect
} // namespace dl
