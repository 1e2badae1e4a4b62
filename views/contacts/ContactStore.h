#pragma once

// The SQL of the contact windows: the contacts view's list, detail and linked
// actions, deleting a contact, loading and saving one contact, the picker's
// lists, and the export and import of contacts. Every function throws
// DlError on a failure of the data file.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dl::contacts {

inline const QString kAll = QStringLiteral("모두");
inline const QString kNoCat = QStringLiteral("범주없음");
inline const QString kEditCat = QStringLiteral("범주편집...");
inline const QString kSdayPlaceholder = QStringLiteral("기념일이름");
inline constexpr qint32 kContNoCat = 20;  // "범주없음" of the contact categories

// The sort orders of the contacts view.
inline const QString kSortNameCompany = QStringLiteral("이름,회사명");
inline const QString kSortCompanyName = QStringLiteral("회사명,이름");
inline const QString kSortLook = QStringLiteral("표시방법");
const QStringList& SortChoices();

// One row of TContactTable. A Null text reads as empty.
struct ContactRecord {
    qint32 ContNo = 0;
    qint32 ContCat = kContNoCat;
    QString ContName, ContCompany, ContLook;
    QString ContCellPhone, ContTelHome, ContTelOffice, ContFax;
    QString ContAddr, ContEmail;
    QString ContSday1Title = kSdayPlaceholder, ContSday1;
    int ContSday1m = 0, ContSday1t = 0;
    QString ContSday2Title = kSdayPlaceholder, ContSday2;
    int ContSday2m = 0, ContSday2t = 0;
    QString ContMemo;
    int ContPrivateChk = 0;
    QString CatName;  // name of ContCat, filled by the list readers
};

// ---- the contacts view --------------------------------------------------------
struct ContactFilter {
    QString category = kAll;   // a name of kind "CT", "범주없음" or "모두"
    QString sort = kSortNameCompany;
    QString search;            // as typed; blanks only is no search
    bool privateHidden = false;
};
// Whether the search text starts a search (more than blanks).
bool IsSearch(const QString& text);
// What the contact list shows of a contact (LoadContact reads the rest).
struct ContactListRow {
    qint32 ContNo = 0;
    QString ContName, ContCompany, ContLook, ContEmail;
    bool HasMemo = false;  // a memo that is not empty
    int ContPrivateChk = 0;
    QString CatName;
};
std::vector<ContactListRow> LoadContactList(const ContactFilter& filter);
std::optional<ContactRecord> LoadContact(qint32 contNo);

// The detail text of a contact (tab-separated captions, CR LF line breaks).
QString ContactDetailText(const ContactRecord& c);

// One next action linked to a contact, as the linked-action list shows it.
struct LinkedAction {
    qint32 NaNo = 0;
    QString NaTitle, NaMemo, NaStartDueDate, NaStartTime;
    qint32 NaPrjLinkNo = 0;
    qint32 NaPlace = 0;
    int NaCompleteChk = 0;
    int NaTimedChk = 0;
};
struct LinkedActions {
    long count = 0;                   // every linked action, also those left out
    std::vector<LinkedAction> rows;   // latest date first, undated last
};
LinkedActions LoadLinkedActions(qint32 contNo, bool privateHidden);
// The small icon of a linked action's row.
QString LinkedActionIcon(const LinkedAction& a);

long CountLinkedActions(qint32 contNo);
// Unlinks the contact's next actions and deletes the contact, in one
// transaction. False when no contact had that number (nothing changed).
bool DeleteContact(qint32 contNo);

// ---- the contact window -------------------------------------------------------
// Writes a new contact (ContNo is given the next free number and returned)
// or changes the contact with c.ContNo; the category is the kind-"CT" row
// named `category`. Throws DlError when the category is unknown (nothing is
// written) or when the contact to change is gone (3167).
qint32 SaveContact(ContactRecord& c, const QString& category);
// Names of kind "CT" in name order, without empty names and "범주없음".
QStringList ContactCategoryNames();

// ---- the picker -----------------------------------------------------------------
struct PickRow {
    qint32 no = 0;
    QString text;
};
// "CONT": contacts by display name; "PRJ": projects not finished, by title.
// Private records are left out while private items are hidden.
std::vector<PickRow> LoadPickList(const QString& nMode, const QString& search, bool privateHidden);

// ---- export and import ---------------------------------------------------------
// Contacts of a category ("모두", "범주없음" or a name) by name.
std::vector<ContactRecord> LoadExportList(const QString& category, bool privateHidden);

// Stores prepared import rows (20 cells each, see ContactExchange.h) as new
// contacts after the existing ones, or in place of all of them (then every
// next action loses its contact link). One transaction: a failure leaves the
// data file as it was. Returns the number stored.
int ImportContacts(const std::vector<QStringList>& rows, bool replace);
// The first kind-"CT" category with that name, letter case aside; 0 when none.
qint32 GetCatNoByName(const QString& name);

// Leading and trailing blanks removed (blanks only; line breaks stay).
QString TrimBlanks(const QString& text);

} // namespace dl::contacts
