#pragma once

// The SQL of the collection lists and their editing windows: the inbox
// (TInboxTable), someday/maybe (TSmTable) and review-later (TFReviewTable)
// items and the memos (TNoteTable). User text reaches the queries only as
// bound parameters. Errors (DlError) reach the caller.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dl::collect {

// The three collected kinds; the numbers are the origin codes (FromFRMID).
enum class Kind : int { Inbox = 1, Review = 2, SM = 3 };

struct KindInfo {
    Kind kind;
    const char* table;       // "TInboxTable"
    const char* prefix;      // "Ib"
    const char* form;        // "frmInbox"
    const char* homeProc;    // the home view's procedure after a change ("SetInboxList")
    const char* orderBy;     // the list's order
};
const KindInfo& InfoOf(Kind kind);

struct ItemRow {
    qint32 No = 0;
    QString Title;
    QString Memo;
    qint32 Cat = 0;
    QString CatName;
    bool Private = false;
    QString InputDate;   // "yyyy-mm-dd"
    QString ReviewDate;  // review-later only
};

// The items of a kind in the list's order. catNo < 0 lists all; otherwise
// the items filed under that lookup number. Rows without a number are left
// out, and private rows while `privateHidden`.
std::vector<ItemRow> LoadItems(Kind kind, qint32 catNo, bool privateHidden);
std::optional<ItemRow> LoadItem(Kind kind, qint32 no);
// Deletes one item by its number; returns whether a row was deleted.
bool DeleteItem(Kind kind, qint32 no);

struct ItemData {
    QString InputDate;
    QString ReviewDate;  // review-later only
    QString Title;       // stored as given
    QString Memo;
    qint32 Cat = 0;
    bool Private = false;
};

// Writes an item: editNo > 0 updates that item by its number (a gone item
// raises error 3021 and writes nothing); editNo 0 adds one under a new
// number. With an origin (fromFrmId 1..3 and fromItemNo > 0) the collected
// item it was made from is deleted in the same transaction. Returns the
// item's number; 0 when the numbering failed (its error has been shown) and
// nothing was written.
qint32 SaveItem(Kind kind, qint32 editNo, const ItemData& data, int fromFrmId = 0, qint32 fromItemNo = 0);

// ---- memos -----------------------------------------------------------------

struct MemoRow {
    qint32 NtNo = 0;
    QString NtTitle;
    QString NtMemo;
    qint32 NtCat = 0;
    QString CatName;
    QString NtDate;
    bool Private = false;
};

enum class MemoSort { Title, Date };

// The rows carry no memo text (NtMemo empty; LoadMemo reads it).
// catNo < 0 lists every category. An empty `search` (after removing the
// blanks at its ends) searches nothing; otherwise title followed directly by
// memo must contain the text as typed ("*" and "?" are wildcards), letter
// case aside.
std::vector<MemoRow> LoadMemos(qint32 catNo, const QString& search, MemoSort sort, bool privateHidden);
std::optional<MemoRow> LoadMemo(qint32 no);
bool DeleteMemo(qint32 no);

struct MemoData {
    QString NtDate;
    QString NtTitle;
    QString NtMemo;
    qint32 NtCat = 0;
    bool Private = false;
};
// As SaveItem, for TNoteTable.
qint32 SaveMemo(qint32 editNo, const MemoData& data, int fromFrmId = 0, qint32 fromItemNo = 0);

// ---- shared pieces -----------------------------------------------------------

// The category names of a lookup kind in name order, without "범주없음";
// an empty name is listed (the collection windows keep such a category).
QStringList CategoryNames(const QString& kind);

// Text with the space character removed at both ends (tabs and line breaks stay).
QString TrimSpaces(const QString& text);
// The automatic title of a memo: the first line (lines end at CR LF or LF)
// that is not empty once its spaces are removed, trimmed and cut to 90
// characters; empty text when no line qualifies.
QString AutoMemoTitle(const QString& content);
// "yyyy-mm-dd" shown as "yy-mm-dd"; other text unchanged.
QString ShortDate(const QString& stored);
// The search pattern of the memo pad for the engine's LIKE: "*" and "?" as
// wildcards, every other character literal.
QString MemoSearchPattern(const QString& typed);

} // namespace dl::collect
