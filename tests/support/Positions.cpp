#include "support/Positions.h"

#include <algorithm>

#include "computer/Capture.h"
#include "computer/Moves.h"
#include "platform/Uniform.h"

namespace tromel::positions {

namespace {
int16_t& cell(Grids& g, const Edge& e) { return gridCell(g.v, g.h, e); }
}  // namespace

Grids empty()
{
    Grids g;
    resetEdges(g.v, g.h);
    return g;
}

Grids afterFirstMove()
{
    Grids g = empty();
    g.v[6][6] = kDrawn;
    return g;
}

namespace {
// Every inner edge drawn.
Grids full()
{
    Grids g = empty();
    for (const Edge& e : innerEdges())
        cell(g, e) = kDrawn;
    return g;
}
}  // namespace

void draw(Grids& g, const std::vector<Edge>& edges)
{
    for (const Edge& e : edges)
        cell(g, e) = kDrawn;
}

Edge between(Box a, Box b)
{
    if (a.row == b.row)
        return {EdgeKind::Vertical, a.row, std::min(a.col, b.col)};
    return {EdgeKind::Horizontal, std::min(a.row, b.row), a.col};
}

Grids ring()
{
    // Along the top row, then snaking down and up the columns 12..2 in rows
    // 2..11, then up column 1 back to the start.
    std::vector<Box> order;
    for (int c = 1; c <= kCols; ++c)
        order.push_back({1, c});
    for (int c = kCols; c >= 2; --c) {
        const bool down = (kCols - c) % 2 == 0;
        for (int i = 0; i < kRows - 1; ++i)
            order.push_back({down ? 2 + i : kRows - i, c});
    }
    for (int r = kRows; r >= 2; --r)
        order.push_back({r, 1});

    Grids g = full();
    for (size_t i = 0; i < order.size(); ++i)
        cell(g, between(order[i], order[(i + 1) % order.size()])) = kFree;
    return g;
}

Grids safeMoves(unsigned seed, int count)
{
    SeededUniform random(seed);
    Grids g = empty();
    for (int drawn = 0; drawn < count; ++drawn) {
        std::vector<Edge> safe;
        for (const MoveScore& m : evaluateMoves(g.v, g.h))
            if (m.Given == 0)
                safe.push_back(m.edge);
        if (safe.empty())
            break;
        cell(g, safe[uniformPick(random.next(), int(safe.size()))]) = kDrawn;
    }
    return g;
}

Grids midGame() { return safeMoves(1, 100); }

Grids scattered(std::mt19937& rng, double drawnShare)
{
    Grids g = empty();
    std::bernoulli_distribution drawn(drawnShare);
    for (const Edge& e : innerEdges())
        if (drawn(rng))
            cell(g, e) = kDrawn;
    return g;
}

std::vector<Grids> safeAndScattered()
{
    std::mt19937 rng(11);
    std::vector<Grids> positions;
    for (int count = 0; count <= 120; count += 8)
        positions.push_back(safeMoves(unsigned(count) + 1, count));
    for (int tenth = 0; tenth <= 10; ++tenth)
        for (int i = 0; i < 10; ++i)
            positions.push_back(scattered(rng, tenth / 10.0));
    return positions;
}

std::vector<Grids> originalRound(unsigned seed)
{
    SeededUniform random(seed);
    std::vector<Grids> turns;
    Grids g = empty();
    for (;;) {
        turns.push_back(g);
        MozgiTake(g.v, g.h);
        const std::optional<Edge> pass = MozgiPass(g.v, g.h, random.next());
        if (!pass)
            return turns;
        cell(g, *pass) = kDrawn;
    }
}

Grids strings(const std::vector<std::vector<Box>>& paths)
{
    Grids g = full();
    for (const std::vector<Box>& path : paths)
        for (size_t i = 1; i < path.size(); ++i)
            cell(g, between(path[i - 1], path[i])) = kFree;
    return g;
}

Grids smallEndgame(std::mt19937& rng)
{
    for (;;) {
        const int rows = 2 + int(rng() % 3);
        const int cols = 2 + int(rng() % 4);
        const int top = 1 + int(rng() % (kRows + 1 - rows));
        const int left = 1 + int(rng() % (kCols + 1 - cols));
        std::bernoulli_distribution free(0.4 + 0.6 * (rng() % 100) / 100.0);
        std::vector<std::vector<Box>> paths;
        for (int r = top; r < top + rows; ++r) {
            for (int c = left; c < left + cols; ++c) {
                if (c + 1 < left + cols && free(rng))
                    paths.push_back({{r, c}, {r, c + 1}});
                if (r + 1 < top + rows && free(rng))
                    paths.push_back({{r, c}, {r + 1, c}});
            }
        }
        if (!paths.empty() && paths.size() <= 14)
            return strings(paths);
    }
}

Grids smallMiddleGame(std::mt19937& rng)
{
    for (;;) {
        const int rows = 3 + int(rng() % 2);
        const int cols = 3 + int(rng() % 3);
        std::vector<std::vector<Box>> paths;
        std::bernoulli_distribution keep(0.75);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                if (c < cols && keep(rng))
                    paths.push_back({{r, c}, {r, c + 1}});
                if (r < rows && keep(rng))
                    paths.push_back({{r, c}, {r + 1, c}});
            }
        }
        const Grids g = strings(paths);
        strong::Board board = strong::Board::fromGrids(g.v, g.h);
        const strong::Capture none(board);
        strong::MoveList list;
        listMoves(board, list);
        if (none.coins() == 0 && list.safeCount >= 2 && board.freeStrings() >= 14 && board.freeStrings() <= 20)
            return g;
    }
}

Grids smallShortChainPhase(std::mt19937& rng)
{
    for (;;) {
        const int rows = 3 + int(rng() % 3);
        const int cols = 3 + int(rng() % 4);
        std::vector<std::vector<Box>> paths;
        std::bernoulli_distribution keep(0.6 + 0.3 * (rng() % 100) / 100.0);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                if (c < cols && keep(rng))
                    paths.push_back({{r, c}, {r, c + 1}});
                if (r < rows && keep(rng))
                    paths.push_back({{r, c}, {r + 1, c}});
            }
        }
        Grids g = strings(paths);
        strong::Board board = strong::Board::fromGrids(g.v, g.h);
        const strong::Capture none(board);
        if (none.coins() > 0)
            continue;
        // The safe phase played out at random.
        strong::MoveList list;
        for (listMoves(board, list); list.safeCount > 0; listMoves(board, list)) {
            const int s = list.moves[rng() % unsigned(list.safeCount)].string;
            board.cut(s);
            cell(g, strong::edgeOf(s)) = kDrawn;
        }
        int shortChains = 0;
        for (int i = 0; i < list.count; ++i)
            shortChains += list.moves[i].kind == strong::MoveKind::Chain && list.moves[i].length <= 2;
        if (shortChains >= 2 && shortChains < list.count && board.freeStrings() >= 12 && board.freeStrings() <= 18)
            return g;
    }
}

GameRecord recordOf(const Grids& g, int ones)
{
    GameRecord r{g.v, g.h, {}, 0, 0, 1};
    for (int k = 0; k < kBoxes; ++k) {
        const Box b = shape1Box(k);
        if (boxComplete(g.v, g.h, b))
            r.BoxOwner[b.row][b.col] = ones-- > 0 ? 1 : 2;
    }
    return r;
}

std::vector<Move> movesTo(const Grids& g, const std::vector<Edge>& then)
{
    Game game;
    game.reset(ResetVariant::Load);
    for (const Edge& e : innerEdges())
        if (gridCell(g.v, g.h, e) == kDrawn)
            game.play(game.CurPlayer(), e);
    for (const Edge& e : then)
        game.play(game.CurPlayer(), e);
    return game.round().moves;
}

GameRecord finishedRound(int ones) { return recordOf(full(), ones); }

}  // namespace tromel::positions
