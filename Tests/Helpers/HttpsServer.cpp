/*
 * Serves canned responses over TLS from a thread of its own. The constructor starts listening and
 * then hands the server to that thread, where sockets are accepted and answered; the test's thread
 * only fills the table of responses and reads the noted requests. The mutex guards those two, and
 * stopping the thread also ends the server.
 */
#include "Helpers/HttpsServer.h"

#include "Support/Error.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>

namespace wexla::test {
namespace {

QSslConfiguration serverConfiguration(const Identity& identity)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(identity.certificate));
    configuration.setPrivateKey(QSslKey(identity.privateKey, QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

QByteArray serialized(const HttpResponse& response)
{
    QByteArrayList lines{"HTTP/1.1 " + QByteArray::number(response.status) + " Status", "Connection: close"};
    lines += response.headers;
    // A dripping response gets no length, so a client cannot tell that the body is complete. An
    // empty redirect gets "Content-Length: 0".
    if (!response.drips && !lines.join().contains("Content-Length"))
        lines += "Content-Length: " + QByteArray::number(response.body.size());
    return lines.join("\r\n") + "\r\n\r\n" + response.body;
}

void dripForEver(QTcpSocket& socket)
{
    // A child of the socket, so the dripping ends when the socket is deleted.
    auto* const timer = new QTimer(&socket);
    timer->callOnTimeout(&socket, [&socket] { socket.write(" "); });
    timer->start(10);
}

} // namespace

HttpResponse HttpResponse::redirect(const QString& target)
{
    return {.status = 302, .headers = {"Location: " + target.toUtf8()}};
}

HttpsServer::HttpsServer(const Identity& identity)
{
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(serverConfiguration(identity));
    // No port is given, so the system picks a free one, which is read before the server changes
    // threads.
    if (!server->listen(QHostAddress::LocalHost))
        throw Error(server->errorString());
    m_port = server->serverPort();

    QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, [this, server = server.get()] {
        QTcpSocket* const socket = server->nextPendingConnection();
        QObject::connect(socket, &QIODevice::readyRead, [this, socket] { answer(*socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
    // From here on the server belongs to `m_thread` and must not be touched from this one. The
    // connections come before the thread starts, so no client is missed.
    server->moveToThread(&m_thread);
    // Deletes the server as its thread finishes, and with it the sockets, which are its children.
    QObject::connect(&m_thread, &QThread::finished, server.release(), &QObject::deleteLater);
    m_thread.start();
}

HttpsServer::~HttpsServer()
{
    // A `QThread` must not be destroyed while it runs, and the handlers use this object's members
    // until it ends. Stopping twice does no harm.
    stop();
}

QString HttpsServer::url(const QString& path) const
{
    // Adds no slash, so the path must begin with one.
    return "https://127.0.0.1:" + QString::number(m_port) + path;
}

void HttpsServer::serve(const QString& path, const HttpResponse& response)
{
    const std::scoped_lock lock(m_mutex);
    m_responses.insert(path, response);
}

QByteArrayList HttpsServer::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void HttpsServer::stop()
{
    m_thread.quit();
    m_thread.wait();
}

void HttpsServer::answer(QTcpSocket& socket)
{
    // A request may arrive in pieces. Peeking leaves them in the socket until the blank line that
    // ends the headers is there; this suits requests without a body.
    if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n"))
        return;

    const HttpResponse response = responseTo(socket.readAll());
    socket.write(serialized(response));
    // `disconnectFromHost` still sends what has been written before it closes.
    if (response.drips)
        dripForEver(socket);
    else
        socket.disconnectFromHost();
}

HttpResponse HttpsServer::responseTo(const QByteArray& request)
{
    const std::scoped_lock lock(m_mutex);
    m_requests.append(request);
    // The second word of the request line is the path, query included: "GET /a HTTP/1.1" looks up
    // "/a".
    return m_responses.value(request.split(' ').value(1), {.status = 404});
}

} // namespace wexla::test
