/*
 * Runs the text download against a tiny HTTP server living in the same process and thread, so the
 * call under test has to keep events running while it waits or the server could never answer. A
 * mode picks the server's reply, and the table pairs each mode with a length limit and the
 * expected text. The other tests read back the request that was received and try addresses where
 * no reply can come. Failures of every kind tried here come out as empty text.
 */
#include "SystemServices.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A small HTTP server on 127.0.0.1 that answers every request in one way.
class TestServer : public QObject {
public:
    enum class Mode {
        Version,     // 200 with "1.10"
        InPieces,    // 200 with "1.10", sent in two pieces a moment apart
        Long,        // 200 with 5000 bytes
        LongStalled, // 200 announcing 100000 bytes, 3000 sent, then nothing
        NotFound,    // 404 with a body of its own
        Silent,      // accepts and never answers
    };

    explicit TestServer(Mode mode) : mode_(mode)
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket* s = server_.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onRead(s); });
        });
        // No port is given, so the system picks a free one; url() has to ask for it afterwards.
        server_.listen(QHostAddress::LocalHost);
    }

    QString url(const QString& path = QStringLiteral("/DYVersion.txt")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    const QByteArray& request() const { return request_; }

    static QByteArray longBody(int size)
    {
        QByteArray body;
        // The letters repeat from a to z, so a shorter body is the exact beginning of a longer
        // one. That lets longBody(1000) serve as the expected text for a 5000-byte reply cut at
        // 1000.
        for (int i = 0; i < size; ++i)
            body += char('a' + i % 26);
        return body;
    }

private:
    void onRead(QTcpSocket* s)
    {
        request_ += s->readAll();
        // A request may arrive in parts, so nothing is sent before the blank line that ends its
        // headers. After the first answer later data is only recorded, so a server object answers
        // once and each case makes its own.
        if (!request_.contains("\r\n\r\n") || answered_)
            return;
        answered_ = true;
        switch (mode_) {
        case Mode::Version: reply(s, "200 OK", "1.10"); break;
        case Mode::InPieces:
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4\r\nConnection: close\r\n\r\n1.");
            // Pushes "1." out at once; otherwise it could wait in the buffer and leave together
            // with "10". The two pieces make up the announced length of 4.
            s->flush();
            // The socket is the timer's context, so the second piece is dropped if the socket has
            // been destroyed by then.
            QTimer::singleShot(100ms, s, [s] {
                s->write("10");
                s->disconnectFromHost();
            });
            break;
        case Mode::Long: reply(s, "200 OK", longBody(5000)); break;
        case Mode::LongStalled:
            // The connection stays open after 3000 of the announced 100000 bytes, so a limit of
            // 1000 has to be enough to produce the text although the body never ends.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100000\r\n\r\n" + longBody(3000));
            break;
        case Mode::NotFound: reply(s, "404 Not Found", "no such file here"); break;
        case Mode::Silent: break;
        }
    }

    static void reply(QTcpSocket* s, const QByteArray& status, const QByteArray& body)
    {
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    Mode mode_;
    QTcpServer server_;
    QByteArray request_;
    bool answered_ = false;
};

TEST(GetUrlText, RepliesFromALocalServer)
{
    using Mode = TestServer::Mode;
    struct Case {
        const char* what;
        Mode mode;
        long limit;
        QString expected;
    };
    const Case cases[] = {
        {"whole short body", Mode::Version, 1000, "1.10"},
        {"body delivered in pieces is read whole", Mode::InPieces, 1000, "1.10"},
        {"body over the limit is cut at the limit", Mode::Long, 1000, QString::fromLatin1(TestServer::longBody(1000))},
        {"limit reached before the body ends", Mode::LongStalled, 1000,
         QString::fromLatin1(TestServer::longBody(1000))},
        {"limit larger than the body", Mode::Long, 100000, QString::fromLatin1(TestServer::longBody(5000))},
        {"error status gives nothing, not the error page", Mode::NotFound, 1000, ""},
        {"no answer within the time-out", Mode::Silent, 1000, ""},
        {"limit of zero", Mode::Version, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestServer server(c.mode);
        // The silent server gets a short time-out because the test has to sit it out; the others
        // get five seconds so that a slow machine does not fail them.
        const QString text = dl::GetUrlText(server.url(), c.limit, c.mode == Mode::Silent ? 300ms : 5000ms);
        EXPECT_EQ(text.toStdString(), c.expected.toStdString());
    }
}

TEST(GetUrlText, AsksTheServerAsTheProgramWithoutCache)
{
    TestServer server(TestServer::Mode::Version);
    ASSERT_EQ(dl::GetUrlText(server.url(), 1000, 5000ms), QStringLiteral("1.10"));
    const QByteArray request = server.request();
    EXPECT_TRUE(request.startsWith("GET /DYVersion.txt HTTP/1.1\r\n")) << request.toStdString();
    EXPECT_TRUE(request.contains("\r\nUser-Agent: API-Guide test program\r\n")) << request.toStdString();
}

TEST(GetUrlText, AddressesThatCannotBeReachedGiveEmptyText)
{
    // The probe is given a free port and releases it at the end of the block, which leaves a port
    // number where nothing listens.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const QString addresses[] = {
        QStringLiteral("http://127.0.0.1:%1/DYVersion.txt").arg(closedPort),
        QStringLiteral("not an address"),
        QStringLiteral(""),
        QStringLiteral("file:///etc/hostname"),
    };
    for (const QString& address : addresses)
        EXPECT_EQ(dl::GetUrlText(address, 1000, 2000ms), QString()) << address.toStdString();
}

} // namespace
