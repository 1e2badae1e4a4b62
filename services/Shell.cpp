/*
 * Opens links and asks for folders, each through a replaceable handler kept in a function-local
 * static. The setters swap a handler in and return the old one, so a caller can put it back; while
 * a slot is empty, Qt's own desktop call or dialog does the work.
 */
#include "SystemServices.h"

#include <QDesktopServices>
#include <QFileDialog>

namespace dl {
namespace {

UrlOpener& urlOpenerSlot()
{
    static UrlOpener opener;
    return opener;
}

FolderChooser& folderChooserSlot()
{
    static FolderChooser chooser;
    return chooser;
}

constexpr QLatin1StringView kMailtoPrefix{"mailto:"};

// "mailto:" + address, with the address as the link's path only: a '?', '&'
// or '#' in it is encoded instead of starting header fields or a fragment.
QUrl mailtoUrl(const QString& address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    return url;
}

} // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    return std::exchange(urlOpenerSlot(), std::move(opener));
}

void ShellOpen(const QString& target)
{
    QUrl url;
    // The prefix is matched in any letter case and cut off, and the rest becomes path only:
    // "MAILTO:a?b" gives "mailto:a%3Fb".
    if (target.startsWith(kMailtoPrefix, Qt::CaseInsensitive))
        url = mailtoUrl(target.mid(kMailtoPrefix.size()));
    else
        url = QUrl::fromUserInput(target);
    // Text that can't be turned into a URL ends here, before a handler or the desktop sees it.
    if (!url.isValid() || url.isEmpty())
        return;
    if (const UrlOpener& opener = urlOpenerSlot())
        opener(url);
    else
        QDesktopServices::openUrl(url);
}

FolderChooser SetFolderChooser(FolderChooser chooser)
{
    return std::exchange(folderChooserSlot(), std::move(chooser));
}

QString BrowseForFolder(QWidget* owner, const QString& title)
{
    const FolderChooser& chooser = folderChooserSlot();
    const QString folder = chooser ? chooser(owner, title) : QFileDialog::getExistingDirectory(owner, title);
    if (folder.isEmpty())
        return {};
    return AddBackslash(folder);
}

} // namespace dl
