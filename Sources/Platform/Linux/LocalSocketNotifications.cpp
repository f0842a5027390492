#include "Platform/Linux/LocalSocketNotifications.h"

#include "Platform/PreferenceDomain.h"
#include "Support/Crypto.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace wexla {
namespace {

constexpr qint64 messageLimit = 64 * 1024;
constexpr int sendTimeoutMilliseconds = 1000;

QString socketFolder()
{
    // Qt gives no folder unless it belongs to the user and is closed to everybody else.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        throw Error("There is no private runtime folder.");
    return Paths::join(runtime, PreferenceDomain::applicationID);
}

QLocalServer& listen(QObject& owner)
{
    const QString folder = socketFolder();
    Files::createDirectories(folder);

    auto* const server = new QLocalServer(&owner);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A short name, as the whole path has to fit into 108 bytes.
    if (!server->listen(Paths::join(folder, Crypto::randomBytes(4).toHex())))
        throw Error("Could not listen in " + folder + ": " + server->errorString());
    return *server;
}

void receive(QLocalSocket* socket, const QString& name, const InstanceNotifications::Handler& handler)
{
    socket->setReadBufferSize(messageLimit);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [=] {
        if (!socket->canReadLine())
            return;
        const QJsonDocument message = QJsonDocument::fromJson(socket->readLine());
        if (message["name"] == name)
            handler(message["userInfo"].toObject());
    });
}

void send(const QString& socketPath, const QByteArray& line)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(sendTimeoutMilliseconds))
        return;
    socket.write(line);
    socket.waitForBytesWritten(sendTimeoutMilliseconds);
}

} // namespace

void LocalSocketNotifications::observe(const QString& name, QObject& context, Handler handler)
{
    QLocalServer& server = listen(context);
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, name, handler] {
        while (QLocalSocket* const socket = server.nextPendingConnection())
            receive(socket, name, handler);
    });
}

void LocalSocketNotifications::post(const QString& name, const QJsonObject& userInfo)
{
    const QJsonDocument message(QJsonObject{{"name", name}, {"userInfo", userInfo}});
    const QByteArray line = message.toJson(QJsonDocument::Compact) + '\n';

    // Without the folder nobody is listening.
    attempt([&] {
        const QString folder = socketFolder();
        for (const DirectoryEntry& entry : Files::list(folder))
            send(Paths::join(folder, entry.name), line);
    });
}

} // namespace wexla
