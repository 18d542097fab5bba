#pragma once
// The socket component of the TCP/IP link: remote host, connect, listen,
// Socket, send and close, with the events Connect, Accept, Receive and Close,
// all delivered on the UI thread. One stored port serves both roles.

#include <cstdint>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include "link/ReadPump.h"

class QTcpServer;
class QTcpSocket;

namespace tromel {

class DsSocket : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 7474;

    explicit DsSocket(QObject* parent);
    ~DsSocket() override;

    // The default port, or TROMEL_PORT where it names one.
    static quint16 storedPort();

    QString RemoteHost;
    quint16 Port = storedPort();
    // How long a connection attempt may take: longer than any working network takes to answer.
    int connectTimeoutMs = 30000;

    // Each returns the description of an immediate failure, or an empty text.
    // A connection that fails later is reported by the Close event.
    QString Connect();
    QString Listen();
    // From the Accept event's SocketID on, sending, receiving and closing act
    // on the accepted connection.
    void setSocket(int16_t socketId);
    // A text that cannot be sent ends the connection: the Close event follows.
    void Send(const QByteArray& text);
    // Ends the connection or the wait; raises no event.
    void Close();

signals:
    void ConnectEvent();
    void AcceptEvent(int16_t SocketID);
    void ReceiveEvent(const QByteArray& ReceiveData);
    void CloseEvent(int16_t ErrorCode, const QString& ErrorDesc);

private:
    QTcpSocket* newSocket();
    void adopt(QTcpSocket* socket);
    void takeCallers();
    void connectFailed(int16_t code, const QString& description);
    void linkEnded();
    void endReported();
    static void drop(QTcpSocket*& socket);

    QTcpServer* server_ = nullptr;
    QTcpSocket* socket_ = nullptr;    // the connection in use
    QTcpSocket* accepted_ = nullptr;  // the caller, until the Socket property takes it
    int16_t acceptedId_ = 0;
    bool linked_ = false;
    // Why the connection ended (the first reason found), reported once what
    // came before the end has been delivered.
    bool ending_ = false;
    int16_t endCode_ = 0;
    QString endDescription_;
    QTimer connectTimer_;
    ReadPump pump_;  // Receive, one delivery of at most ReadPump::kDelivery bytes at a time
};

}  // namespace tromel
