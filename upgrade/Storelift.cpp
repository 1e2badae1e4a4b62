/*
 * Finds which data file lies in the data folder, reads its information row, copies an older file's
 * tables into a working copy of the template and renames that copy into place. GetDataFileState
 * picks between the two file names, and GetDBInfo then gives the version and fills the ModuleState
 * that later steps write back. FillWorkCopy must have finished and closed its database before
 * PutWorkCopyInPlace moves the copy; the caller may edit the copy in between. No statement writes
 * to the older file before that move, so after an earlier failure RemoveWorkCopy is enough to
 * clear up.
 */
#include "Storelift.h"

#include "AppPath.h"
#include "InstallSettings.h"
#include "MsgBox.h"
#include "PrivateFile.h"
#include "db/Database.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <filesystem>
#include <memory>
#include <system_error>

namespace dl::storelift {
namespace {

namespace fs = std::filesystem;

// Error numbers of the file steps, shown with their text in the messages.
constexpr long kErrFileAlreadyExists = 58;
constexpr long kErrPathFileAccess = 75;
constexpr long kErrInvalidUseOfNull = 94;

// Quotes a name for use inside an SQL statement, where names can't be bound as parameters. Inner
// quotes are doubled, so a"b becomes "a""b".
QString quoteIdent(const QString& name)
{
    QString q = name;
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

// Goes through QFile::encodeName, Qt's own encoding for file names, so a folder name with
// non-ASCII letters reaches std::filesystem as Qt would write it.
fs::path toPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

DlError fileError(long number, const QString& text)
{
    return DlError(number, text, Title());
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

QString Title()
{
    return QStringLiteral("Storelift");
}

void Box(const QString& text)
{
    MsgBox(text, vbOKOnly, Title());
}

// Stricter than its name: a folder, or a file that is there but can't be opened, counts as absent.
// PutWorkCopyInPlace therefore makes its own check before taking a name.
bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QString TemplatePath()
{
    return AppPath() + "/tdlupg.emp";
}

QString DataFilePath()
{
    return DataDir() + "/DLData.gmd";
}

QString OldDataFilePath()
{
    return DataDir() + "/gtd_data.mdb";
}

// Shares the template's file name but lies in the data folder, beside the file it will replace, so
// the final rename stays within one folder.
QString WorkCopyPath()
{
    return DataDir() + "/tdlupg.emp";
}

QString DataFilePassword()
{
    return InstallSettings::Load(AppPath()).dataFilePassword;
}

// Strips the space character alone; tabs and line ends stay, unlike with QString::trimmed. For "
// 2.0 " first stops at 2 and last at 5, giving "2.0". In a text of blanks first runs up to last,
// the second loop does nothing and the result is empty.
QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool IsDateText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Full dates in the forms the data files have held.
    for (const char* format : {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "yyyy. M. d", "yy-M-d", "yy/M/d"}) {
        // An impossible day fails as well as a wrong form: "2001-2-30" matches the first pattern
        // but is no valid date.
        if (QDate::fromString(t, QLatin1String(format)).isValid())
            return true;
    }
    // A month and day alone read as a date of a leap year, so "02-29" counts.
    for (const char* format : {"yyyy-M-d", "yyyy/M/d"}) {
        // format[4] is the separator that follows the four year letters, so "2-29" is tried as
        // "2000-2-29" and "2/29" as "2000/2/29".
        const QString withYear = QStringLiteral("2000") + QLatin1Char(format[4]) + t;
        if (QDate::fromString(withYear, QLatin1String(format)).isValid())
            return true;
    }
    // The last attempt depends on the system's locale, so a text may count as a date on one
    // machine and not on another.
    const QLocale locale = QLocale::system();
    return locale.toDate(t, QLocale::ShortFormat).isValid() || locale.toDate(t, QLocale::LongFormat).isValid();
}

// The order matters: when both files can be read, DLData.gmd wins and gtd_data.mdb is not looked
// at.
QString GetDataFileState()
{
    if (FileExists(DataFilePath()))
        return QStringLiteral("NEW");
    if (FileExists(OldDataFilePath()))
        return QStringLiteral("OLD");
    return QStringLiteral("NO");
}

QString GetDBInfo(ModuleState& state)
{
    // Stays empty when there is no row with DBNo 1 or when reading fails before the version is
    // known; the caller takes no action on an empty version.
    QString version;
    std::unique_ptr<db::Database> file;
    try {
        file = db::Database::Open(DataFilePath(), DataFilePassword(), true);
        const db::Recordset rs = file->OpenRecordset(QStringLiteral("SELECT * FROM DBInfoTable WHERE DBNo = 1"));
        if (rs.RecordCount() > 0) {
            const QVariant& ver = rs.Field(QStringLiteral("DBVer"));
            // Thrown to the handler below, so a Null version ends as a message box and an empty
            // result, with the state untouched.
            if (ver.isNull())
                throw DlError(kErrInvalidUseOfNull, QStringLiteral("Null을 잘못 사용했습니다."), Title());
            version = TrimBlanks(ver.toString());
            // A Null column leaves the value already in state. Any nonzero number counts as true,
            // which includes the -1 that SaveDBInfo writes.
            if (!rs.IsNull(QStringLiteral("DBPassChk")))
                state.DBPassChk = rs.Long(QStringLiteral("DBPassChk")) != 0;
            if (!rs.IsNull(QStringLiteral("DBPass")))
                state.DBPass = TrimBlanks(rs.Text(QStringLiteral("DBPass")));
            if (!rs.IsNull(QStringLiteral("JnalPassChk")))
                state.JnalPassChk = static_cast<qint16>(rs.Long(QStringLiteral("JnalPassChk")));
            if (!rs.IsNull(QStringLiteral("PrivateChk")))
                state.PrivateChk = static_cast<qint16>(rs.Long(QStringLiteral("PrivateChk")));
            state.FTPAdd = TrimBlanks(rs.Text(QStringLiteral("FTPAdd")));
            state.FTPID = TrimBlanks(rs.Text(QStringLiteral("FTPID")));
            state.FTPPass = TrimBlanks(rs.Text(QStringLiteral("FTPPass")));
        }
    } catch (const DlError& e) {
        // A file without the information table is an expected case and gets no message; other
        // errors are shown, and what was read before them is kept.
        if (e.Number() == db::kErrTableNotFound)
            version = QStringLiteral("1.0");
        else
            Box(QString::number(e.Number()) + "; " + e.Description());
    }
    // Reached after success and failure alike. The pointer is null when Open itself threw, and the
    // recordset is already gone because it lived inside the try block.
    if (file)
        file->Close();
    return version;
}

const QStringList& RecordTables()
{
    static const QStringList tables = {
        QStringLiteral("TCalInfoTable"),    QStringLiteral("TContactRActionTable"), QStringLiteral("TContactRPrjTable"),
        QStringLiteral("TContactTable"),    QStringLiteral("TDayJournalTable"),     QStringLiteral("TFReviewTable"),
        QStringLiteral("TInboxTable"),      QStringLiteral("TLookUpTable"),         QStringLiteral("TNextActionTable"),
        QStringLiteral("TNoteTable"),       QStringLiteral("TProjectTable"),        QStringLiteral("TSmTable"),
        QStringLiteral("TSpecialDayTable"),
    };
    return tables;
}

// Layouts 1.0 and 1.1 name the tables without the leading T, so "TNoteTable" is "NoteTable" there;
// 2.0 already uses the current names.
QString OlderTableName(const QString& currentName, OlderLayout layout)
{
    return layout == OlderLayout::V20 ? currentName : currentName.mid(1);
}

void FillWorkCopy(OlderLayout from, const Progress& progress)
{
    const QString work = WorkCopyPath();
    const QString password = DataFilePassword();

    // A working copy left by an earlier run gives way to a fresh one. The copy
    // becomes the data file: its owner's only, whatever the template's mode.
    QString why;
    if (!WritePrivateFile(work, CopyOf(TemplatePath()), &why))
        throw fileError(kErrPathFileAccess, QStringLiteral("'%1' 파일을 '%2'(으)로 복사할 수 없습니다: %3")
                                                .arg(TemplatePath(), work, why));

    // Only layout 1.0 lives in gtd_data.mdb; 1.1 and 2.0 share the name DLData.gmd with the
    // current layout.
    const QString older = from == OlderLayout::V10 ? OldDataFilePath() : DataFilePath();
    // The older file is opened as main and the copy attached beside it, so one INSERT per table
    // can move rows without passing values through the program.
    auto file = db::Database::Open(older, password, true);
    // The working copy is named by bound parameters: no character of the
    // folder's name reaches the statement text.
    file->Attach(work, QStringLiteral("dlwork"), password);

    const QStringList& tables = RecordTables();
    for (int k = 0; k < tables.size(); ++k) {
        const QString source = OlderTableName(tables[k], from);
        QStringList columns;
        for (db::Recordset cols = file->OpenRecordset(
                 QStringLiteral("PRAGMA main.table_info(%1)").arg(quoteIdent(source)));
             !cols.Eof(); cols.MoveNext())
            columns << quoteIdent(cols.Text(QStringLiteral("name")));
        // table_info gives no rows for an unknown table instead of failing, so an empty list is
        // how a missing table shows.
        if (columns.isEmpty())
            throw DlError(db::kErrTableNotFound,
                          QStringLiteral("입력 테이블 또는 쿼리 '%1'을(를) 찾을 수 없습니다.").arg(source),
                          db::ErrorSource());
        // Columns are carried by name; those the current layout adds keep the
        // template's defaults.
        const QString list = columns.join(',');
        // The same list stands on both sides, which pairs columns by name whatever their order in
        // either table. A column that the template's table lacks makes the statement fail and ends
        // the copy.
        file->Execute(QStringLiteral("INSERT INTO dlwork.%1 (%2) SELECT %2 FROM main.%3")
                          .arg(quoteIdent(tables[k]), list, quoteIdent(source)));
        // With 13 tables the first step reports about 7.7. The last is given as exactly 100, free
        // of rounding.
        if (progress)
            progress(k + 1 == tables.size() ? 100.0 : (k + 1) * 100.0 / tables.size());
    }
    // The copy must be let go here, since the caller reopens it and later renames it.
    file->Execute(QStringLiteral("DETACH DATABASE dlwork"));
    file->Close();
}

// Sets error for each result except Done; the caller dereferences it on that promise.
PlaceResult PutWorkCopyInPlace(OlderLayout from, std::optional<DlError>& error)
{
    const QString work = WorkCopyPath();
    const QString target = DataFilePath();
    std::error_code ec;
    if (from == OlderLayout::V10) {
        // Never over a file of that name: one that could not be read is still
        // somebody's file.
        if (fs::symlink_status(toPath(target), ec).type() != fs::file_type::not_found) {
            // symlink_status doesn't follow links, so even a dangling link blocks the name. A
            // status that can't be determined is also different from not_found and stops the
            // upgrade here.
            error = fileError(kErrFileAlreadyExists,
                              QStringLiteral("'%1' 파일이 이미 있습니다.").arg(fileName(target)));
            return PlaceResult::NotPlaced;
        }
        QString why;
        if (!RenameIntoPlace(work, target, &why)) {
            error = fileError(kErrPathFileAccess, QStringLiteral("'%1' 파일의 이름을 바꿀 수 없습니다: %2")
                                                      .arg(fileName(work), why));
            return PlaceResult::NotPlaced;
        }
        // Deleted only after the rename has succeeded, so a complete data file exists throughout.
        QFile old(OldDataFilePath());
        if (!old.remove()) {
            error = fileError(kErrPathFileAccess, QStringLiteral("'%1' 파일을 지울 수 없습니다: %2")
                                                      .arg(fileName(OldDataFilePath()), old.errorString()));
            // The new file is already in place at this point, so this is a partial success and the
            // working copy no longer exists under its own name.
            return PlaceResult::OldFileKept;
        }
        return PlaceResult::Done;
    }
    // One rename replaces the older file: the folder never lacks DLData.gmd.
    // The copy is on the disk before it takes the name.
    QString why;
    if (!RenameIntoPlace(work, target, &why)) {
        error = fileError(kErrPathFileAccess, QStringLiteral("'%1' 파일의 이름을 바꿀 수 없습니다: %2")
                                                  .arg(fileName(work), why));
        return PlaceResult::NotPlaced;
    }
    return PlaceResult::Done;
}

void RemoveWorkCopy()
{
    // The result is ignored: having no copy to delete is a normal case, as when the failure came
    // before it was made.
    QFile::remove(WorkCopyPath());
}

} // namespace dl::storelift
