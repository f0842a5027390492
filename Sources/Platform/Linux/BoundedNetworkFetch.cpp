/*
 * Fetches one HTTPS address while the calling thread waits, within limits on time, body size and
 * redirects. `data` turns away unusable requests and gives the rest to a `Load`, whose `run` calls
 * `get` once for each address in the chain. Inside `get` an event loop turns until the reply
 * finishes or `abandon` stops it, which the timer, a stop request and an oversized body all do.
 * Every failure has the same result: nothing.
 */
#include "Platform/Linux/BoundedNetworkFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <memory>

namespace wexla {
namespace {

// Eight redirects allow nine requests in all, counting the first.
constexpr int maximumRedirects = 8;
constexpr qint64 readBufferBytes = 64 * 1024;

bool isHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

struct Response {
    int status = 0;
    QByteArray body;
    std::optional<QUrl> redirectTarget;
};

/// One load with its redirects, on an event loop and a connection pool of its own.
class Load {
public:
    // The timer is started once, so the time-out covers the whole chain of redirects and not each
    // request.
    Load(const HttpsRequest& request, const std::optional<QByteArray>& authorities, std::stop_token stop)
        : m_request(request), m_authorities(authorities), m_onStop(stop, [this] { abandonFromAnyThread(); })
    {
        // Qt's own transfer time-out measures only silence, and so never ends a server that drips.
        QTimer::singleShot(request.timeout, Qt::PreciseTimer, &m_loop, [this] { abandon(); });
    }

    std::optional<QByteArray> run()
    {
        QUrl url = m_request.url;
        for (int redirects = 0; redirects <= maximumRedirects; ++redirects) {
            const auto response = get(url);
            if (!response)
                break;
            if (response->status / 100 == 2)
                return response->body;
            if (!response->redirectTarget || !mayFollow(*response->redirectTarget))
                break;
            url = *response->redirectTarget;
        }
        return std::nullopt;
    }

private:
    void abandon()
    {
        // Quitting alone would look like a finished reply, so the flag tells `get` which of the
        // two ended the loop.
        m_isAbandoned = true;
        m_loop.quit();
    }

    void abandonFromAnyThread()
    {
        const auto onLoadingThread = [this] { abandon(); };
        // The stop callback runs on whichever thread asks for the stop. Queueing moves the work to
        // the loop's thread, so the flag needs no lock, and a stop that comes before the loop runs
        // waits in its queue.
        QMetaObject::invokeMethod(&m_loop, onLoadingThread, Qt::QueuedConnection);
    }

    bool mayFollow(const QUrl& target) const
    {
        // A request without an `allowRedirect` follows no redirect.
        return isHttps(target) && m_request.allowRedirect && m_request.allowRedirect(target);
    }

    QNetworkRequest networkRequest(const QUrl& url) const
    {
        QNetworkRequest request(url);
        // Qt would otherwise follow redirects by itself, past `mayFollow` and the count in `run`.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Cookies from one response are not stored, and so are not sent with the next request of
        // the chain.
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        for (const auto& [name, value] : m_request.headers.asKeyValueRange())
            request.setRawHeader(name.toUtf8(), value.toUtf8());
        if (m_authorities) {
            QSslConfiguration configuration = request.sslConfiguration();
            configuration.setCaCertificates(QSslCertificate::fromData(*m_authorities));
            request.setSslConfiguration(configuration);
        }
        return request;
    }

    std::optional<Response> get(const QUrl& url)
    {
        // Declared before the reply, so that it outlives the signals that write into its body.
        Response response;
        const std::unique_ptr<QNetworkReply> reply(m_manager.get(networkRequest(url)));
        // When this buffer is full Qt stops taking in more, so a fast server cannot fill memory
        // ahead of `receive`.
        reply->setReadBufferSize(readBufferBytes);
        QObject::connect(reply.get(), &QIODevice::readyRead, &m_loop,
                         [&] { receive(*reply, response.body); });
        QObject::connect(reply.get(), &QNetworkReply::finished, &m_loop, &QEventLoop::quit);
        m_loop.exec();
        if (m_isAbandoned || reply->error() != QNetworkReply::NoError)
            return std::nullopt;

        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            !target.isEmpty())
            response.redirectTarget = url.resolved(target);
        return response;
    }

    /// In pieces, because a few compressed bytes can unpack to far more than the limit.
    void receive(QNetworkReply& reply, QByteArray& body)
    {
        while (!m_isAbandoned) {
            const QByteArray piece = reply.read(readBufferBytes);
            if (piece.isEmpty())
                return;
            body += piece;
            // A body of exactly the limit passes. With a limit of 100,000 bytes, two full pieces
            // make 131,072 and abandon the load, so the excess held is never more than one piece.
            if (body.size() > m_request.maximumBodyBytes)
                abandon();
        }
    }

    const HttpsRequest& m_request;
    const std::optional<QByteArray>& m_authorities;
    bool m_isAbandoned = false;
    /// Before the manager: making it gives a plain thread its event dispatcher.
    QEventLoop m_loop;
    QNetworkAccessManager m_manager;
    // Last, so that it is destroyed first: its destructor waits for a callback running on another
    // thread, which still needs the loop.
    std::stop_callback<std::function<void()>> m_onStop;
};

} // namespace

std::optional<QByteArray> BoundedNetworkFetch::data(const HttpsRequest& request, std::stop_token stop) const
{
    // A limit of zero is valid and accepts only an empty body.
    if (request.maximumBodyBytes < 0 || !isHttps(request.url) || stop.stop_requested())
        return std::nullopt;
    return Load(request, m_authorities, stop).run();
}

} // namespace wexla
