// The keys people expect, sent to the real windows as the window system
// would: Enter and Space press the focused button and nothing else, Enter in
// a link window's text field presses "Соединить" (here joining two programs
// over 127.0.0.1), Escape closes the help and leaves a link window as
// "Отмена" does, and Ctrl+N and Ctrl+Q ask as "Новая" and "Выход" do.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "app/App.h"
#include "app/Avtor.h"
#include "app/HelpWindow.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Game.h"
#include "board/Module1.h"
#include "modem/Modem.h"
#include "remote/LinkWindow.h"
#include "results/Score.h"
#include "support/FreePort.h"
#include "support/LinkWindows.h"
#include "support/TestApp.h"
#include "tcp/TCP.h"

using namespace tromel;
using namespace tromel::test;

Q_DECLARE_METATYPE(Qt::Key)

namespace {
constexpr int kWait = 10000;

// Gives the control the focus in its active window, as a click or Tab would.
bool focus(QWidget* control)
{
    QWidget* window = control->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    control->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == control; });
}

// A key as the window system delivers it: to the active window, which hands it to its focus.
void press(QWidget* window, Qt::Key key)
{
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void type(QWidget* window, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window->windowHandle(), *c);
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void focusedButtonTakesEnterAndSpace_data();
    void focusedButtonTakesEnterAndSpace();
    void enterInTheHostFieldConnects_data();
    void enterInTheHostFieldConnects();
    void enterInThePhoneFieldDials();
    void escapeClosesTheHelp();
    void escapeCancelsALinkWindow_data();
    void escapeCancelsALinkWindow();
    void gameKeysAskFirst_data();
    void gameKeysAskFirst();
};

void TestKeyboard::focusedButtonTakesEnterAndSpace_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");  // what has the focus
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("pressed");  // the button pressed; empty: none
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        auto row = [&](const char* window, const char* control, const char* pressed) {
            QTest::newRow(qPrintable(QStringLiteral("%1.%2 %3").arg(QLatin1String(window), QLatin1String(control),
                                                                     QKeySequence(key).toString())))
                << QString::fromLatin1(window) << QString::fromLatin1(control) << key << QString::fromLatin1(pressed);
        };
        row("Mode1", "Command2", "Command2");
        row("Mode1", "Command4", "Command4");
        row("TCP", "Command3", "Command3");
        row("TCP", "Command4", "Command4");
        row("modem", "Command3", "Command3");
        row("score", "Command1", "Command1");
        row("avtor", "Command1", "Command1");
        // No button is a window's default: Enter on an option button presses none.
        if (key != Qt::Key_Space)
            row("TCP", "Option1", "");
    }
}

void TestKeyboard::focusedButtonTakesEnterAndSpace()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(QString, pressed);
    TestApp t;
    QWidget* w = nullptr;
    if (window == QLatin1String("Mode1")) {
        t.app->showMenu();
        w = t.app->menu();
    } else if (window == QLatin1String("TCP")) {
        t.app->openMode(Mode::Network);
        w = t.app->tcp();
    } else if (window == QLatin1String("modem")) {
        t.app->openMode(Mode::Modem);
        w = t.app->modem();
    } else {
        t.app->openMode(Mode::TwoPlayers);
        if (window == QLatin1String("score")) {
            t.app->showScore();
            w = t.app->score();
        } else {
            t.app->showAbout();
            w = t.app->avtor();
        }
    }
    QVERIFY(w);
    QStringList clicked;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        connect(b, &QPushButton::clicked, this, [&clicked, name = b->objectName()] { clicked << name; });
    QVERIFY(focus(child<QWidget>(w, qPrintable(control))));
    press(w, key);
    QCOMPARE(clicked, pressed.isEmpty() ? QStringList() : QStringList{pressed});
}

void TestKeyboard::enterInTheHostFieldConnects_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

// Two programs: one waits, by Space on "Ждать сервер"; the other types the
// address and presses Enter.
void TestKeyboard::enterInTheHostFieldConnects()
{
    QFETCH(Qt::Key, key);
    qputenv("TROMEL_PORT", QByteArray::number(freePort()));
    TestApp server, client;
    server.app->openMode(Mode::Network);
    clickOption(server.app->tcp(), "Option2");
    QVERIFY(focus(child<QPushButton>(server.app->tcp(), "Command2")));
    press(server.app->tcp(), Qt::Key_Space);
    QCOMPARE(roleControls(server.app->tcp()), QString());

    client.app->openMode(Mode::Network);
    auto* host = child<QLineEdit>(client.app->tcp(), "Text1");
    QVERIFY(focus(host));
    type(client.app->tcp(), "127.0.0.1");
    QCOMPARE(host->text(), QStringLiteral("127.0.0.1"));
    QSignalSpy connects(child<QPushButton>(client.app->tcp(), "Command1"), &QPushButton::clicked);
    press(client.app->tcp(), key);
    QCOMPARE(connects.count(), 1);
    QCOMPARE(roleControls(client.app->tcp()), QString());
    // An impatient second Enter presses nothing: the focus has not moved on to "Отмена".
    press(client.app->tcp(), key);
    QVERIFY(client.app->tcp() && !client.app->menu());
    QTRY_VERIFY_WITH_TIMEOUT(server.app->board() && client.app->board(), kWait);
    QCOMPARE(client.app->state().game.CurPlayer(), uint8_t(1));
    QVERIFY(server.messages->asked.empty() && client.messages->asked.empty());
}

// Enter in "Телефон:" dials: the port is opened and its failure shown.
void TestKeyboard::enterInThePhoneFieldDials()
{
    qputenv("TROMEL_COM2", "/nonexistent/ttyS9");
    TestApp t;
    t.app->openMode(Mode::Modem);
    auto* phone = child<QLineEdit>(t.app->modem(), "Text1");
    QVERIFY(focus(phone));
    type(t.app->modem(), "123");
    press(t.app->modem(), Qt::Key_Return);
    QCOMPARE(t.app->state().ModemRole, uint8_t(1));
    QCOMPARE(t.messages->asked.size(), size_t(1));
    QVERIFY2(t.messages->asked[0].text.contains(QStringLiteral("/nonexistent/ttyS9")),
             qPrintable(t.messages->asked[0].text));
}

void TestKeyboard::escapeClosesTheHelp()
{
    TestApp t;
    t.app->openMode(Mode::TwoPlayers);
    t.app->board()->findChild<QAction*>(QStringLiteral("whatgame"))->trigger();
    QPointer<HelpWindow> help = t.app->helpWindow();
    QVERIFY(help && help->isVisible());
    QVERIFY(focus(help->findChild<QWidget*>(QStringLiteral("helpText"))));
    press(help, Qt::Key_Escape);
    QTRY_VERIFY(!help);
    QVERIFY(t.app->board()->isVisible());
}

void TestKeyboard::escapeCancelsALinkWindow_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("TCP/IP") << int(Mode::Network);
    QTest::newRow("modem") << int(Mode::Modem);
}

// From the text field, where a line edit would keep the key, back to the menu.
void TestKeyboard::escapeCancelsALinkWindow()
{
    QFETCH(int, mode);
    TestApp t;
    t.app->showMenu();
    QVERIFY(t.app->openMode(Mode(mode)));
    t.app->closeMenu();
    QPointer<LinkWindow> window = Mode(mode) == Mode::Network ? t.app->tcp() : t.app->modem();
    QVERIFY(focus(child<QLineEdit>(window, "Text1")));
    press(window, Qt::Key_Escape);
    QTRY_VERIFY(!window);
    QVERIFY(t.app->menu() && t.app->menu()->isVisible());
    QVERIFY(t.messages->asked.empty());
}

void TestKeyboard::gameKeysAskFirst_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Ctrl+N, No") << int(Qt::Key_N) << QStringLiteral("Новая игра") << false;
    QTest::newRow("Ctrl+N, Yes") << int(Qt::Key_N) << QStringLiteral("Новая игра") << true;
    QTest::newRow("Ctrl+Q, No") << int(Qt::Key_Q) << QStringLiteral("Выход") << false;
    QTest::newRow("Ctrl+Q, Yes") << int(Qt::Key_Q) << QStringLiteral("Выход") << true;
}

void TestKeyboard::gameKeysAskFirst()
{
    QFETCH(int, key);
    QFETCH(QString, title);
    QFETCH(bool, yes);
    TestApp t;
    t.app->openMode(Mode::TwoPlayers);
    BoardWindow* board = t.app->board();
    clickLine1(board, 1);
    QVERIFY(focus(board));
    t.messages->answers = {yes ? MsgAnswer::Yes : MsgAnswer::No};
    QTest::keyClick(board->windowHandle(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(t.messages->asked.size(), size_t(1));
    QCOMPARE(t.messages->asked[0].title, title);
    QCOMPARE(t.messages->asked[0].text, QStringLiteral("Вы уверены?"));
    const bool newGame = key == Qt::Key_N;
    QCOMPARE(t.app->state().game.round().moves.empty(), newGame && yes);
    QCOMPARE(t.programEnds, !newGame && yes ? 1 : 0);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
