#include "tcp/TCP.h"

#include <algorithm>
#include <utility>

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>

#include "board/Module1.h"
#include "platform/Look.h"
#include "platform/Twips.h"
#include "remote/LinkWay.h"
#include "tcp/DsSocket.h"
#include "tcp/TcpLink.h"

namespace tromel {

namespace {
// The second way's rows below the buttons; the address line below them, across the window but for
// the margins of its option buttons, and beside it while it shows a text to copy the button that copies it.
constexpr int kWayTop = 3360, kBottomMargin = 210;
constexpr int kAddressesWidth = 4545, kAddressesLineHeight = 255;
constexpr int kCopyLeft = 3600, kCopyWidth = 1185, kCopyHeight = 375, kCopyGap = 120;
// The invitation's button under the line and its button, to the same right edge.
constexpr int kInviteWidth = 2385;
}  // namespace

TCP::TCP(Module1& state, MessageBox& messages, Settings& settings, const WayMaker& makeWay)
    : LinkWindow(state, messages, settings, "TCP", 0, "tcp/host"),
      way_(makeWay(this, settings, kWayTop)),
      heightWithoutAddresses_(Twips::toPixelsY(kWayTop + way_->rowsHeight() + kBottomMargin))
{
    setFixedHeight(heightWithoutAddresses_);
    const int kAddressesTop = kWayTop + way_->rowsHeight() + kBottomMargin - 105;
    Addresses = look::placed(new QLabel(this), "Addresses", 240, kAddressesTop, kAddressesWidth, kAddressesLineHeight);
    Addresses->setTextFormat(Qt::PlainText);
    Addresses->setWordWrap(true);
    Addresses->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Addresses->hide();
    Copy = look::button(this, "Copy", QString(), kCopyLeft, kAddressesTop, kCopyWidth, kCopyHeight);
    Copy->hide();
    connect(Copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(copied_); });
    Invite = look::button(this, "Invite", QString(), kCopyLeft + kCopyWidth - kInviteWidth,
                          kAddressesTop, kInviteWidth, kCopyHeight);
    Invite->hide();
    connect(Invite, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(invitation_); });

    connect(way_, &LinkWay::lineChanged, this, &TCP::showLine);
    connect(way_, &LinkWay::chosenChanged, this, &TCP::wayChosen);
    connect(way_, &LinkWay::attemptStarted, this, [this] {
        showAddresses(false);
        attemptBegun();
    });
    connect(way_, &LinkWay::stands, this, [this](Link* link, uint8_t firstPlayer) { handOver(firstPlayer, link); });
    connect(way_, &LinkWay::expired, this, &TCP::waitExpired);
    connect(way_, &LinkWay::failed, this, &TCP::attemptFailed);

    dsSocket1 = new DsSocket(this);
    dsSocket1->setObjectName(QStringLiteral("dsSocket1"));

    connect(dsSocket1, &DsSocket::ConnectEvent, this, &TCP::dsSocket1_Connect);
    connect(dsSocket1, &DsSocket::AcceptEvent, this, &TCP::dsSocket1_Accept);
    connect(dsSocket1, &DsSocket::CloseEvent, this, &TCP::dsSocket1_Close);
    if (way_->chosen())
        wayChosen(true);
    setTexts();
}

void TCP::setTexts()
{
    LinkWindow::setTexts();
    setWindowTitle(tr("Сетевые установки"));
    Copy->setText(tr("Копировать"));
    Invite->setText(tr("Копировать приглашение"));
    showRoleTexts();
}

void TCP::showRoleTexts()
{
    const bool way = way_->chosen();
    const LinkWay::RoleTexts texts =
        way ? way_->roleTexts() : LinkWay::RoleTexts{tr("Имя хоста:"), tr("Соединить"), tr("Ждать сервер")};
    Label1->setText(texts.fieldLabel);
    Command1->setText(texts.call);
    // "Войти по коду" is wider than "Соединить": its button reaches further left and right in the frame.
    look::placeTwips(Command1, way ? 2520 : 2640, 360, way ? 1335 : 1095, 495);
    Command2->setText(texts.wait);
    Text1->setValidator(way ? way_->fieldValidator() : nullptr);
}

void TCP::wayChosen(bool)
{
    // The validator goes before the other text comes, and the way's after.
    Text1->setValidator(nullptr);
    const QString shown = Text1->text();
    Text1->setText(otherField_);
    otherField_ = shown;
    showRoleTexts();
}

bool TCP::takeInvitation(const Invitation& invitation)
{
    Command3_Click();
    Option1->setChecked(true);
    Option1_Click();
    const QString code = way_->takeInvitation(invitation);
    Text1->setText(code);
    Command1_Click();
    return true;
}

QString TCP::call()
{
    if (way_->chosen())
        return way_->start(true, Text1->text());
    dsSocket1->RemoteHost = Text1->text();
    return dsSocket1->Connect();
}

QString TCP::wait()
{
    if (way_->chosen())
        return way_->start(false, Text1->text());
    const QString failure = dsSocket1->Listen();
    if (failure.isEmpty())
        showLine(addressLine(dsSocket1->Port, reachableAddresses(QNetworkInterface::allAddresses())));
    return failure;
}

void TCP::callOff()
{
    showAddresses(false);
    way_->callOff();
    dsSocket1->Close();
}

bool TCP::remembersField() const { return !way_->chosen(); }

void TCP::waitExpired()
{
    Command3_Click();
    showLine(tr("Время ожидания истекло"));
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
        return tr("Порт %1; других адресов, кроме 127.0.0.1, у этого компьютера нет.").arg(port);
    QStringList shown;
    for (const QHostAddress& a : addresses)
        shown << a.toString();
    return tr("Порт %1; адреса этого компьютера: %2").arg(port).arg(shown.join(QStringLiteral(", ")));
}

void TCP::showLine(const QString& text, const QString& copied, const QString& invitation)
{
    copied_ = copied;
    invitation_ = invitation;
    const bool withCopy = !copied.isEmpty();
    Addresses->setText(text);
    Addresses->setFixedWidth(Twips::toPixelsX(withCopy ? kCopyLeft - kCopyGap - 240 : kAddressesWidth));
    Copy->setVisible(withCopy);
    Invite->setVisible(!invitation.isEmpty());
    showAddresses(true);
}

void TCP::showAddresses(bool shown)
{
    const int oneLine = Twips::toPixelsY(kAddressesLineHeight);
    Addresses->setFixedHeight(shown ? std::max(oneLine, Addresses->heightForWidth(Addresses->width())) : oneLine);
    Addresses->setVisible(shown);
    if (!shown) {
        Copy->hide();
        Invite->hide();
    }
    int bottom = std::max(Addresses->geometry().bottom(), Copy->isVisibleTo(this) ? Copy->geometry().bottom() : 0);
    // The invitation's button under both.
    if (Invite->isVisibleTo(this)) {
        Invite->move(Invite->x(), bottom + 1 + Twips::toPixelsY(kCopyGap));
        bottom = Invite->geometry().bottom();
    }
    setFixedHeight(shown ? bottom + 1 + Twips::toPixelsY(kBottomMargin) : heightWithoutAddresses_);
}

void TCP::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && Addresses->isVisibleTo(this))
        showAddresses(true);
    LinkWindow::changeEvent(event);
}

void TCP::handOver(uint8_t firstPlayer, Link* link)
{
    s.game.giveTurn(firstPlayer);
    hide();
    showAddresses(false);
    emit linkStands(link);
}

void TCP::dsSocket1_Connect()
{
    dsSocket1->disconnect(this);
    handOver(1, new TcpLink(std::exchange(dsSocket1, nullptr)));
}

void TCP::dsSocket1_Accept(int16_t SocketID)
{
    // What the caller sends waits in the component until the game reads it.
    dsSocket1->setSocket(SocketID);
    dsSocket1->disconnect(this);
    handOver(2, new TcpLink(std::exchange(dsSocket1, nullptr)));
}

// The connection never stood: the attempt failed after Connect returned.
void TCP::dsSocket1_Close(int16_t, const QString& ErrorDesc) { attemptFailed(ErrorDesc); }

}  // namespace tromel
