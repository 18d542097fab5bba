// One move as the player sees it: the edge played on the board (the game
// records it and claims what it completes) and the view repainted offscreen,
// through the event loop as on screen. In the middle of a round: a move that
// passes the turn, so that the halo moves from the other side's edge to this
// one, and the peer's edge while its turn goes on, where nothing changes but
// that edge; and a board full of markers where the move closes the last two
// boxes. Only the move is timed, not its taking back before the next.

#include <chrono>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "OffscreenMain.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/MainT.h"
#include "board/Module1.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "support/Positions.h"

namespace {

using namespace tromel;

class NoBoxes : public MessageBox {
protected:
    MsgAnswer ask(QWidget*, const QString&, const QString&, MsgIcon, MsgButtons) override { return MsgAnswer::Ok; }
};

struct Position {
    GameRecord record;
    Edge move;
    uint8_t mover = 1;
    // The other side's edge before the move, under the halo.
    std::optional<Edge> before;
    // The mover keeps the turn after its edge, as the peer does until its "$P".
    bool keepsTurn = false;
};

GameRecord withOwners(const positions::Grids& g)
{
    GameRecord r{g.v, g.h, {}, 0, 0, 1};
    for (int k = 0; k < kBoxes; ++k) {
        const Box b = shape1Box(k);
        if (boxComplete(g.v, g.h, b))
            r.BoxOwner[b.row][b.col] = k % 2 ? 1 : 2;
    }
    return r;
}

// A hundred safe edges drawn; the other side's turn and the move are two more.
Position midGame()
{
    const positions::Grids g = positions::midGame();
    std::vector<Edge> safe;
    for (const MoveScore& m : evaluateMoves(g.v, g.h))
        if (m.Given == 0)
            safe.push_back(m.edge);
    return {withOwners(g), safe.at(0), 1, safe.at(1)};
}

// The same, the move the peer's.
Position peersEdge()
{
    Position p = midGame();
    p.mover = 2;
    p.keepsTurn = true;
    return p;
}

// Every edge drawn but the one between boxes (6, 6) and (6, 7): 130 markers
// shown, and the move shows two more.
Position fullOfMarkers()
{
    positions::Grids g = positions::empty();
    for (auto& row : g.v)
        row.fill(kDrawn);
    for (auto& row : g.h)
        row.fill(kDrawn);
    const Edge last{EdgeKind::Vertical, 6, 6};
    gridCell(g.v, g.h, last) = kFree;
    return {withOwners(g), last, 1, std::nullopt};
}

template <Position (*position)()>
void playAndRepaint(benchmark::State& state)
{
    const Position p = position();
    Module1 shared;
    NoBoxes messages;
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("tromel.conf")));
    FileDialogs files;
    BoardWindow* board = newMainT({shared, messages, settings, files});
    board->Form_Load();
    board->show();
    // The move taken back before each next one, and only what that changed painted again.
    const auto takeBack = [&] {
        shared.game.restore(p.record);
        if (p.before) {
            shared.game.play(otherPlayer(p.mover), *p.before);
            shared.game.giveTurn(p.mover);
        }
        board->view()->edgeChanged(p.move);
        for (const Box& b : boxesBeside(p.move))
            board->view()->boxChanged(b);
        board->view()->turnChanged();
        QCoreApplication::processEvents();
    };
    takeBack();
    board->view()->allChanged();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        board->play(p.mover, p.move);
        if (p.keepsTurn) {
            shared.game.giveTurn(p.mover);
            board->showTurn();
        }
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::nanoseconds(clock.nsecsElapsed())).count());
        takeBack();
    }
    delete board;
}

}  // namespace

BENCHMARK(playAndRepaint<midGame>)->Name("view/move_mid_game")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(playAndRepaint<peersEdge>)->Name("view/peers_edge_mid_game")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(playAndRepaint<fullOfMarkers>)
    ->Name("view/move_full_of_markers")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return tromel::bench::runOffscreen(argc, argv); }
