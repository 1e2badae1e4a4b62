#pragma once

// Files that hold the user's private data (the data file, its backups, the
// settings file): created readable by their owner only, and replaced in a way
// that leaves either the old file or the complete new one, also after a crash
// or a power cut.

#include <QByteArray>
#include <QString>

#include <functional>

namespace dl {

// Writes a file's contents through a descriptor opened for writing; false on
// the first failed write (errno tells why).
using FileFiller = std::function<bool(int fd)>;

// Writes a new file `work` (mode 0600; a file left there by an earlier attempt
// is removed first) with `fill`, and flushes it to the disk. On failure the
// work file is removed and `why` (when given) says what failed.
bool WritePrivateFile(const QString& work, const FileFiller& fill, QString* why = nullptr);

// Flushes the finished file `work` to the disk, makes it 0600, renames it over
// `target` in one step and flushes the folder, so the new name survives a
// power cut. False only when `target` is as it was; `work` is then left for
// the caller to remove.
bool RenameIntoPlace(const QString& work, const QString& target, QString* why = nullptr);

// The two steps above: `target` is replaced by a complete, flushed copy of
// `from` (through `target` + ".part") or stays as it was.
bool ReplaceWithCopy(const QString& from, const QString& target, QString* why = nullptr);
// The same with the given bytes as the new contents.
bool ReplaceWithBytes(const QString& target, const QByteArray& bytes, QString* why = nullptr);

// A filler that copies the whole of `from`; it fails when the file cannot be
// read or changes size while it is copied.
FileFiller CopyOf(const QString& from);

// The work file ReplaceWithCopy and ReplaceWithBytes write beside `target`.
QString WorkFileOf(const QString& target);

// Creates the folder and any missing parents; the folders made here are 0700.
// True when the folder exists afterwards.
bool MakePrivateFolder(const QString& path);

// Creates an empty file (0600) that must not exist yet.
bool CreatePrivateFile(const QString& path, QString* why = nullptr);

} // namespace dl
