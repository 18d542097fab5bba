#include "board/Game.h"

#include <limits>

namespace tromel {

namespace {
template <typename T>
void addWin(T& wins)
{
    if (wins < std::numeric_limits<T>::max())
        ++wins;
}

bool validSide(uint8_t side) { return side == 1 || side == 2; }
}  // namespace

Play Game::play(uint8_t side, const Edge& edge)
{
    Play result;
    if (!validSide(side) || !isInnerEdge(edge) || isDrawn(edge))
        return result;
    gridCell(now_.VLine, now_.HLine, edge) = kDrawn;
    result.drawn = true;
    // A side's turn begins with its first edge after the other side's.
    std::vector<Edge>& turn = lastTurn_[side == 2];
    if (lastDrawer_ != side)
        turn.clear();
    turn.push_back(edge);
    lastDrawer_ = side;
    for (const Box& b : boxesBeside(edge)) {
        if (now_.BoxOwner[b.row][b.col] != 0 || !boxComplete(b))
            continue;
        now_.BoxOwner[b.row][b.col] = side;
        ++(side == 1 ? boxCount1_ : boxCount2_);
        result.claimed[result.claimedCount++] = b;
    }
    result.turnPasses = result.claimedCount == 0;
    now_.CurPlayer = result.turnPasses ? otherPlayer(side) : side;
    result.roundOver = roundOver();
    return result;
}

void Game::forgetTurns()
{
    lastTurn_[0].clear();
    lastTurn_[1].clear();
    lastDrawer_ = 0;
}

void Game::giveTurn(uint8_t side)
{
    if (validSide(side))
        now_.CurPlayer = side;
}

void Game::reset(ResetVariant variant, LoadTurn turn)
{
    resetEdges(now_.VLine, now_.HLine);
    now_.BoxOwner = OwnerGrid{};
    boxCount1_ = 0;
    boxCount2_ = 0;
    forgetTurns();
    if (variant != ResetVariant::Load || turn == LoadTurn::ToPlayer1)
        now_.CurPlayer = 1;
    if (variant != ResetVariant::NextRound) {
        now_.Wins1 = 0;
        now_.Wins2 = 0;
    }
}

Verdict Game::finishRound()
{
    Verdict v;
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r) {
            v.boxes1 += now_.BoxOwner[r][c] == 1;
            v.boxes2 += now_.BoxOwner[r][c] == 2;
        }
    if (v.boxes1 > v.boxes2) {
        v.winner = 1;
        addWin(now_.Wins1);
    } else if (v.boxes1 < v.boxes2) {
        v.winner = 2;
        addWin(now_.Wins2);
    }
    return v;
}

bool Game::restore(const GameRecord& g)
{
    if (!edgesFit(g.VLine, g.HLine))
        return false;
    int16_t count1 = 0, count2 = 0;
    for (int r = 0; r < kOwnerRows; ++r)
        for (int c = 0; c < kOwnerCols; ++c) {
            const uint8_t owner = g.BoxOwner[r][c];
            const Box b{r, c};
            if (!isBox(b)) {
                if (owner != 0)
                    return false;
                continue;
            }
            if (owner > 2 || (owner != 0) != tromel::boxComplete(g.VLine, g.HLine, b))
                return false;
            count1 += owner == 1;
            count2 += owner == 2;
        }
    if (!validSide(g.CurPlayer) || g.Wins1 < 0 || g.Wins2 < 0)
        return false;
    now_ = g;
    boxCount1_ = count1;
    boxCount2_ = count2;
    forgetTurns();
    return true;
}

}  // namespace tromel
