#include "Compact.h"

#include "DamageCheck.h"
#include "DataFile.h"
#include "DlError.h"
#include "MsgBox.h"
#include "PrivateFile.h"
#include "SharedState.h"
#include "Startup.h"
#include "WaitCursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace dl {
namespace {

constexpr long kErrPathAccess = 75;

// Writes the compacted copy and puts it in place of the data file. Throws
// DlError; the data file is untouched until the final rename, which replaces
// it in one step.
void compactInto(const QString& dataPath, const QString& tempPath)
{
    const QString password = DataFilePassword();
    // A copy left by an interrupted compaction is this program's own work file.
    if (QFileInfo::exists(tempPath) && !QFile::remove(tempPath))
        throw DlError(kErrPathAccess, QStringLiteral("'%1' 파일을 지울 수 없습니다. 데이터파일은 그대로입니다.").arg(tempPath),
                      QStringLiteral("Dayloom"));
    try {
        DB().ExportTo(tempPath, password);
        // The copy must open with the data-file password before it replaces anything.
        db::Database::Open(tempPath, password, false)->Close();
    } catch (...) {
        QFile::remove(tempPath);
        throw;
    }
    CloseDataFile();
    if (!RenameIntoPlace(tempPath, dataPath)) {
        QFile::remove(tempPath);
        throw DlError(kErrPathAccess, QStringLiteral("'%1' 파일을 바꿀 수 없습니다. 데이터파일은 그대로입니다.").arg(dataPath),
                      QStringLiteral("Dayloom"));
    }
}

} // namespace

bool CompactDataFile()
{
    const int answer = MsgBox(QStringLiteral("데이터베이스를 정리(압축)합니다. 약간의 시간이 소요될 수 있습니다.") + "\n" +
                                  QStringLiteral("계속하시겠습니까?"),
                              vbInformation | vbYesNo, QStringLiteral("입력확인"));
    if (answer != vbYes)
        return false;

    // A damaged file is not compacted: the copy would fail part-way on the
    // damaged page, or leave out what it holds. Nothing changes.
    bool damaged = false;
    {
        WaitCursor wait;
        damaged = DataFileDamagedBeforeCopy();
    }
    if (damaged) {
        MsgBox(QStringLiteral("데이터파일이 손상되어 압축하지 않았습니다. 데이터파일은 그대로입니다."), vbCritical,
               QStringLiteral("데이터베이스 압축"));
        NoteDamageTold();
        return false;
    }

    UnloadAllForms();
    QCoreApplication::processEvents();

    bool compacted = false;
    {
        WaitCursor wait;
        try {
            compactInto(DataFilePath(), CompactTempPath());
            compacted = true;
        } catch (const DlError& e) {
            ReportErrorStop(e);
        }
        // Open the data file again: the compacted one, or after a failure the
        // old one, which is still in place.
        if (!MyDB || !MyDB->IsOpen())
            OpenDataFile();
        ReloadViews();
    }
    if (compacted)
        MsgBox(QStringLiteral("데이터베이스 정리가 완료되었습니다."), vbOKOnly, QStringLiteral("데이터베이스 압축"));
    return compacted;
}

} // namespace dl
