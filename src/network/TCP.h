#pragma once
// The network settings window: connect to a host by name (client) or wait
// for the other machine (server). Once the link stands it hides and opens the
// network board; it stays loaded because its socket carries the game.

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tromel {

class App;
class DsSocket;

class TCP : public QWidget {
    Q_OBJECT
public:
    explicit TCP(App& app);

    void Option1_Click();
    void Option2_Click();
    void Command1_Click();  // "Соединить"
    void Command2_Click();  // "Ждать сервер"
    void Command3_Click();  // "Закрыть порт"
    void Command4_Click();  // "Отмена"

    // Closes and destroys the window; it has no close box of its own.
    void closeWindow();

    DsSocket* dsSocket1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void dsSocket1_Connect();
    void dsSocket1_Accept(int16_t SocketID);
    void dsSocket1_Receive(const QByteArray& ReceiveData);
    void dsSocket1_Close(int16_t ErrorCode, const QString& ErrorDesc);

    void disableRoleControls();
    void clientState();
    void serverState();
    // The state of the selected role, as after a click on its option button.
    void roleState();
    void openBoard(uint8_t firstPlayer);

    App& app_;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    bool closing_ = false;
    bool inGame_ = false;  // the link has stood and the board is open
};

}  // namespace tromel
