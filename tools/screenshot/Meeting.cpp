#include "screenshot/Meeting.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Edge.h"
#include "board/Module1.h"
#include "remote/LinkWindow.h"
#include "screenshot/Steps.h"

namespace screenshot {

namespace {

// The network window through the internet, the server written in and TLS off.
QWidget* openInternet(tromel::App& app, const QString& server)
{
    app.showMenu();
    named<QPushButton>(app.menu(), "Command4")->click();
    QWidget* window = app.tcp();
    if (!window)
        return nullptr;
    if (auto* internet = named<QCheckBox>(window, "Internet"); !internet->isChecked())
        internet->click();
    named<QLineEdit>(window, "Server")->setText(server);
    if (auto* tls = named<QCheckBox>(window, "Tls"); tls->isChecked())
        tls->click();
    return window;
}

// "Получить код"; the code once the line shows it, empty if it never does.
QString hostCode(QWidget* window)
{
    named<QRadioButton>(window, "Option2")->click();
    named<QPushButton>(window, "Command2")->click();
    const QLabel* line = named<QLabel>(window, "Addresses");
    static const QRegularExpression code(QStringLiteral("\\d{4}-\\d{4}-\\d{4}"));
    settleUntil([&] { return code.match(line->text()).hasMatch(); });
    return code.match(line->text()).captured();
}

// The code typed and "Войти по коду"; true once both boards stand.
bool come(tromel::App& guest, const tromel::App& host, const QString& server, const QString& code)
{
    QWidget* window = openInternet(guest, server);
    if (!window)
        return false;
    named<QRadioButton>(window, "Option1")->click();
    named<QLineEdit>(window, "Text1")->setText(code);
    named<QPushButton>(window, "Command1")->click();
    return settleUntil([&] { return guest.board() && host.board(); });
}

// Each edge drawn by whichever side holds the turn, and waited for on the other until its turn agrees.
bool play(tromel::App& guest, tromel::App& host)
{
    using tromel::EdgeKind;
    // The host takes box (2, 2) the guest hands over, and hands over (6, 6) in turn.
    const tromel::Edge edges[] = {{EdgeKind::Vertical, 2, 1},    {EdgeKind::Vertical, 7, 8},
                                  {EdgeKind::Horizontal, 1, 2},  {EdgeKind::Vertical, 6, 5},
                                  {EdgeKind::Vertical, 2, 2},    {EdgeKind::Horizontal, 2, 2},
                                  {EdgeKind::Horizontal, 5, 6},  {EdgeKind::Vertical, 9, 3},
                                  {EdgeKind::Vertical, 6, 6},    {EdgeKind::Horizontal, 6, 6},
                                  {EdgeKind::Horizontal, 8, 10}, {EdgeKind::Vertical, 4, 9}};
    for (const tromel::Edge& e : edges) {
        tromel::App& mover = guest.state().game.CurPlayer() == 1 ? guest : host;
        tromel::App& other = &mover == &guest ? host : guest;
        click(mover.board(), e);
        const tromel::Game& moved = mover.state().game;
        const tromel::Game& seen = other.state().game;
        if (!settleUntil([&] { return seen.isDrawn(e) && seen.CurPlayer() != moved.CurPlayer(); }))
            return false;
    }
    return true;
}

}  // namespace

bool shootMeeting(const QString& server, bool played, const QString& file)
{
    FreshApp host;
    QWidget* window = openInternet(*host.app, server);
    if (!window)
        return false;
    const QString code = hostCode(window);
    if (code.isEmpty())
        return false;
    if (!played)
        return save({window}, file);
    FreshApp guest;
    if (!come(*guest.app, *host.app, server, code) || !play(*guest.app, *host.app))
        return false;
    host.app->board()->move(640, 0);
    tromel::BoardWindow* board = guest.app->board();
    // As the other boards are shown, whatever scale this screen would bring at a first start.
    named<QAction>(board, "scale100")->trigger();
    board->move(0, 0);
    board->raise();
    board->activateWindow();
    return save({board}, file);
}

}  // namespace screenshot
