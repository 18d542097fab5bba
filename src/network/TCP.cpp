#include "network/TCP.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/App.h"
#include "network/DsSocket.h"
#include "network/MainI.h"
#include "platform/MessageBox.h"

namespace tromel {

TCP::TCP(App& app)
    : LinkWindow(app, "TCP", QStringLiteral("Сетевые установки"), QStringLiteral("Имя хоста:"),
                 QStringLiteral("Ждать сервер"), 0)
{
    dsSocket1 = new DsSocket(this);
    dsSocket1->setObjectName(QStringLiteral("dsSocket1"));

    connect(Command1, &QPushButton::clicked, this, &TCP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TCP::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TCP::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &TCP::Command4_Click);
    connect(dsSocket1, &DsSocket::ConnectEvent, this, &TCP::dsSocket1_Connect);
    connect(dsSocket1, &DsSocket::AcceptEvent, this, &TCP::dsSocket1_Accept);
    connect(dsSocket1, &DsSocket::ReceiveEvent, this, &TCP::dsSocket1_Receive);
    connect(dsSocket1, &DsSocket::CloseEvent, this, &TCP::dsSocket1_Close);
}

void TCP::Command1_Click()
{
    disableRoleControls();
    dsSocket1->RemoteHost = Text1->text();
    const QString error = dsSocket1->Connect();
    if (!error.isEmpty()) {
        app_.messages().error(this, error);
        callerState();
    }
}

void TCP::Command2_Click()
{
    disableRoleControls();
    const QString error = dsSocket1->Listen();
    if (!error.isEmpty()) {
        app_.messages().error(this, error);
        waiterState();
    }
}

void TCP::Command3_Click()
{
    roleState();
    dsSocket1->Close();
}

void TCP::Command4_Click()
{
    dsSocket1->Close();
    closeWindow();
    app_.showMenu();
}

void TCP::openBoard(uint8_t firstPlayer)
{
    app_.state().CurPlayer = firstPlayer;
    inGame_ = true;
    hide();
    app_.showBoard(new MainI(app_));
}

void TCP::dsSocket1_Connect() { openBoard(1); }

void TCP::dsSocket1_Accept(int16_t SocketID)
{
    openBoard(2);
    dsSocket1->setSocket(SocketID);
}

void TCP::dsSocket1_Receive(const QByteArray& ReceiveData)
{
    if (auto* board = qobject_cast<MainI*>(app_.boardOfMode()))
        board->receive(ReceiveData);
}

void TCP::dsSocket1_Close(int16_t, const QString& ErrorDesc)
{
    if (!inGame_) {
        // The connection never stood: the attempt failed after Connect returned.
        app_.messages().error(this, ErrorDesc);
        roleState();
        return;
    }
    if (auto* board = qobject_cast<MainI*>(app_.boardOfMode()))
        board->endOfLink();
}

}  // namespace tromel
