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

// An owner, 1 or 2, exactly on the complete boxes, and none off the board.
bool ownersFit(const GameRecord& g)
{
    for (int r = 0; r < kOwnerRows; ++r)
        for (int c = 0; c < kOwnerCols; ++c) {
            const uint8_t owner = g.BoxOwner[r][c];
            const Box b{r, c};
            const bool fits = isBox(b) ? owner <= 2 && (owner != 0) == boxComplete(g.VLine, g.HLine, b) : owner == 0;
            if (!fits)
                return false;
        }
    return true;
}
}  // namespace

void Game::countOwners()
{
    boxCount1_ = 0;
    boxCount2_ = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) {
            boxCount1_ += now_.BoxOwner[r][c] == 1;
            boxCount2_ += now_.BoxOwner[r][c] == 2;
        }
}

bool Move::operator==(const Move& o) const
{
    return side == o.side && edge == o.edge && claimedCount == o.claimedCount && claimed == o.claimed;
}

bool RoundRecord::operator==(const RoundRecord& o) const
{
    return moves == o.moves && hints == o.hints && takeBacks == o.takeBacks;
}

bool GameRecord::operator==(const GameRecord& o) const
{
    return VLine == o.VLine && HLine == o.HLine && BoxOwner == o.BoxOwner && Wins1 == o.Wins1 && Wins2 == o.Wins2 &&
           CurPlayer == o.CurPlayer;
}

bool Game::operator==(const Game& o) const
{
    return now_ == o.now_ && boxCount1_ == o.boxCount1_ && boxCount2_ == o.boxCount2_ &&
           roundStart_ == o.roundStart_ && round_ == o.round_ && finished_ == o.finished_ && undone_ == o.undone_;
}

Play Game::play(uint8_t side, const Edge& edge)
{
    const Play result = apply(side, edge);
    if (result.drawn)
        undone_.clear();
    return result;
}

Play Game::apply(uint8_t side, const Edge& edge)
{
    Play result;
    if (!validSide(side) || !isInnerEdge(edge) || isDrawn(edge))
        return result;
    gridCell(now_.VLine, now_.HLine, edge) = kDrawn;
    result.drawn = true;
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
    round_.moves.push_back(Move{side, edge, result.claimed, result.claimedCount});
    return result;
}

std::vector<Edge> Game::lastTurn(uint8_t side) const
{
    // A side's turn begins with its first edge after the other side's.
    const std::vector<Move>& moves = round_.moves;
    auto end = moves.rbegin();
    while (end != moves.rend() && end->side != side)
        ++end;
    auto begin = end;
    while (begin != moves.rend() && begin->side == side)
        ++begin;
    std::vector<Edge> turn;
    for (auto m = begin; m != end;)
        turn.push_back((--m)->edge);
    return turn;
}

bool Game::undo()
{
    if (round_.moves.empty())
        return false;
    undone_.push_back(round_.moves.back());
    round_.moves.pop_back();
    replayRound();
    return true;
}

bool Game::redo()
{
    if (undone_.empty())
        return false;
    const Move next = undone_.back();
    undone_.pop_back();
    apply(next.side, next.edge);
    return true;
}

void Game::replayRound()
{
    std::vector<Move> moves;
    moves.swap(round_.moves);
    const int32_t wins1 = now_.Wins1;
    const int16_t wins2 = now_.Wins2;
    now_ = roundStart_;
    now_.Wins1 = wins1;
    now_.Wins2 = wins2;
    countOwners();
    for (const Move& m : moves)
        apply(m.side, m.edge);
}

void Game::startRound(const GameRecord& position)
{
    roundStart_ = position;
    round_ = RoundRecord{};
    undone_.clear();
}

void Game::giveTurn(uint8_t side)
{
    if (!validSide(side))
        return;
    now_.CurPlayer = side;
    // Before its first move, the round begins with that side.
    if (round_.moves.empty())
        roundStart_.CurPlayer = side;
}

void Game::reset(ResetVariant variant, LoadTurn turn)
{
    // Only a round played to its end counts among the rounds of the game.
    if (variant == ResetVariant::NextRound && roundOver())
        finished_.push_back(round_);
    if (variant != ResetVariant::NextRound)
        finished_.clear();
    resetEdges(now_.VLine, now_.HLine);
    now_.BoxOwner = OwnerGrid{};
    boxCount1_ = 0;
    boxCount2_ = 0;
    if (variant != ResetVariant::Load || turn == LoadTurn::ToPlayer1)
        now_.CurPlayer = 1;
    if (variant != ResetVariant::NextRound) {
        now_.Wins1 = 0;
        now_.Wins2 = 0;
    }
    startRound(now_);
}

Verdict Game::finishRound()
{
    Verdict v{boxCount1_, boxCount2_};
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
    if (!edgesFit(g.VLine, g.HLine) || !ownersFit(g) || !validSide(g.CurPlayer) || g.Wins1 < 0 || g.Wins2 < 0)
        return false;
    now_ = g;
    countOwners();
    finished_.clear();
    startRound(now_);
    return true;
}

}  // namespace tromel
