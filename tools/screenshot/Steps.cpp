/*
 * Lets a scene drive a program from plain sequential code, with no exec() running: every wait
 * pumps the event loop itself, so timers and painting go on between steps. Clicks go straight to
 * the board's mouse handler, while the picture is read back from the screen.
 */
#include "screenshot/Steps.h"

#include <cstdio>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "board/BoardWindow.h"
#include "board/Geometry.h"
#include "board/Opponent.h"
#include "links/TransportWindows.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

namespace screenshot {

namespace {
// A box nobody sees would hold the scene up; what it said tells why a scene failed.
class Silent : public tromel::MessageBox {
protected:
    tromel::MsgAnswer ask(QWidget*, const QString& text, const QString&, tromel::MsgIcon, tromel::MsgButtons) override
    {
        std::fprintf(stderr, "screenshot: a box said: %s\n", qPrintable(text));
        return tromel::MsgAnswer::Ok;
    }
};
}  // namespace

// settingsDir is declared before app, so its folder exists when the path is formed and outlives
// the program using it.
FreshApp::FreshApp()
    : app(std::make_unique<tromel::App>(
          std::make_unique<Silent>(), std::make_unique<tromel::Help>(), [] {},
          std::make_unique<tromel::Settings>(settingsDir.filePath(QStringLiteral("tromel.conf"))), nullptr,
          std::make_unique<tromel::TransportWindows>()))
{
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QPointF middle(const tromel::Edge& e)
{
    const tromel::Segment s = tromel::segment(e);
    return {(s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0};
}

void click(tromel::BoardWindow* board, const tromel::Edge& e)
{
    const QPointF at = middle(e);
    board->Form_MouseDown(Qt::LeftButton, {}, at.x(), at.y());
    settle(50);
    QElapsedTimer t;
    t.start();
    // After ten seconds the wait ends with the turn still pending, and the caller isn't told.
    while (board->opponent()->turnPending() && t.elapsed() < 10000)
        settle(20);
}

bool save(const std::vector<QWidget*>& shown, const QString& file)
{
    if (shown.empty())
        return false;
    settle(500);
    QRect area;
    // Uniting with the null rectangle yields the first frame itself; 400 × 300 frames at x 0 and
    // 640 give 1040 × 300, gap included.
    for (const QWidget* w : shown)
        area |= w->frameGeometry();
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return shot.save(file);
}

}  // namespace screenshot
