#pragma once
// What the screenshot's scenes share: a program as a player first starts it,
// the event loop run for a while or until something holds, clicks on a
// board's edges, and the screen's picture of the windows a scene shows.

#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTemporaryDir>

#include "app/App.h"

class QWidget;

namespace tromel {
class BoardWindow;
struct Edge;
}  // namespace tromel

namespace screenshot {

// The program with the defaults, whatever this machine's player has chosen;
// a message box is answered at once and its text goes to standard error.
struct FreshApp {
    FreshApp();
    QTemporaryDir settingsDir;
    std::unique_ptr<tromel::App> app;
};

template <typename W>
W* named(const QObject* parent, const char* name)
{
    return parent->findChild<W*>(QString::fromLatin1(name));
}

void settle(int ms);

// Settles until the condition holds, for at most a minute.
template <typename Condition>
bool settleUntil(Condition holds)
{
    QElapsedTimer t;
    t.start();
    while (!holds() && t.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return holds();
}

// An edge's middle, in twips.
QPointF middle(const tromel::Edge& e);

// A click, and the computer's turn it starts played to its last edge.
void click(tromel::BoardWindow* board, const tromel::Edge& e);

// The screen where the windows are, their frames and popups as they stand
// once drawn, saved to the file; false with nothing shown or not saved.
bool save(const std::vector<QWidget*>& shown, const QString& file);

}  // namespace screenshot
