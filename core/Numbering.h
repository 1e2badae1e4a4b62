#pragma once

#include <QString>

namespace dl {

// New record numbers: the largest number of the table plus one, 1 for an empty
// table; -1 after an error (shown as "n; text"), including a table whose
// largest number is the largest 32-bit number ("6; 오버플로").
qint32 GetNewInboxNo();
qint32 GetNewSMNo();
qint32 GetNewNANo();
qint32 GetNewLkNo();
qint32 GetNewPrjNo();
qint32 GetNewSdayNo();
qint32 GetNewFrNo();
qint32 GetNewContNo();
qint32 GetNewNtNo();
qint32 GetNewCiNo();

// Single values by record number. No row gives empty text or 0; an error is
// shown and gives the fixed error result (empty text, "-1" or -1).
QString GetLkCatName(qint32 lkNo);
qint32 GetLkNo(const QString& kind, const QString& name);
QString GetPrjTitle(qint32 prjNo);
QString GetPrjStatus(qint32 prjNo);
qint16 GetPrjPrivateChk(qint32 prjNo);
QString GetContLook(qint32 contNo);
qint16 GetContPrivateChk(qint32 contNo);

// How many records of a table use a category; the table is one of the nine
// category-bearing tables, named exactly. An error shows "n:text" and gives 0.
qint32 CountCatUse(qint32 catNo, const QString& tableName);

} // namespace dl
