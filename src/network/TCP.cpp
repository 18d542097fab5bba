#include "network/TCP.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/App.h"
#include "network/DsSocket.h"
#include "network/MainI.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"

namespace tromel {

namespace {
constexpr int kModalRetryMs = 100;

template <typename W>
W* placed(W* w, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    look::placeTwips(w, left, top, width, height);
    return w;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* b = placed(new QPushButton(caption, parent), name, left, top, width, height);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

TCP::TCP(App& app)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      app_(app)
{
    setObjectName(QStringLiteral("TCP"));
    setWindowTitle(QStringLiteral("Сетевые установки"));
    setFont(look::windowFont());
    look::placeTwips(this, 0, 0, 5025, 3465);

    Option1 = placed(new QRadioButton(this), "Option1", 240, 600, 375, 375);
    Frame1 = placed(new QGroupBox(this), "Frame1", 720, 240, 3975, 1095);
    Label1 = placed(new QLabel(QStringLiteral("Имя хоста:"), Frame1), "Label1", 240, 240, 1815, 255);
    Text1 = placed(new QLineEdit(Frame1), "Text1", 240, 480, 2175, 285);
    Command1 = button(Frame1, "Command1", QStringLiteral("Соединить"), 2640, 360, 1095, 495);
    Option2 = placed(new QRadioButton(this), "Option2", 240, 1800, 375, 375);
    Frame2 = placed(new QGroupBox(this), "Frame2", 720, 1560, 3975, 975);
    Command2 = button(Frame2, "Command2", QStringLiteral("Ждать сервер"), 240, 360, 3495, 375);
    Command4 = button(this, "Command4", QStringLiteral("Отмена"), 720, 2880, 1575, 375);
    Command3 = button(this, "Command3", QStringLiteral("Закрыть порт"), 3000, 2880, 1695, 375);
    Label1->setTextFormat(Qt::PlainText);
    Option1->setChecked(true);
    Command2->setEnabled(false);

    dsSocket1 = new DsSocket(this);
    dsSocket1->setObjectName(QStringLiteral("dsSocket1"));

    connect(Option1, &QRadioButton::clicked, this, &TCP::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &TCP::Option2_Click);
    connect(Command1, &QPushButton::clicked, this, &TCP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TCP::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TCP::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &TCP::Command4_Click);
    connect(dsSocket1, &DsSocket::ConnectEvent, this, &TCP::dsSocket1_Connect);
    connect(dsSocket1, &DsSocket::AcceptEvent, this, &TCP::dsSocket1_Accept);
    connect(dsSocket1, &DsSocket::ReceiveEvent, this, &TCP::dsSocket1_Receive);
    connect(dsSocket1, &DsSocket::CloseEvent, this, &TCP::dsSocket1_Close);
}

void TCP::Option1_Click() { clientState(); }
void TCP::Option2_Click() { serverState(); }

void TCP::disableRoleControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, Command2, Command1, Label1, Text1})
        w->setEnabled(false);
}

void TCP::clientState()
{
    Option1->setEnabled(true);
    Option2->setEnabled(true);
    Command2->setEnabled(false);
    Command1->setEnabled(true);
    Label1->setEnabled(true);
    Text1->setEnabled(true);
}

void TCP::serverState()
{
    Option1->setEnabled(true);
    Option2->setEnabled(true);
    Command2->setEnabled(true);
    Command1->setEnabled(false);
    Label1->setEnabled(false);
    Text1->setEnabled(false);
}

void TCP::roleState()
{
    if (Option1->isChecked())
        clientState();
    else
        serverState();
}

void TCP::Command1_Click()
{
    disableRoleControls();
    dsSocket1->RemoteHost = Text1->text();
    const QString error = dsSocket1->Connect();
    if (!error.isEmpty()) {
        app_.messages().error(this, error);
        clientState();
    }
}

void TCP::Command2_Click()
{
    disableRoleControls();
    const QString error = dsSocket1->Listen();
    if (!error.isEmpty()) {
        app_.messages().error(this, error);
        serverState();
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

void TCP::closeWindow()
{
    closing_ = true;
    hide();
    deleteLater();
}

void TCP::closeEvent(QCloseEvent* event)
{
    // Left only through its buttons or a connection.
    if (closing_)
        event->accept();
    else
        event->ignore();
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

void TCP::dsSocket1_Close(int16_t ErrorCode, const QString& ErrorDesc)
{
    if (!inGame_) {
        // The connection never stood: the attempt failed after Connect returned.
        app_.messages().error(this, ErrorDesc);
        roleState();
        return;
    }
    // A message box of the board is open in a nested event loop; closing the
    // board now would return that box into a window that is gone.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kModalRetryMs, this, [this, ErrorCode, ErrorDesc] { dsSocket1_Close(ErrorCode, ErrorDesc); });
        return;
    }
    auto* board = qobject_cast<MainI*>(app_.boardOfMode());
    if (!board)
        return;
    app_.messages().show(board, QStringLiteral("Соединение закрыто!"), QStringLiteral("Внимание!"), MsgIcon::Critical,
                         MsgButtons::Ok);
    app_.state().LinkClosed = kTrue;
    app_.showMenu();
    board->close();
}

}  // namespace tromel
