/*
 * Reads the lookup names of one kind from the database and puts them in a combo box between fixed
 * lead and trail entries. A failed read is reported and leaves only the lead entries.
 */
#include "ViewLookups.h"

#include "DlError.h"
#include "SharedState.h"
#include "db/Database.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace dl::ui {

QStringList CategoryNames(const QString& kind, BlankNames blanks)
{
    QStringList names;
    auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT LkCatName FROM TLookUpTable WHERE LkCatID = ?1 ORDER BY LkCatName"), {kind});
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.IsNull("LkCatName"))
            continue;
        const QString name = rs.Text("LkCatName");
        if ((name.isEmpty() && blanks == BlankNames::Skip) || name == QStringLiteral("범주없음"))
            continue;
        names << name;
    }
    return names;
}

bool FillCategoryBox(QComboBox* box, const QString& kind, const QStringList& lead, const QStringList& trail,
                     QStringList (*names)(const QString& kind))
{
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(lead);
    try {
        // The names are read whole before any is added, so a read that throws part way leaves no
        // partial list.
        box->addItems(names(kind));
    } catch (const DlError& e) {
        ReportError(e);
        return false;
    }
    box->addItems(trail);
    return true;
}

} // namespace dl::ui
