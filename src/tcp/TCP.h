#pragma once
// The network settings window: connect to a host by name (client) or wait
// for the other machine (server). Once the connection stands it hands the
// link to the game and hides. While it waits, a line below its controls
// tells the port and this machine's addresses, for the other side to call.
// With "Через Интернет" checked, the two meet through a broker instead: the
// waiting side shows a fresh meeting code in that line, and the calling side
// takes the code from the host field.

#include "remote/LinkWindow.h"

#include <QHostAddress>
#include <QList>

#include "meeting/MeetingTimes.h"

namespace tromel {

class DsSocket;
class InternetChoice;
class Link;
class Meeting;
class MeetingLink;

class TCP : public LinkWindow {
    Q_OBJECT
public:
    TCP(Module1& state, MessageBox& messages, Settings& settings);

    // The socket component, until the link stands and the game takes it.
    DsSocket* dsSocket1;
    // How long the meetings through a broker may take.
    MeetingTimes meetingTimes;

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
    // A meeting code is good once: it is not kept.
    bool remembersField() const override;

    QString meet(bool asGuest);
    void met(MeetingLink* link, bool asGuest);
    void showCode(const QString& code);
    void waitExpired();

    void dsSocket1_Connect();
    void dsSocket1_Accept(int16_t SocketID);
    void dsSocket1_Close(int16_t ErrorCode, const QString& ErrorDesc);

    void handOver(uint8_t firstPlayer, Link* link);
    // The line shows a text; the window grows by it while it shows.
    void showLine(const QString& text, bool withCopy = false);
    void showAddresses(bool shown);

    InternetChoice* internet_;
    QLabel* Addresses;
    QPushButton* Copy;
    Meeting* meeting_ = nullptr;
    QString code_;
    const int heightWithoutAddresses_;
};

}  // namespace tromel
