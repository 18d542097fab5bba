#include "network/TCP.h"

#include <algorithm>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>

#include "board/Module1.h"
#include "network/DsSocket.h"
#include "network/TcpLink.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "platform/Twips.h"

namespace tromel {

namespace {
// The address line: below the buttons, across the window but for the margins of its option buttons.
constexpr int kAddressesTop = 3360, kAddressesWidth = 4545, kAddressesLineHeight = 255, kBottomMargin = 210;
}  // namespace

TCP::TCP(Module1& state, MessageBox& messages, Settings& settings)
    : LinkWindow(state, messages, settings, "TCP", QStringLiteral("Сетевые установки"), QStringLiteral("Имя хоста:"),
                 QStringLiteral("Ждать сервер"), 0, "tcp/host"),
      heightWithoutAddresses_(height())
{
    Addresses = look::placed(new QLabel(this), "Addresses", 240, kAddressesTop, kAddressesWidth, kAddressesLineHeight);
    Addresses->setTextFormat(Qt::PlainText);
    Addresses->setWordWrap(true);
    Addresses->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Addresses->hide();

    dsSocket1 = new DsSocket(this);
    dsSocket1->setObjectName(QStringLiteral("dsSocket1"));

    connect(Command1, &QPushButton::clicked, this, &TCP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TCP::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TCP::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &TCP::Command4_Click);
    connect(dsSocket1, &DsSocket::ConnectEvent, this, &TCP::dsSocket1_Connect);
    connect(dsSocket1, &DsSocket::AcceptEvent, this, &TCP::dsSocket1_Accept);
    connect(dsSocket1, &DsSocket::CloseEvent, this, &TCP::dsSocket1_Close);
}

void TCP::Command1_Click()
{
    disableRoleControls();
    rememberField();
    dsSocket1->RemoteHost = Text1->text();
    const QString error = dsSocket1->Connect();
    if (!error.isEmpty()) {
        messages_.error(this, error);
        callerState();
    }
}

void TCP::Command2_Click()
{
    disableRoleControls();
    const QString error = dsSocket1->Listen();
    if (!error.isEmpty()) {
        messages_.error(this, error);
        waiterState();
        return;
    }
    Addresses->setText(addressLine(dsSocket1->Port, reachableAddresses(QNetworkInterface::allAddresses())));
    showAddresses(true);
}

void TCP::Command3_Click()
{
    showAddresses(false);
    roleState();
    dsSocket1->Close();
}

QList<QHostAddress> TCP::reachableAddresses(const QList<QHostAddress>& own)
{
    QList<QHostAddress> out;
    for (QHostAddress a : own) {
        // Loopback reaches only this machine, and a link-local address only a caller who adds an
        // interface of its own to it.
        if (a.isLoopback() || a.isLinkLocal())
            continue;
        // The scope names an interface of this machine, which means nothing on the other.
        a.setScopeId(QString());
        if (!out.contains(a))
            out << a;
    }
    return out;
}

QString TCP::addressLine(quint16 port, const QList<QHostAddress>& addresses)
{
    if (addresses.isEmpty())
        return QStringLiteral("Порт %1; других адресов, кроме 127.0.0.1, у этого компьютера нет.").arg(port);
    QStringList shown;
    for (const QHostAddress& a : addresses)
        shown << a.toString();
    return QStringLiteral("Порт %1; адреса этого компьютера: %2").arg(port).arg(shown.join(QStringLiteral(", ")));
}

void TCP::showAddresses(bool shown)
{
    const int oneLine = Twips::toPixelsY(kAddressesLineHeight);
    Addresses->setFixedHeight(shown ? std::max(oneLine, Addresses->heightForWidth(Addresses->width())) : oneLine);
    Addresses->setVisible(shown);
    setFixedHeight(shown ? Addresses->geometry().bottom() + 1 + Twips::toPixelsY(kBottomMargin)
                         : heightWithoutAddresses_);
}

void TCP::Command4_Click()
{
    dsSocket1->Close();
    closeWindow();
    emit menuRequested();
}

void TCP::handOver(uint8_t firstPlayer)
{
    s.game.giveTurn(firstPlayer);
    hide();
    showAddresses(false);
    dsSocket1->disconnect(this);
    DsSocket* socket = std::exchange(dsSocket1, nullptr);
    emit linkStands(new TcpLink(socket));
}

void TCP::dsSocket1_Connect() { handOver(1); }

void TCP::dsSocket1_Accept(int16_t SocketID)
{
    // What the caller sends waits in the component until the game reads it.
    dsSocket1->setSocket(SocketID);
    handOver(2);
}

void TCP::dsSocket1_Close(int16_t, const QString& ErrorDesc)
{
    // The connection never stood: the attempt failed after Connect returned.
    messages_.error(this, ErrorDesc);
    showAddresses(false);
    roleState();
}

}  // namespace tromel
