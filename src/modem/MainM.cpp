#include "modem/MainM.h"

#include "app/App.h"
#include "modem/MSComm.h"
#include "modem/Modem.h"

namespace tromel {

MainM::MainM(App& app) : RemoteBoard(app, Mode::Modem, QStringLiteral("Игра вдвоем по модему"))
{
    setObjectName(QStringLiteral("MainM"));
}

QString MainM::player2Name() const { return QStringLiteral("Модем"); }

void MainM::send(const std::string& message)
{
    if (Modem* modem = app_.modem())
        modem->MSComm1->Output(QByteArray::fromStdString(message));
}

void MainM::closeLink()
{
    if (Modem* modem = app_.modem()) {
        modem->MSComm1->setPortOpen(false);
        modem->closeWindow();
    }
}

}  // namespace tromel
