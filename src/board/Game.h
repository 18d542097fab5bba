#pragma once
// The game: the drawn edges, the owners of the boxes, the box counts of the
// round, the rounds won and whose turn it is, under the names and widths of
// the shared state. Every edge, whoever draws it (a click, the computer, the
// other machine), enters through play(); the round's end, its verdict, the
// next round and a new game are operations of the game too.

#include <array>
#include <cstdint>
#include <vector>

#include "board/Grids.h"

namespace tromel {

// Which caller resets the board: a window's load, "Новая", or the results dialog's OK.
enum class ResetVariant { Load, NewGame, NextRound };
// Who moves first after a load: player 1, or whoever the connection has named.
enum class LoadTurn { ToPlayer1, AsConnected };

inline uint8_t otherPlayer(uint8_t p) { return p == 1 ? 2 : 1; }

// What one edge did.
struct Play {
    // False when refused: the edge is drawn already, names no inner edge, or
    // the side is neither 1 nor 2. A refused edge changes nothing.
    bool drawn = false;
    // The boxes it completed, claimed for the side that drew it, in the
    // order the board is scanned (rows, then columns).
    std::array<Box, 2> claimed{};
    int claimedCount = 0;
    // It completed no box, so the other side moves next.
    bool turnPasses = false;
    // Every box is owned.
    bool roundOver = false;
};

// The verdict of a finished round, from the owners of the boxes.
struct Verdict {
    int boxes1 = 0;
    int boxes2 = 0;
    uint8_t winner = 0;  // 1 or 2; 0 for a draw
};

// A whole game as it stands: what the game holds besides the box counts
// (which follow from the owners) and the turns of the round (kept for the
// halo); a position built elsewhere (a test, a tool) comes in as one.
struct GameRecord {
    VGrid VLine{};
    HGrid HLine{};
    OwnerGrid BoxOwner{};
    int32_t Wins1 = 0;
    int16_t Wins2 = 0;
    uint8_t CurPlayer = 1;
};

class Game {
public:
    const VGrid& VLine() const { return now_.VLine; }
    const HGrid& HLine() const { return now_.HLine; }
    const OwnerGrid& BoxOwner() const { return now_.BoxOwner; }
    int16_t BoxCount1() const { return boxCount1_; }
    int16_t BoxCount2() const { return boxCount2_; }
    int32_t Wins1() const { return now_.Wins1; }  // widens where 16 bits would overflow
    int16_t Wins2() const { return now_.Wins2; }
    uint8_t CurPlayer() const { return now_.CurPlayer; }

    bool isDrawn(const Edge& e) const { return isInnerEdge(e) && gridCell(now_.VLine, now_.HLine, e) == kDrawn; }
    bool boxComplete(const Box& b) const { return tromel::boxComplete(now_.VLine, now_.HLine, b); }
    int ownedBoxes() const { return boxCount1_ + boxCount2_; }
    bool roundOver() const { return ownedBoxes() == kBoxes; }
    // The edges side 1 or 2 drew in its most recent turn of this round, in
    // order; a turn that is still going on counts with what it has drawn.
    const std::vector<Edge>& lastTurn(uint8_t side) const { return lastTurn_[side == 2]; }

    // Side 1 or 2 draws the edge: it is recorded, the boxes it completes are
    // claimed for that side, and the turn stays with the side if it claimed
    // any and passes to the other if not.
    Play play(uint8_t side, const Edge& edge);
    // Whose turn it is, as a connection or the other side's "$P" sets it.
    void giveTurn(uint8_t side);

    // Every edge free but the border, every box unowned, the box counts 0;
    // the turn to player 1 unless a load leaves it as connected; the rounds
    // won to 0 except for the next round.
    void reset(ResetVariant variant, LoadTurn turn = LoadTurn::ToPlayer1);
    // Counts the owners and credits the round to its winner; a counter at its
    // largest value stays there.
    Verdict finishRound();

    // Takes a whole game as it stands, if it holds together: edge cells -1 or
    // 0 with the border drawn, an owner (1 or 2) exactly on the complete
    // boxes, the turn 1 or 2, rounds won not negative. The box counts follow
    // from the owners. Returns false, and changes nothing, otherwise.
    bool restore(const GameRecord& record);

private:
    void forgetTurns();

    GameRecord now_{{}, {}, {}, 0, 0, 0};  // nobody's turn before the first load
    int16_t boxCount1_ = 0;
    int16_t boxCount2_ = 0;
    std::vector<Edge> lastTurn_[2];
    uint8_t lastDrawer_ = 0;  // the side that drew the latest edge of the round
};

}  // namespace tromel
