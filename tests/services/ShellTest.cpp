/*
 * Checks how links are handed to the desktop and how a folder is asked for, without starting a
 * browser or waiting for a user. Two small guard classes replace the link opener and the folder
 * chooser while they live, record what they are given, and put the previous function back when
 * they go. The last test leaves the real chooser in place and drives its dialog through the modal
 * window hook, which has to be set before the blocking call.
 */
#include "SystemServices.h"
#include "Windows.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Records the links ShellOpen hands on, in place of the desktop.
class OpenedLinks {
public:
    // The opener holds this object's address, so the object must stay where it was made. urls is
    // declared before previous_ and is therefore ready by the time the opener is installed.
    OpenedLinks()
        : previous_(dl::SetUrlOpener([this](const QUrl& url) { urls.push_back(url); }))
    {
    }
    ~OpenedLinks() { dl::SetUrlOpener(previous_); }
    std::vector<QUrl> urls;

private:
    dl::UrlOpener previous_;
};

TEST(ShellOpen, OpensWebAddressesAndMailLinks)
{
    struct Case {
        QString target;
        QByteArray opened; // empty: nothing is opened
    };
    const Case cases[] = {
        {"https://example.com/dayloom/", "https://example.com/dayloom/"},
        {"www.example.com", "http://www.example.com"},
        {"mailto:hong@example.com", "mailto:hong@example.com"},
        {"MAILTO:hong@example.com", "mailto:hong@example.com"},
        {"mailto:", "mailto:"},
        {"", ""},
    };
    for (const Case& c : cases) {
        OpenedLinks links;
        dl::ShellOpen(c.target);
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(links.urls.empty()) << c.target.toStdString();
        } else {
            ASSERT_EQ(links.urls.size(), 1u) << c.target.toStdString();
            EXPECT_EQ(links.urls[0].toEncoded().toStdString(), c.opened.toStdString());
        }
    }
}

// Whatever the typed address holds, the mail link has no header fields and
// no fragment: the whole text stays the recipient.
TEST(ShellOpen, MailAddressCannotAddHeaders)
{
    // Each address carries something a link could read as structure: a query, a fragment, a line
    // break, or an already encoded "?". In the last one the percent sign itself has to be encoded,
    // as "%253F", or a reader would decode it to "?" and begin a query.
    const QString addresses[] = {
        QStringLiteral("hong@example.com?bcc=spy@example.org&subject=hi"),
        QStringLiteral("hong@example.com&cc=spy@example.org"),
        QStringLiteral("hong@example.com#frag"),
        QStringLiteral("hong@example.com\r\nBcc: spy@example.org"),
        QStringLiteral("hong%3Fbcc=spy@example.org"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        OpenedLinks links;
        dl::ShellOpen(QStringLiteral("mailto:") + address);
        ASSERT_EQ(links.urls.size(), 1u);
        const QUrl& url = links.urls[0];
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
        EXPECT_FALSE(url.hasQuery());
        EXPECT_FALSE(url.hasFragment());
        // Comparing the fully decoded path with the typed text shows that nothing was dropped or
        // moved into another part of the link.
        EXPECT_EQ(url.path(QUrl::FullyDecoded), address);
        // A mail program reading the encoded link sees the same.
        const QUrl reread = QUrl::fromEncoded(url.toEncoded());
        EXPECT_FALSE(reread.hasQuery());
        EXPECT_EQ(reread.path(QUrl::FullyDecoded), address);
        EXPECT_FALSE(url.toEncoded().contains('\n'));
    }
}

// Answers the folder browser in place of the user.
class ChooserAnswer {
public:
    // The answer is copied into the chooser, and the owner and title of each call are kept for the
    // test to compare.
    explicit ChooserAnswer(QString answer)
        : previous_(dl::SetFolderChooser([this, answer](QWidget* owner, const QString& title) {
              owners.push_back(owner);
              titles.push_back(title);
              return answer;
          }))
    {
    }
    ~ChooserAnswer() { dl::SetFolderChooser(previous_); }
    std::vector<QWidget*> owners;
    std::vector<QString> titles;

private:
    dl::FolderChooser previous_;
};

TEST(BrowseForFolder, ReturnsTheChosenFolderWithASeparator)
{
    QWidget owner;
    const QString title = QStringLiteral("백업할 폴더를 선택하세요.");
    {
        ChooserAnswer chooser(QStringLiteral("/home/user/backup"));
        EXPECT_EQ(dl::BrowseForFolder(&owner, title), QStringLiteral("/home/user/backup/"));
        ASSERT_EQ(chooser.titles.size(), 1u);
        EXPECT_EQ(chooser.titles[0], title);
        EXPECT_EQ(chooser.owners[0], &owner);
    }
    {
        // The root already ends in a separator and must not get a second one.
        ChooserAnswer chooser(QStringLiteral("/"));
        EXPECT_EQ(dl::BrowseForFolder(&owner, title), QStringLiteral("/"));
    }
    {
        // An empty answer stands for a cancelled dialog and must come back empty, not as "/". The
        // braces matter: with parentheses the line would declare a function.
        ChooserAnswer cancelled{QString()};
        EXPECT_EQ(dl::BrowseForFolder(&owner, title), QString());
    }
}

// Acts on the folder dialog once it is in front (the windows' test seam
// answers the platform's dialogs as well).
void whenDialogShows(std::function<void(QFileDialog*)> act)
{
    dl::Windows::OnNextModal([act](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr) << "not the folder dialog: " << dialog->metaObject()->className();
        act(files);
    });
}

TEST(BrowseForFolder, UsesTheFolderDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The canonical path is used because the temporary folder may be reached through a symbolic
    // link, and the result is compared as text.
    const QString chosen = QDir(dir.path()).canonicalPath();
    const QString title = QStringLiteral("백업할 폴더를 선택하세요.");

    QString shownTitle;
    whenDialogShows([&](QFileDialog* dialog) {
        shownTitle = dialog->windowTitle();
        dialog->reject();
    });
    EXPECT_EQ(dl::BrowseForFolder(nullptr, title), QString());
    EXPECT_EQ(shownTitle, title);

    whenDialogShows([&](QFileDialog* dialog) {
        dialog->setDirectory(chosen);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept is protected
    });
    EXPECT_EQ(dl::BrowseForFolder(nullptr, title), chosen + QLatin1Char('/'));
}

} // namespace
