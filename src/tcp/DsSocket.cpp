#include "tcp/DsSocket.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tromel {

DsSocket::DsSocket(QObject* parent) : QObject(parent)
{
    connectTimer_.setSingleShot(true);
    connect(&connectTimer_, &QTimer::timeout, this, [this] {
        connectFailed(QAbstractSocket::SocketTimeoutError, tr("Время ожидания соединения истекло"));
    });
    connect(&pump_, &ReadPump::received, this, &DsSocket::ReceiveEvent);
    connect(&pump_, &ReadPump::ended, this, &DsSocket::endReported);
}

DsSocket::~DsSocket() { Close(); }

quint16 DsSocket::storedPort()
{
    bool ok = false;
    const uint port = qEnvironmentVariable("TROMEL_PORT").toUInt(&ok);
    return ok && port >= 1 && port <= 65535 ? static_cast<quint16>(port) : kDefaultPort;
}

QTcpSocket* DsSocket::newSocket()
{
    auto* socket = new QTcpSocket(this);
    // What the receiver has not taken stays in the peer's queue, not in ours.
    socket->setReadBufferSize(ReadPump::kDelivery);
    return socket;
}

QString DsSocket::Connect()
{
    Close();
    socket_ = newSocket();
    connect(socket_, &QTcpSocket::connected, this, [this] {
        connectTimer_.stop();
        adopt(socket_);
        emit ConnectEvent();
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (!linked_)
            connectFailed(static_cast<int16_t>(error), socket_->errorString());
    });
    connectTimer_.start(connectTimeoutMs);
    socket_->connectToHost(RemoteHost, Port);
    return {};
}

QString DsSocket::Listen()
{
    Close();
    server_ = new QTcpServer(this);
    // Any is both IPv4 and IPv6.
    if (!server_->listen(QHostAddress::Any, Port)) {
        const QString error = server_->errorString();
        Close();
        return error;
    }
    connect(server_, &QTcpServer::newConnection, this, &DsSocket::takeCallers);
    return {};
}

void DsSocket::takeCallers()
{
    bool first = false;
    while (QTcpSocket* caller = server_->nextPendingConnection()) {
        if (accepted_ || socket_) {
            drop(caller);
            continue;
        }
        caller->setParent(this);
        caller->setReadBufferSize(ReadPump::kDelivery);
        accepted_ = caller;
        acceptedId_ = static_cast<int16_t>(caller->socketDescriptor() & 0x7fff);
        first = true;
    }
    if (!first)
        return;
    // One game per wait: nobody else can join or disturb it.
    server_->close();
    emit AcceptEvent(acceptedId_);
}

void DsSocket::setSocket(int16_t socketId)
{
    if (!accepted_ || socketId != acceptedId_)
        return;
    QTcpSocket* caller = accepted_;
    accepted_ = nullptr;
    if (server_) {
        server_->deleteLater();
        server_ = nullptr;
    }
    socket_ = caller;
    adopt(caller);
}

void DsSocket::adopt(QTcpSocket* socket)
{
    linked_ = true;
    // Moves are a few bytes each and a person waits for them.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::disconnected, this, &DsSocket::linkEnded);
    pump_.attach(socket);
}

void DsSocket::Send(const QByteArray& text)
{
    if (!socket_ || !linked_)
        return;
    // A text the socket refuses leaves the two boards apart: the connection
    // ends, as it does when the socket fails to send a text later.
    if (socket_->write(text) != text.size())
        linkEnded();
}

void DsSocket::connectFailed(int16_t code, const QString& description)
{
    Close();
    emit CloseEvent(code, description);
}

void DsSocket::linkEnded()
{
    if (!linked_ || ending_)
        return;
    ending_ = true;
    endCode_ = static_cast<int16_t>(socket_->error());
    endDescription_ = socket_->errorString();
    // What arrived before the end still counts.
    pump_.finish();
}

void DsSocket::endReported()
{
    Close();
    emit CloseEvent(endCode_, endDescription_);
}

void DsSocket::drop(QTcpSocket*& socket)
{
    if (!socket)
        return;
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
}

void DsSocket::Close()
{
    connectTimer_.stop();
    linked_ = false;
    ending_ = false;
    pump_.detach();
    drop(socket_);
    drop(accepted_);
    if (server_) {
        server_->close();
        server_->deleteLater();
        server_ = nullptr;
    }
}

}  // namespace tromel
