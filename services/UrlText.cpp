#include "SystemServices.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace dl {
namespace {

// The agent name the fetch announces itself with.
constexpr char kAgentName[] = "API-Guide test program";

// Proxies as the desktop configures them (environment and the like), for this
// fetch only.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return systemProxyForQuery(query);
    }
};

bool statusIsSuccess(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return false;
    const int code = status.toInt();
    return code >= 200 && code < 300;
}

} // namespace

namespace {

// One fetch without waiting: reads at most `limit` bytes, stops at the limit,
// the end of the answer or the time-out, hands the text over once and ends
// itself. A child of the owner, so it ends (aborting the request) with it.
class UrlFetch : public QObject {
public:
    UrlFetch(QObject* owner, long limit, std::function<void(const QString&)> done)
        : QObject(owner), limit_(limit), done_(std::move(done))
    {
        setObjectName(QString::fromLatin1(kUrlFetchName));
        // The manager takes the factory over and deletes it.
        manager_.setProxyFactory(std::make_unique<SystemProxies>().release());
        timer_.setSingleShot(true);
    }

    void start(const QUrl& url, std::chrono::milliseconds timeout)
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kAgentName));
        // Always from the server, never kept in a cache.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        reply_ = manager_.get(request);  // owned by the manager
        connect(reply_, &QNetworkReply::readyRead, this, [this] {
            take();
            if (body_.size() >= limit_)
                finish();
        });
        connect(reply_, &QNetworkReply::finished, this, &UrlFetch::finish);
        connect(&timer_, &QTimer::timeout, this, &UrlFetch::finish);
        timer_.start(timeout);
    }

    // Ended with its owner before the answer came: the request is aborted and
    // nothing is handed over (aborting finishes the reply at once, which
    // must not read as an answer).
    ~UrlFetch() override
    {
        finished_ = true;
        done_ = nullptr;
        if (reply_ && !reply_->isFinished())
            reply_->abort();
    }

private:
    void take()
    {
        const qint64 room = static_cast<qint64>(limit_) - body_.size();
        if (room > 0)
            body_ += reply_->read(room);
    }

    QString result()
    {
        if (reply_->isFinished()) {
            take();
            if (reply_->error() != QNetworkReply::NoError && body_.size() < limit_)
                return {};
        } else {
            // Stopped by the limit or by the time-out: the rest is not wanted.
            const bool full = body_.size() >= limit_;
            reply_->abort();
            if (!full)
                return {};
        }
        if (!statusIsSuccess(*reply_))
            return {};
        return QString::fromUtf8(body_);
    }

    void finish()
    {
        if (finished_)
            return;
        finished_ = true;
        timer_.stop();
        const QString text = result();
        // The answer may open windows with event loops of their own, where
        // this fetch can end: nothing of it is used after this point.
        const auto done = std::move(done_);
        deleteLater();
        if (done)
            done(text);
    }

    QNetworkAccessManager manager_;
    QNetworkReply* reply_ = nullptr;
    QTimer timer_;
    QByteArray body_;
    long limit_;
    std::function<void(const QString&)> done_;
    bool finished_ = false;
};

} // namespace

void FetchUrlText(const QString& address, long limit, QObject* owner, std::function<void(const QString&)> done,
                  std::chrono::milliseconds timeout)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (limit <= 0 || !url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        if (done)
            done(QString());
        return;
    }
    (new UrlFetch(owner, limit, std::move(done)))->start(url, timeout);
}

QString GetUrlText(const QString& address, long limit, std::chrono::milliseconds timeout)
{
    QString text;
    bool answered = false;
    QEventLoop loop;
    QObject owner;
    FetchUrlText(address, limit, &owner, [&](const QString& t) {
        text = t;
        answered = true;
        loop.quit();
    }, timeout);
    if (!answered)
        loop.exec();
    return text;
}

bool IsOnline()
{
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        const auto reachability = QNetworkInformation::instance()->reachability();
        if (reachability != QNetworkInformation::Reachability::Unknown)
            return reachability != QNetworkInformation::Reachability::Disconnected;
    }
    // No answer from the desktop's network service: any interface that is up
    // and carries an address other than the loopback one counts.
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto flags = i.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace dl
