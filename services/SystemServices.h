#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

class QComboBox;
class QObject;
class QWidget;

namespace dl {

// ---- Web ------------------------------------------------------------------

// How long GetUrlText waits for an answer before it gives up.
inline constexpr std::chrono::milliseconds kUrlTextTimeout{10000};

// The body of an http or https address, at most `limit` bytes, as text.
// Waits for the answer while window events keep running. Empty text when the
// address cannot be reached, the server answers with an error status (404 and
// the like), the answer does not come within `timeout`, or `limit` is not
// positive; no message is shown.
QString GetUrlText(const QString& address, long limit, std::chrono::milliseconds timeout = kUrlTextTimeout);
// The same fetch without waiting: returns at once and hands the text (empty
// in the same cases) to `done` later, on this thread. The fetch belongs to
// `owner`: when the owner goes first, the request is aborted and `done` is
// never called. While it runs, the fetch is a child of the owner named
// kUrlFetchName.
inline constexpr char kUrlFetchName[] = "dlUrlFetch";
void FetchUrlText(const QString& address, long limit, QObject* owner, std::function<void(const QString&)> done,
                  std::chrono::milliseconds timeout = kUrlTextTimeout);

// True when the computer has a network connection of any kind.
bool IsOnline();

// ---- Shell ----------------------------------------------------------------

// Opens a web address, or "mailto:" followed by an e-mail address, with the
// program the desktop associates with it. The address after "mailto:" is kept
// whole: characters such as '?' or '&' in it are encoded and cannot add
// fields (subject, cc, ...) to the mail. Nothing is reported.
void ShellOpen(const QString& target);

// The handler that really opens a link (QDesktopServices::openUrl when none is
// set). Tests set one to see what would be opened. Returns the previous one;
// an empty handler restores the default.
using UrlOpener = std::function<void(const QUrl&)>;
UrlOpener SetUrlOpener(UrlOpener opener);

// The folder browser: a folder chosen by the user, with a trailing separator,
// or empty text when the user cancels.
QString BrowseForFolder(QWidget* owner, const QString& title);

// The handler that asks the user for a folder (a QFileDialog when none is
// set); it returns the folder without a trailing separator, or empty text.
// Returns the previous one; an empty handler restores the default.
using FolderChooser = std::function<QString(QWidget* owner, const QString& title)>;
FolderChooser SetFolderChooser(FolderChooser chooser);

// ---- Files and folders ----------------------------------------------------

// True when `path` is a file that can be opened for reading (false for a
// folder, a missing file or a file without read access).
bool FileExists(const QString& path);

// The kinds PathExists tests.
enum PathKind : int { PathFile = 0, PathFolder = 1, PathDrive = 2 };

// Kind 0: the file exists; 1: the folder exists; 2: the drive (the root) of
// the path exists. Any other kind gives false without looking at the path.
bool PathExists(const QString& path, int kind);

// `path` with a trailing separator; empty text stays empty.
QString AddBackslash(const QString& path);

// Receives the name (without folder) of each file Get_File_Cnt counts.
using FileLister = std::function<void(const QString& fileName)>;

// Counts the files of `folder` whose names end in `ending` (the name's last
// characters turned to lower case are compared with `ending` as given; pass it
// in lower case and without the dot), handing each to `list`. With the ending
// "*" it counts every file of the folder and lists none. With `withSubfolders`
// the subfolders are walked as well (their files are listed too). Window
// events keep running while it works. A failure (a missing folder, for
// instance) is shown in a box titled "에러안내" and the count reached so far
// is returned.
long Get_File_Cnt(const QString& folder, const QString& ending, bool withSubfolders, const FileLister& list = {});

// ---- Windows and combo boxes ----------------------------------------------

// Selects the first entry of `combo` equal to `text` and returns true when the
// combo's text then equals `text`. When no entry equals it, selects the first
// entry equal to `fallback` (adding `fallback` as the last entry only when no
// entry bears it) and returns false. The combo's signals are blocked meanwhile, so no handler of the
// window runs because of this change.
bool SelectComboText(QComboBox* combo, const QString& text, const QString& fallback);

// Gives `window` its own taskbar button (a normal top-level window type) or
// takes it away again. `toggle` true flips the current state, false gives the
// button. A window shown modally stays open and modal.
void ShowInTaskbar(QWidget* window, bool toggle);

} // namespace dl
