#pragma once
// The network settings window: connect to a host by name (client) or wait
// for the other machine (server). Once the connection stands it hands the
// link to the game and hides. While it waits, a line below its controls
// tells the port and this machine's addresses, for the other side to call.
// A second way to make the link, handed over by whoever makes the window
// (the meeting through the internet), may take the roles over while it is
// chosen: the roles then read as it says, the field takes what it lets
// through and keeps its own text apart from the host's, and it tells the line
// what to show, with what its buttons copy.

#include "remote/LinkWindow.h"

#include <functional>

#include <QHostAddress>
#include <QList>

namespace tromel {

class DsSocket;
class Link;
class LinkWay;

class TCP : public LinkWindow {
    Q_OBJECT
public:
    // Makes the second way, its rows in the window from `top` twips down.
    using WayMaker = std::function<LinkWay*(QWidget* window, Settings& settings, int top)>;

    TCP(Module1& state, MessageBox& messages, Settings& settings, const WayMaker& makeWay);

    // The socket component, until the link stands and the game takes it.
    DsSocket* dsSocket1;

    // Of this machine's addresses, those another machine can reach it by: no
    // loopback or link-local one, each without its interface scope and once,
    // in the order given.
    static QList<QHostAddress> reachableAddresses(const QList<QHostAddress>& own);
    // What the address line tells: the port, and the addresses in the order given.
    static QString addressLine(quint16 port, const QList<QHostAddress>& addresses);

    bool takeInvitation(const Invitation& invitation) override;

private:
    void setTexts() override;
    QString call() override;
    QString wait() override;
    void callOff() override;
    // A meeting code is good once: it is not kept.
    bool remembersField() const override;

    void waitExpired();
    // The roles' texts and what the field takes, of the way while it is chosen, else the window's own.
    void showRoleTexts();
    void wayChosen(bool chosen);

    void dsSocket1_Connect();
    void dsSocket1_Accept(int16_t SocketID);
    void dsSocket1_Close(int16_t ErrorCode, const QString& ErrorDesc);

    void handOver(uint8_t firstPlayer, Link* link);
    // The line shows a text; the window grows by it while it shows.
    void showLine(const QString& text, const QString& copied = {}, const QString& invitation = {});
    void showAddresses(bool shown);
    // A new font wraps the line anew, and the window keeps it whole.
    void changeEvent(QEvent* event) override;

    LinkWay* way_;
    QLabel* Addresses;
    QPushButton* Copy;
    QPushButton* Invite;
    QString copied_;
    QString invitation_;
    // The field's text of the other kind, host or code, while it does not show.
    QString otherField_;
    const int heightWithoutAddresses_;
};

}  // namespace tromel
