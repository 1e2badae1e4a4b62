#include "PrjComplete.h"

#include "MsgBox.h"
#include "Numbering.h"
#include "Preferences.h"
#include "SharedState.h"
#include "ViewRegistry.h"

namespace dl {

bool HasOpenPrjActions(qint32 prjNo)
{
    // The flag is read and cleared before anything can fail, so it never
    // outlives this call.
    const bool alreadyDone = CmbSetFlag == 1;
    if (alreadyDone)
        CmbSetFlag = 0;
    try {
        const auto rs = DB().OpenRecordset(
            QStringLiteral("SELECT NaNo FROM TNextActionTable WHERE NaPrjLinkNo = ?1 AND NaCompleteChk = 0"), {prjNo});
        const long open = rs.RecordCount();
        return alreadyDone ? open >= 1 : open > 1;
    } catch (const DlError& e) {
        ReportError(e);
        return true;
    }
}

void OfferPrjComplete(qint32 prjNo)
{
    const QString status = GetPrjStatus(prjNo).trimmed();
    const bool others = HasOpenPrjActions(prjNo);
    // "-1" is a failed lookup (already shown); empty text, a project that no
    // longer exists.
    if (status.isEmpty() || status == QStringLiteral("-1"))
        return;
    if (status == QStringLiteral("완료") || others)
        return;

    const QString text = QStringLiteral("프로젝트에 포함된 다음행동이 모두 완료되었습니다.") + "\r\n\r\n" +
                         QStringLiteral("해당 프로젝트를 [완료]처리 하시겠습니까?");
    if (MsgBox(text, vbYesNo + vbInformation, QStringLiteral("입력확인")) != vbYes)
        return;

    {
        auto t = DB().OpenTable(QStringLiteral("TProjectTable"));
        t.Seek(prjNo);
        t.Edit();  // a project deleted meanwhile stops here (3021)
        t.SetField(QStringLiteral("PrjStatus"), QStringLiteral("완료"));
        t.SetField(QStringLiteral("PrjColor"), static_cast<qlonglong>(Pref.PrjClrFinish));
        t.Update();
    }
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetPrjList"));
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetPrjDetail"));
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetActionList"));
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetActionDetail"));
    CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetPrjList"));
}

} // namespace dl
