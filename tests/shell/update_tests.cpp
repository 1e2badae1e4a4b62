// The update check against a small HTTP server on 127.0.0.1.

#include "ShellFixture.h"

#include "Preferences.h"
#include "Startup.h"
#include "Ini.h"
#include "SystemServices.h"
#include "ViewRegistry.h"
#include "UpdateCheck.h"
#include "frmMain.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

// Answers every request with one status and body, then closes.
class VersionServer {
public:
    VersionServer(int status, QByteArray body) : status_(status), body_(std::move(body))
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    request_ += s->readAll();
                    if (!request_.contains("\r\n\r\n"))
                        return;
                    const QByteArray reason = status_ == 200 ? "OK" : "Not Found";
                    s->write("HTTP/1.1 " + QByteArray::number(status_) + " " + reason + "\r\nContent-Type: text/plain\r\n"
                             "Content-Length: " + QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return server_.serverPort(); }
    const QByteArray& request() const { return request_; }

private:
    QTcpServer server_;
    int status_;
    QByteArray body_;
    QByteArray request_;
};

// Takes requests and answers only when told; sees when the client goes.
class HeldServer {
public:
    HeldServer()
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                socket_ = s;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { request_ += s->readAll(); });
                QObject::connect(s, &QTcpSocket::disconnected, s, [this] { clientGone_ = true; });
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return server_.serverPort(); }
    bool requested() const { return request_.contains("\r\n\r\n"); }
    bool clientGone() const { return clientGone_; }
    void answer(const QByteArray& body)
    {
        if (socket_)
            socket_->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    }

private:
    QTcpServer server_;
    QPointer<QTcpSocket> socket_;
    QByteArray request_;
    bool clientGone_ = false;
};

void waitUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 1000 && !done(); ++i)
        QTest::qWait(10);
}

class UpdateCheckTest : public ShellFixture {
protected:
    // Lets the start-up check's fetch run to its end.
    static void finishFetch(QObject* owner)
    {
        for (int i = 0; i < 1000 && owner->findChild<QObject*>(dl::kUrlFetchName); ++i)
            QTest::qWait(10);
        ASSERT_FALSE(owner->findChild<QObject*>(dl::kUrlFetchName));
    }
    void useUrl(quint16 port)
    {
        writeInstallIni(QString("VersionFileUrl=http://127.0.0.1:%1/DYVersion.txt\nHomePageUrl=https://home.example/\n").arg(port));
        dl::SetOnlineProbe([] { return true; });
    }
    // Closes the main window (예 to the exit question) while the server holds
    // the check's request: the window goes, the request is dropped, and an
    // answer sent afterwards is never shown; the exit question is all that
    // is said.
    void closeWhileTheCheckWaits(QPointer<dl::frmMain>& main, HeldServer& server)
    {
        boxes->answer(dl::vbYes);
        main->close();
        settle();
        EXPECT_TRUE(main.isNull());
        waitUntil([&] { return server.clientGone(); });
        EXPECT_TRUE(server.clientGone());
        server.answer("1.3");
        QTest::qWait(50);
        EXPECT_EQ(boxes->texts(), QStringList{"프로그램을 종료하시겠습니까? "});
    }
};

TEST_F(UpdateCheckTest, RepliesAndWhatEachVariantSays)
{
    const QByteArray longReply = "1.11" + QByteArray(1500, 'x');
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString menuText;   // what the Help menu's check says ("" for nothing)
        bool startupAsks;   // whether the start-up check offers the site
    };
    const QString offer = "최신버전[%1] 이 나왔습니다. 사이트로 이동하시겠습니까? ";
    const QString unknown = "최신버전 정보를 확인할 수 없습니다. 잠시 후 다시 시도해 주세요.";
    const Case cases[] = {
        {"current", 200, "1.10", "최신버전입니다.", false},
        {"line break", 200, "1.10\r\n", offer.arg("1.10\r\n"), true},
        {"newer", 200, "1.2", offer.arg("1.2"), true},
        {"not found", 404, "1.2", unknown, false},
        {"over 1000 bytes", 200, longReply, offer.arg(QString::fromLatin1(longReply.left(1000))), true},
    };
    dl::frmMain* main = dl::frmMain::LoadMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VersionServer server(c.status, c.body);
        ASSERT_TRUE(server.port());
        useUrl(server.port());

        boxes->clear();
        boxes->answer(dl::vbNo);
        main->MenuEntry("mnuHelp_UpdateChk")->trigger();  // "업데이트확인..."
        finishFetch(main);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, c.menuText);
        EXPECT_EQ(boxes->last().title, "업데이트 확인");
        EXPECT_EQ(boxes->last().icon(), c.menuText.startsWith("최신버전[") ? int(dl::vbInformation) : 0);

        boxes->clear();
        boxes->answer(dl::vbNo);
        main->ChkUpdate2();
        finishFetch(main);
        EXPECT_EQ(boxes->count(), c.startupAsks ? 1 : 0);
        EXPECT_TRUE(server.request().startsWith("GET /DYVersion.txt"));
    }
    EXPECT_TRUE(opened.isEmpty());  // No opens nothing
}

TEST_F(UpdateCheckTest, YesOpensTheHomePage)
{
    VersionServer server(200, "1.2");
    useUrl(server.port());
    boxes->answer(dl::vbYes);
    dl::frmMain* main = dl::frmMain::LoadMain();
    main->ChkUpdate2();
    finishFetch(main);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl("https://home.example/"));
}

TEST_F(UpdateCheckTest, ClosedPortAndOfflineComputer)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    useUrl(closedPort);
    dl::frmMain* main = dl::frmMain::LoadMain();
    main->ChkUpdate2();
    finishFetch(main);
    EXPECT_EQ(boxes->count(), 0);
    main->ChkUpdate();
    finishFetch(main);
    EXPECT_EQ(boxes->texts(), QStringList{"최신버전 정보를 확인할 수 없습니다. 잠시 후 다시 시도해 주세요."});

    // Offline: neither variant says anything, and nothing is fetched.
    VersionServer server(200, "1.2");
    useUrl(server.port());
    dl::SetOnlineProbe([] { return false; });
    boxes->clear();
    main->ChkUpdate();
    main->ChkUpdate2();
    finishFetch(main);
    EXPECT_EQ(boxes->count(), 0);
    EXPECT_TRUE(server.request().isEmpty());
}

TEST_F(UpdateCheckTest, StartupCheckNeverHoldsTheWindowAndEndsWithIt)
{
    HeldServer server;
    ASSERT_TRUE(server.port());
    useUrl(server.port());
    QPointer<dl::frmMain> main = dl::frmMain::LoadMain();
    main->show();

    // The check returns while the server still holds its answer; the offer
    // comes once the answer arrives.
    main->ChkUpdate2();
    waitUntil([&] { return server.requested(); });
    ASSERT_TRUE(server.requested());
    EXPECT_EQ(boxes->count(), 0);
    boxes->answer(dl::vbNo);
    server.answer("1.2");
    finishFetch(main);
    EXPECT_EQ(boxes->texts(), QStringList{"최신버전[1.2] 이 나왔습니다. 사이트로 이동하시겠습니까? "});

    // Closing the window while the check waits ends the check with it.
    HeldServer silent;
    useUrl(silent.port());
    main->ChkUpdate2();
    waitUntil([&] { return silent.requested(); });
    ASSERT_TRUE(silent.requested());
    boxes->clear();
    closeWhileTheCheckWaits(main, silent);
}

// The start asks quietly for a newer version when the update check is on
// (as without the key), and asks nothing when it is off.
TEST_F(UpdateCheckTest, TheStartAsksOnlyWhileTheUpdateCheckIsOn)
{
    copyTemplate();
    enableViews({"frmHome"});
    for (const char* setting : {"", "True", "False"}) {
        SCOPED_TRACE(setting);
        const bool on = QByteArray(setting) != "False";
        if (*setting)
            dl::WriteINI("1", "UpdateChk", QString::fromLatin1(setting));
        VersionServer server(200, "1.2");
        ASSERT_TRUE(server.port());
        useUrl(server.port());
        boxes->clear();
        boxes->answer(dl::vbNo);
        ASSERT_EQ(dl::Main(), dl::StartResult::Running);
        dl::frmMain* main = dl::frmMain::Instance();
        finishFetch(main);
        QTest::qWait(50);
        EXPECT_EQ(boxes->texts(), on ? QStringList{"최신버전[1.2] 이 나왔습니다. 사이트로 이동하시겠습니까? "} : QStringList{});
        EXPECT_EQ(server.request().startsWith("GET /DYVersion.txt"), on);
        dl::EndRun();
        settle();
    }
}

// The Help menu's check against a server that takes the request and never
// answers: closing the main window ends the program's window and the check
// with it, and nothing is said about the answer that never came.
TEST_F(UpdateCheckTest, MenuCheckEndsSilentlyWithTheWindow)
{
    HeldServer silent;
    ASSERT_TRUE(silent.port());
    useUrl(silent.port());
    QPointer<dl::frmMain> main = dl::frmMain::LoadMain();
    main->show();
    main->MenuEntry("mnuHelp_UpdateChk")->trigger();
    waitUntil([&] { return silent.requested(); });
    ASSERT_TRUE(silent.requested());
    EXPECT_EQ(boxes->count(), 0);
    closeWhileTheCheckWaits(main, silent);
}

// The exit goes on after the window has left the screen: the exit backup
// can ask where to copy, and the event loop runs while it asks. An answer of
// the check that arrives then is not shown either.
TEST_F(UpdateCheckTest, NoAnswerOfTheCheckIsShownDuringTheExit)
{
    HeldServer server;
    ASSERT_TRUE(server.port());
    useUrl(server.port());
    QPointer<dl::frmMain> main = dl::frmMain::LoadMain();
    main->show();
    main->MenuEntry("mnuHelp_UpdateChk")->trigger();
    waitUntil([&] { return server.requested(); });
    ASSERT_TRUE(server.requested());

    dl::Pref.ExitBackup = true;
    dl::RegisterCommand("BackupOnExit", [&] {
        server.answer("1.3");
        waitUntil([&] { return boxes->count() > 1 || server.clientGone(); });
    });
    boxes->answer(dl::vbYes);  // the exit question
    boxes->answer(dl::vbNo);
    main->close();
    settle();
    dl::RegisterCommand("BackupOnExit", [] {});
    EXPECT_TRUE(main.isNull());
    EXPECT_TRUE(server.clientGone());
    EXPECT_EQ(boxes->texts(), QStringList{"프로그램을 종료하시겠습니까? "});
}

} // namespace
