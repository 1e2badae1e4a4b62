/*
 * Checks whether files, folders and roots exist, and counts the files of a folder tree by name
 * ending. File system failures come back in an error_code: the checks turn them into false, while
 * the count shows a box and keeps what it has. The count calls itself for subfolders and runs
 * window events between steps, so other window code can run before it returns.
 */
#include "SystemServices.h"

#include "MsgBox.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace dl {
namespace {

fs::path toPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// The number and text a failure of the file walk is shown with.
struct WalkError {
    long number;
    QString text;
};

WalkError walkError(const std::error_code& ec)
{
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        return {76, QStringLiteral("경로를 찾을 수 없습니다.")};
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        return {70, QStringLiteral("사용 권한이 없습니다.")};
    return {75, QStringLiteral("경로/파일 액세스 오류입니다.")};
}

void showWalkError(const std::error_code& ec)
{
    const WalkError e = walkError(ec);
    MsgBox(QString::number(e.number) + QStringLiteral("\n\n") + e.text + QStringLiteral("(Get_File_Cnt)     "),
           vbExclamation | vbOKOnly, QStringLiteral("에러안내"));
}

bool nameEndsWith(const QString& name, const QString& ending)
{
    // right() gives the whole name when it is shorter than the ending. "PHOTO.JPG" matches "jpg",
    // but so does "myjpg", as no dot is required.
    return name.right(ending.size()).toLower() == ending;
}

} // namespace

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const fs::path p = toPath(path);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec))
        return false;
    std::ifstream in(p, std::ios::binary);
    return in.is_open();
}

bool PathExists(const QString& path, int kind)
{
    if (kind < PathFile || kind > PathDrive || path.isEmpty())
        return false;
    const fs::path p = toPath(path);
    std::error_code ec;
    switch (kind) {
    case PathFile: return fs::exists(p, ec) && !fs::is_directory(p, ec);
    case PathFolder: return fs::is_directory(p, ec);
    // The root of "/mnt/a" is "/"; a relative path such as "a/b" has none and gives false.
    default: return p.has_root_path() && fs::is_directory(p.root_path(), ec);
    }
}

QString AddBackslash(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

long Get_File_Cnt(const QString& folder, const QString& ending, bool withSubfolders, const FileLister& list)
{
    const QString base = AddBackslash(folder);
    long count = 0;

    // Names are gathered first, so event handlers and `list` run only after this folder has been
    // read.
    std::vector<QString> files;
    std::vector<QString> subfolders;
    std::error_code ec;
    fs::directory_iterator it(toPath(base), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        // Kept apart from `ec`, so an entry whose kind can't be read is skipped without ending the
        // walk. Linked folders are not entered, which keeps a link to a parent from looping.
        std::error_code kindError;
        if (entry.is_regular_file(kindError))
            files.push_back(fromPath(entry.path().filename()));
        else if (withSubfolders && entry.is_directory(kindError) && !entry.is_symlink(kindError))
            subfolders.push_back(fromPath(entry.path().filename()));
    }
    if (ending == QLatin1String("*")) {
        count = static_cast<long>(files.size());
    } else {
        for (const QString& name : files) {
            QCoreApplication::processEvents();
            if (nameEndsWith(name, ending)) {
                if (list)
                    list(name);
                ++count;
            }
        }
    }
    // Tested after the counting, so files read before a failure still count. The subfolders found
    // here are then not entered, but a calling walk goes on with its next subfolder.
    if (ec) {
        showWalkError(ec);
        return count;
    }
    for (const QString& sub : subfolders) {
        QCoreApplication::processEvents();
        count += Get_File_Cnt(base + sub, ending, withSubfolders, list);
    }
    return count;
}

} // namespace dl
