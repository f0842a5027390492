#pragma once

#include "Helpers/CertificateAuthority.h"

#include <QHash>
#include <QThread>

#include <mutex>

class QTcpSocket;

namespace wexla::test {

struct HttpResponse {
    int status = 200;
    /// "Location: /elsewhere". A "Content-Length" among them replaces the true one.
    QByteArrayList headers;
    QByteArray body;
    /// After the body, sends one more byte every few milliseconds and never ends.
    bool drips = false;

    static HttpResponse redirect(const QString& target);
};

/// A real HTTPS server on loopback, with a thread of its own. An unknown path is answered with 404.
class HttpsServer {
public:
    static constexpr auto loopback = "IP:127.0.0.1";

    explicit HttpsServer(const Identity& identity);
    ~HttpsServer();

    QString url(const QString& path) const;
    void serve(const QString& path, const HttpResponse& response);

    /// The request line and headers of every request so far.
    QByteArrayList requests() const;

    /// Closes every connection and refuses new ones.
    void stop();

private:
    void answer(QTcpSocket& socket);
    HttpResponse responseTo(const QByteArray& request);

    QThread m_thread;
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    QHash<QString, HttpResponse> m_responses;
    QByteArrayList m_requests;
};

} // namespace wexla::test
