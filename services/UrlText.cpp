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

QString GetUrlText(const QString& address, long limit, std::chrono::milliseconds timeout)
{
    if (limit <= 0)
        return {};
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};

    QNetworkAccessManager manager;
    // The manager takes the factory over and deletes it.
    manager.setProxyFactory(std::make_unique<SystemProxies>().release());

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kAgentName));
    // Always from the server, never kept in a cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    QNetworkReply* reply = manager.get(request); // owned by the manager
    QByteArray body;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);

    auto take = [&] {
        const qint64 room = static_cast<qint64>(limit) - body.size();
        if (room > 0)
            body += reply->read(room);
        if (body.size() >= limit)
            loop.quit();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeout);
    loop.exec();
    timer.stop();

    if (reply->isFinished()) {
        take();
        if (reply->error() != QNetworkReply::NoError && body.size() < limit)
            return {};
    } else {
        // Stopped by the limit or by the time-out: the rest is not wanted.
        const bool full = body.size() >= limit;
        reply->abort();
        if (!full)
            return {};
    }
    if (!statusIsSuccess(*reply))
        return {};
    return QString::fromUtf8(body);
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
