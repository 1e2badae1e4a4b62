/*
 * Carries a collected item to the command that turns it into another record, then clears it from
 * its origin. Two function-local statics hold the state, the item handed over and the number being
 * removed, and each is set just for the length of one call. An origin code from 1 to 3 picks the
 * table, the list window and the home procedure; any other code gives nothing, and the removal
 * steps return without acting.
 */
#include "CollectHandOver.h"

#include "ListRows.h"
#include "SharedState.h"
#include "ViewRegistry.h"

#include <QTreeWidget>

namespace dl {
namespace {

CollectedItemHandOver& handOver()
{
    static CollectedItemHandOver h;
    return h;
}

// Holds 0 except while CollectedItemRemoved runs.
qint32& removedNo()
{
    static qint32 n = 0;
    return n;
}

struct Origin {
    const char* table;
    const char* key;
    const char* privateField;
};

// Code 2 gives origins[1], the TFReviewTable entry; the range check must grow with the array.
const Origin* originOf(int fromFrmId)
{
    static const Origin origins[] = {
        {"TInboxTable", "IbNo", "IbPrivateChk"},
        {"TFReviewTable", "FrNo", "FrPrivateChk"},
        {"TSmTable", "SmNo", "SmPrivateChk"},
    };
    if (fromFrmId < 1 || fromFrmId > 3)
        return nullptr;
    return &origins[fromFrmId - 1];
}

} // namespace

bool RunCommandWithItem(const QString& command, const CollectedItemHandOver& item)
{
    handOver() = item;
    // The destructor empties the hand-over also when the command throws. HandedOverItem returns a
    // reference to this same object, so a caller that needs the item after the command must copy
    // it.
    struct Reset {
        ~Reset() { handOver() = CollectedItemHandOver{}; }
    } reset;
    return RunCommand(command);
}

const CollectedItemHandOver& HandedOverItem()
{
    return handOver();
}

QString CollectedOriginForm(int fromFrmId)
{
    switch (fromFrmId) {
    case 1: return QStringLiteral("frmInbox");
    case 2: return QStringLiteral("frmReview");
    case 3: return QStringLiteral("frmSM");
    default: return QString();
    }
}

QString CollectedHomeProc(int fromFrmId)
{
    switch (fromFrmId) {
    case 1: return QStringLiteral("SetInboxList");
    case 2: return QStringLiteral("SetReview");
    case 3: return QStringLiteral("SetSMList");
    default: return QString();
    }
}

bool CollectedItemPrivate(int fromFrmId, qint32 itemNo)
{
    const Origin* o = originOf(fromFrmId);
    if (!o)
        return false;
    // Table and field names cannot be bound as SQL parameters, so they come from the fixed origins
    // table; the item number is bound.
    const auto rs = DB().OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1")
                                           .arg(QLatin1String(o->privateField), QLatin1String(o->table),
                                                QLatin1String(o->key)),
                                       {itemNo});
    return rs.RecordCount() > 0 && rs.Long(QLatin1String(o->privateField)) == 1;
}

void DeleteCollectedItem(int fromFrmId, qint32 itemNo)
{
    const Origin* o = originOf(fromFrmId);
    if (!o)
        return;
    DB().Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?1").arg(QLatin1String(o->table), QLatin1String(o->key)),
                 {itemNo});
}

void CollectedItemRemoved(int fromFrmId, qint32 itemNo)
{
    const QString form = CollectedOriginForm(fromFrmId);
    if (form.isEmpty())
        return;
    removedNo() = itemNo;
    struct Reset {
        ~Reset() { removedNo() = 0; }
    } reset;
    // The list renews the home view itself. Without that procedure a list
    // loses the row of the item's number (whichever row is current), and the
    // home view is told here.
    if (CallViewProc(form, QStringLiteral("RemoveProcessedRow")))
        return;
    if (QTreeWidget* lv = ViewList(form, QStringLiteral("lvList"))) {
        for (int i = 0; i < lv->topLevelItemCount(); ++i) {
            const QString key = RowKey(lv->topLevelItem(i));
            // The loop stops right after the removal, since the count and the indexes have
            // shifted.
            if (KeyNumber(key) == itemNo) {
                RemoveRowByKey(lv, key);
                break;
            }
        }
    }
    CallViewProc(QStringLiteral("frmHome"), CollectedHomeProc(fromFrmId));
}

qint32 RemovedCollectedItemNo()
{
    return removedNo();
}

} // namespace dl
