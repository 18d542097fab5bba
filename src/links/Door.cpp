#include "links/Door.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace tromel {

namespace {
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;  // the holder answers from its event loop, which may be busy a moment
constexpr int kReadMs = 2000;
const QByteArray kTaken = "taken\n";
}  // namespace

QString Door::name()
{
#ifdef Q_OS_WIN
    return QStringLiteral("tromel-door-") + qEnvironmentVariable("USERNAME");
#else
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(QStringLiteral("tromel-door"));
#endif
}

bool Door::handOver(const QString& link)
{
    QLocalSocket socket;
    socket.connectToServer(name());
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(link.toUtf8().left(kMostBytes - 1) + '\n');
    if (!socket.waitForBytesWritten(kConnectMs))
        return false;
    QByteArray answer;
    while (answer.size() < kTaken.size() && socket.waitForReadyRead(kAnswerMs))
        answer += socket.readAll();
    return answer.startsWith(kTaken);
}

Door::Door(std::function<void(const QString&)> arrived, QObject* parent)
    : QObject(parent), arrived_(std::move(arrived))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.setMaxPendingConnections(4);
    connect(&server_, &QLocalServer::newConnection, this, &Door::take);
}

bool Door::open()
{
    if (server_.listen(name()))
        return true;
    if (server_.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // A socket that nobody answers on is left by a program that has gone.
    QLocalSocket probe;
    probe.connectToServer(name());
    if (probe.waitForConnected(kConnectMs))
        return false;
    QLocalServer::removeServer(name());
    return server_.listen(name());
}

void Door::take()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kReadMs, socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() >= kMostBytes)
                    socket->abort();
                return;
            }
            const QString link = QString::fromUtf8(socket->readLine(kMostBytes)).trimmed();
            socket->write(kTaken);
            socket->disconnectFromServer();
            arrived_(link);
        });
    }
}

}  // namespace tromel
