#include "network/MainI.h"

#include "app/App.h"
#include "network/DsSocket.h"
#include "network/TCP.h"

namespace tromel {

MainI::MainI(App& app) : RemoteBoard(app, Mode::Network, QStringLiteral("Игра вдвоем по сети"))
{
    setObjectName(QStringLiteral("MainI"));
}

QString MainI::player2Name() const { return QStringLiteral("Сеть"); }

void MainI::send(const std::string& message)
{
    if (TCP* tcp = app_.tcp())
        tcp->dsSocket1->Send(QByteArray::fromStdString(message));
}

void MainI::closeLink()
{
    if (TCP* tcp = app_.tcp()) {
        tcp->dsSocket1->Close();
        tcp->closeWindow();
    }
}

}  // namespace tromel
