#pragma once
// The network settings window: connect to a host by name (client) or wait
// for the other machine (server). Once the link stands it hides and opens the
// network board; it stays loaded because its socket carries the game.

#include "network/LinkWindow.h"

namespace tromel {

class DsSocket;

class TCP : public LinkWindow {
    Q_OBJECT
public:
    explicit TCP(App& app);

    void Command1_Click();  // "Соединить"
    void Command2_Click();  // "Ждать сервер"
    void Command3_Click();  // "Закрыть порт"
    void Command4_Click();  // "Отмена"

    DsSocket* dsSocket1;

private:
    void dsSocket1_Connect();
    void dsSocket1_Accept(int16_t SocketID);
    void dsSocket1_Receive(const QByteArray& ReceiveData);
    void dsSocket1_Close(int16_t ErrorCode, const QString& ErrorDesc);

    void openBoard(uint8_t firstPlayer);

    bool inGame_ = false;  // the link has stood and the board is open
};

}  // namespace tromel
