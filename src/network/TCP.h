#pragma once
// The network settings window: connect to a host by name (client) or wait
// for the other machine (server). Once the connection stands it hands the
// link to the game and hides. While it waits, a line below its controls
// tells the port and this machine's addresses, for the other side to call.

#include "network/LinkWindow.h"

#include <QHostAddress>
#include <QList>

namespace tromel {

class DsSocket;

class TCP : public LinkWindow {
    Q_OBJECT
public:
    TCP(Module1& state, MessageBox& messages, Settings& settings);

    // The socket component, until the link stands and the game takes it.
    DsSocket* dsSocket1;

    // Of this machine's addresses, those another machine can reach it by: no
    // loopback or link-local one, each without its interface scope and once,
    // in the order given.
    static QList<QHostAddress> reachableAddresses(const QList<QHostAddress>& own);
    // What the address line tells: the port, and the addresses in the order given.
    static QString addressLine(quint16 port, const QList<QHostAddress>& addresses);

private:
    QString call() override;
    QString wait() override;
    void callOff() override;

    void dsSocket1_Connect();
    void dsSocket1_Accept(int16_t SocketID);
    void dsSocket1_Close(int16_t ErrorCode, const QString& ErrorDesc);

    void handOver(uint8_t firstPlayer);
    // The window grows by the address line while it shows.
    void showAddresses(bool shown);

    QLabel* Addresses;
    const int heightWithoutAddresses_;
};

}  // namespace tromel
