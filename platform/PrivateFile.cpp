/*
 * Replaces files by way of a work file beside the target. WritePrivateFile creates that file
 * afresh, lets a filler write through its descriptor and flushes it; RenameIntoPlace then moves it
 * over the target in one step. ReplaceWithCopy and ReplaceWithBytes join the two and differ only
 * in the filler. Until the rename succeeds the target is untouched, so a failure at an earlier
 * step costs no more than the work file.
 */
#include "PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dl {
namespace {

constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kPrivateFolder = S_IRWXU;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Returns false in every case, so callers can report and leave in one statement.
bool fail(QString* why, const QString& what, const QString& path, int err)
{
    if (why)
        *why = QStringLiteral("%1 '%2': %3").arg(what, path, QString::fromLocal8Bit(std::strerror(err)));
    return false;
}

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Closes now, reporting a failure of the close itself.
    bool close()
    {
        const int f = fd;
        // Cleared before closing, or the destructor would close the same number again, which may
        // by then belong to another file.
        fd = -1;
        return ::close(f) == 0;
    }
};

// write may accept fewer bytes than asked, so the loop advances by what was taken. A signal's
// interruption is retried, not treated as failure.
bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool syncFolderOf(const QString& path)
{
    Fd dir{::open(native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

} // namespace

QString WorkFileOf(const QString& target)
{
    return target + QStringLiteral(".part");
}

bool WritePrivateFile(const QString& work, const FileFiller& fill, QString* why)
{
    const QByteArray path = native(work);
    // O_EXCL below refuses an existing name, so a leftover must go first; finding none (ENOENT) is
    // fine. A symbolic link is removed itself, not what it points to.
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        return fail(why, QStringLiteral("cannot remove"), work, errno);
    Fd out{::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile)};
    if (out.fd < 0)
        return fail(why, QStringLiteral("cannot create"), work, errno);
    // Reset so that an old value isn't blamed: a filler that fails without setting errno is
    // reported as EIO.
    errno = 0;
    bool ok = fill(out.fd);
    if (!ok)
        fail(why, QStringLiteral("cannot write"), work, errno ? errno : EIO);
    else if (::fsync(out.fd) != 0)
        ok = fail(why, QStringLiteral("cannot flush"), work, errno);
    // A failed close matters only if all went well before; otherwise the first reason in why is
    // kept.
    if (!out.close() && ok)
        ok = fail(why, QStringLiteral("cannot close"), work, errno);
    if (!ok)
        ::unlink(path.constData());
    return ok;
}

bool RenameIntoPlace(const QString& work, const QString& target, QString* why)
{
    const QByteArray from = native(work);
    {
        Fd in{::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
        if (in.fd < 0)
            return fail(why, QStringLiteral("cannot open"), work, errno);
        if (::fsync(in.fd) != 0)
            return fail(why, QStringLiteral("cannot flush"), work, errno);
        // Done before the rename, so the file never appears under the target's name with wider
        // permissions. Unlike the mode given to open, this one isn't narrowed by the umask.
        if (::fchmod(in.fd, kPrivateFile) != 0)
            return fail(why, QStringLiteral("cannot protect"), work, errno);
    }
    if (std::rename(from.constData(), native(target).constData()) != 0)
        return fail(why, QStringLiteral("cannot rename to"), target, errno);
    // The new name is in place from here on, so the result is true whatever
    // the folder's flush says (some file systems cannot flush a folder).
    syncFolderOf(target);
    return true;
}

FileFiller CopyOf(const QString& from)
{
    // The path is captured by value and opened only when the filler runs, so the filler may
    // outlive the argument.
    return [from](int fd) {
        Fd in{::open(native(from).constData(), O_RDONLY | O_CLOEXEC)};
        struct stat st {};
        if (in.fd < 0 || ::fstat(in.fd, &st) != 0)
            return false;
        static constexpr qint64 kChunk = 1 << 20;
        QByteArray buffer(kChunk, Qt::Uninitialized);
        qint64 copied = 0;
        for (;;) {
            const ssize_t n = ::read(in.fd, buffer.data(), kChunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            if (n == 0)
                break;
            if (!writeAll(fd, buffer.constData(), n))
                return false;
            copied += n;
        }
        // The size was taken before the copying began. If a file of 100 bytes grows and 120 are
        // read, the copy is rejected, as it may mix two states.
        if (copied != st.st_size) {
            errno = EIO;
            return false;
        }
        return true;
    };
}

bool ReplaceWithCopy(const QString& from, const QString& target, QString* why)
{
    const QString work = WorkFileOf(target);
    if (!WritePrivateFile(work, CopyOf(from), why))
        return false;
    if (RenameIntoPlace(work, target, why))
        return true;
    // A failed RenameIntoPlace leaves the work file behind, so it is removed here.
    QFile::remove(work);
    return false;
}

bool ReplaceWithBytes(const QString& target, const QByteArray& bytes, QString* why)
{
    const QString work = WorkFileOf(target);
    // Holds bytes by reference, which is enough because the filler is used only within this call.
    const auto fill = [&bytes](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); };
    if (!WritePrivateFile(work, fill, why))
        return false;
    if (RenameIntoPlace(work, target, why))
        return true;
    QFile::remove(work);
    return false;
}

// Creates parents first by recursion, which ends at an existing folder or at the root, whose
// parent is itself.
bool MakePrivateFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent != clean && !MakePrivateFolder(parent))
        return false;
    // EEXIST is accepted because another process may have made the folder since the check above.
    // The last test still refuses a plain file of that name.
    if (::mkdir(native(clean).constData(), kPrivateFolder) != 0 && errno != EEXIST)
        return false;
    return QFileInfo(clean).isDir();
}

bool CreatePrivateFile(const QString& path, QString* why)
{
    // O_EXCL makes an existing file an error and leaves its contents alone.
    Fd out{::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile)};
    if (out.fd < 0)
        return fail(why, QStringLiteral("cannot create"), path, errno);
    return true;
}

} // namespace dl
