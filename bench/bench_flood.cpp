// A peer flooding the network board with messages that change nothing on it
// but whose turn it is: moves for edges already drawn, each followed by "$P",
// and "$P" alone. The board is the remote board window as the program builds
// it, shown offscreen; the bytes arrive as a link delivers them, at most one
// delivery of ReadPump::kDelivery bytes a pass of the event loop. Measured:
// the messages handled a second, and how long a pointer moved during the
// flood waits until the view paints the edge it points at.

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "OffscreenMain.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Geometry.h"
#include "board/Module1.h"
#include "link/ReadPump.h"
#include "platform/FileDialogs.h"
#include "platform/Look.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "remote/MainI.h"
#include "support/TestApp.h"
#include "support/TestLink.h"
#include "wire/MoveText.h"

namespace {

using namespace tromel;

QByteArray move(const Edge& e) { return QByteArray::fromStdString(net::encodeMove(e)); }

// An endless stream of one pattern, cut into deliveries where a link would cut it.
class Stream {
public:
    explicit Stream(const QByteArray& pattern) : pattern_(pattern), messages_(pattern.count('$'))
    {
        while (repeated_.size() < ReadPump::kDelivery + pattern_.size())
            repeated_ += pattern_;
    }
    QByteArray next()
    {
        const QByteArray delivery = repeated_.mid(offset_, ReadPump::kDelivery);
        offset_ = (offset_ + ReadPump::kDelivery) % pattern_.size();
        sent_ += ReadPump::kDelivery;
        return delivery;
    }
    // The messages whose every byte has been delivered.
    int64_t messagesSent() const { return sent_ / pattern_.size() * messages_; }

private:
    QByteArray pattern_;
    int64_t messages_;
    QByteArray repeated_;
    qsizetype offset_ = 0;
    int64_t sent_ = 0;
};

// Two free edges the pointer moves between, and the edges drawn before the flood.
const Edge kPointed[2] = {{EdgeKind::Vertical, 4, 4}, {EdgeKind::Horizontal, 9, 9}};
const Edge kOwnTurn{EdgeKind::Vertical, 10, 5};

// A long turn of the peer's, as when it takes a chain: two rows of horizontal edges.
std::vector<Edge> peersTurn()
{
    std::vector<Edge> turn;
    for (int row : {3, 7})
        for (int col = 1; col <= kCols; ++col)
            turn.push_back({EdgeKind::Horizontal, row, col});
    return turn;
}

struct RemoteBoard {
    RemoteBoard() : settings(dir.filePath(QStringLiteral("tromel.conf")))
    {
        shared.game.giveTurn(2);  // the peer opens, as on the waiting side
        board = newMainI({shared, messages, settings, files}, link);
        board->Form_Load();
        board->show();
        // The peer's long turn, then one of the player's own: the halo has
        // edges to move between on every message of the flood.
        QByteArray turn;
        for (const Edge& e : peersTurn())
            turn += move(e);
        link->deliver(turn + QByteArray::fromStdString(net::kPass));
        const Segment s = segment(kOwnTurn);
        board->Form_MouseDown(Qt::LeftButton, Qt::NoModifier, s.x1, (s.y1 + s.y2) / 2.0);
        link->deliver(QByteArray::fromStdString(net::kPass));
        QCoreApplication::processEvents();
    }
    ~RemoteBoard() { delete board; }

    // A pointer over an edge, as the platform reports it: it waits its turn in the event queue.
    void pointTo(const Edge& e)
    {
        const Segment s = segment(e);
        const QPointF px = Twips::toPixels((s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0);
        QCoreApplication::postEvent(board->view(), new QMouseEvent(QEvent::MouseMove, px, board->view()->mapToGlobal(px),
                                                                   Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    }

    Module1 shared;
    test::ScriptedMessageBox messages;
    QTemporaryDir dir;
    Settings settings;
    FileDialogs files;
    test::TestLink* link = new test::TestLink;
    BoardWindow* board = nullptr;
};

QByteArray pattern(bool withMoves)
{
    QByteArray p;
    if (withMoves)
        p += move(peersTurn().front());
    return p + QByteArray::fromStdString(net::kPass);
}

// One pass of the event loop a delivery, as the links pace them.
template <bool withMoves>
void flood(benchmark::State& state)
{
    RemoteBoard remote;
    // The player's pointer rests over the board.
    remote.pointTo(kPointed[0]);
    Stream stream(pattern(withMoves));
    const int64_t before = stream.messagesSent();
    for (auto _ : state) {
        remote.link->deliver(stream.next());
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(stream.messagesSent() - before);
}

// From the pointer's move to the paint that shows its edge in light blue,
// the flood going on.
template <bool withMoves>
void pointerDuringFlood(benchmark::State& state)
{
    RemoteBoard remote;
    Stream stream(pattern(withMoves));
    BoardView* view = remote.board->view();
    struct PaintWatch : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && static_cast<BoardView*>(watched)->edgeColour(edge) == look::kLightBlue)
                shown = true;
            return false;
        }
        Edge edge;
        bool shown = false;
    } watch;
    view->installEventFilter(&watch);
    int next = 0;
    for (auto _ : state) {
        watch.edge = kPointed[next];
        watch.shown = false;
        QElapsedTimer clock;
        clock.start();
        remote.pointTo(watch.edge);
        while (!watch.shown) {
            remote.link->deliver(stream.next());
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::nanoseconds(clock.nsecsElapsed())).count());
        next = 1 - next;
    }
    view->removeEventFilter(&watch);
}

}  // namespace

BENCHMARK(flood<true>)->Name("flood/moves_for_drawn_edges_and_passes")->Unit(benchmark::kMicrosecond);
BENCHMARK(flood<false>)->Name("flood/passes")->Unit(benchmark::kMicrosecond);
BENCHMARK(pointerDuringFlood<true>)
    ->Name("flood/pointer_during_moves_and_passes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pointerDuringFlood<false>)->Name("flood/pointer_during_passes")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return tromel::bench::runOffscreen(argc, argv); }
