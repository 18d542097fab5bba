#include "network/TCP.h"

#include <algorithm>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>

#include "board/Module1.h"
#include "network/DsSocket.h"
#include "network/TcpLink.h"
#include "platform/Look.h"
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

    connect(dsSocket1, &DsSocket::ConnectEvent, this, &TCP::dsSocket1_Connect);
    connect(dsSocket1, &DsSocket::AcceptEvent, this, &TCP::dsSocket1_Accept);
    connect(dsSocket1, &DsSocket::CloseEvent, this, &TCP::dsSocket1_Close);
}

QString TCP::call()
{
    dsSocket1->RemoteHost = Text1->text();
    return dsSocket1->Connect();
}

QString TCP::wait()
{
    const QString failure = dsSocket1->Listen();
    if (failure.isEmpty()) {
        Addresses->setText(addressLine(dsSocket1->Port, reachableAddresses(QNetworkInterface::allAddresses())));
        showAddresses(true);
    }
    return failure;
}

void TCP::callOff()
{
    showAddresses(false);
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

// The connection never stood: the attempt failed after Connect returned.
void TCP::dsSocket1_Close(int16_t, const QString& ErrorDesc) { attemptFailed(ErrorDesc); }

}  // namespace tromel
