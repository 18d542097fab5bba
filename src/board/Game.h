#pragma once
// The game: the drawn edges, the owners of the boxes, the box counts of the
// round, the rounds won and whose turn it is, under the names and widths of
// the shared state. Every edge, whoever draws it (a click, the computer, the
// other machine), enters through play(); the round's end, its verdict, the
// next round and a new game are operations of the game too.
//
// The game keeps the moves of its rounds in order: they are the one truth of
// what was played. The last turn of each side is read from them, and taking
// a move back rebuilds the position by playing the round's moves again.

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

// One edge of a round as the game took it: who drew it and what it claimed.
struct Move {
    uint8_t side = 0;
    Edge edge;
    std::array<Box, 2> claimed{};
    int claimedCount = 0;
    bool passes() const { return claimedCount == 0; }
    bool operator==(const Move& o) const;
    bool operator!=(const Move& o) const { return !(*this == o); }
};

// A round as it was played: its moves in order, and how often the player
// asked for a hint and took a move back.
struct RoundRecord {
    std::vector<Move> moves;
    int hints = 0;
    int takeBacks = 0;
    bool clean() const { return hints == 0 && takeBacks == 0; }
    bool operator==(const RoundRecord& o) const;
    bool operator!=(const RoundRecord& o) const { return !(*this == o); }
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
    bool operator==(const GameRecord& o) const;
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
    std::vector<Edge> lastTurn(uint8_t side) const;

    // The round being played, its moves so far; and the rounds played before
    // it since the game began (the load or "Новая"), oldest first.
    const RoundRecord& round() const { return round_; }
    const std::vector<RoundRecord>& finishedRounds() const { return finished_; }
    // The moves taken back that a redo would play again, the next one last.
    const std::vector<Move>& undone() const { return undone_; }
    bool canUndo() const { return !round_.moves.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The round's latest move back: the position, the turn and the box counts
    // as they were before it. False when the round has no move.
    bool undo();
    // The move taken back last, played again. False when there is none.
    bool redo();
    // The player asked for a hint, or took back a move, in this round.
    void countHint(int times = 1) { round_.hints += times; }
    void countTakeBack(int times = 1) { round_.takeBacks += times; }

    // Side 1 or 2 draws the edge: it is recorded, the boxes it completes are
    // claimed for that side, and the turn stays with the side if it claimed
    // any and passes to the other if not. What could be redone is dropped.
    Play play(uint8_t side, const Edge& edge);
    // Whose turn it is, as a connection or the other side's "$P" sets it.
    void giveTurn(uint8_t side);

    // Every edge free but the border, every box unowned, the box counts 0;
    // the turn to player 1 unless a load leaves it as connected; the rounds
    // won to 0 except for the next round. The next round keeps the moves of
    // the one before among the finished rounds; the others forget them.
    void reset(ResetVariant variant, LoadTurn turn = LoadTurn::ToPlayer1);
    // The round's box counts, and the round credited to its winner; a counter
    // at its largest value stays there.
    Verdict finishRound();

    // Takes a whole game as it stands, if it holds together: edge cells -1 or
    // 0 with the border drawn, an owner (1 or 2) exactly on the complete
    // boxes, the turn 1 or 2, rounds won not negative. The box counts follow
    // from the owners. The position starts a round of no moves, with no
    // rounds before it. Returns false, and changes nothing, otherwise.
    bool restore(const GameRecord& record);

    // The same position, moves, counts and rounds, and the same to redo.
    bool operator==(const Game& o) const;
    bool operator!=(const Game& o) const { return !(*this == o); }

private:
    Play apply(uint8_t side, const Edge& edge);
    // The round begins afresh from its first position.
    void startRound(const GameRecord& position);
    // The position rebuilt from the round's first one by its moves.
    void replayRound();
    // The box counts from the owners, where a position comes in whole.
    void countOwners();

    GameRecord now_{{}, {}, {}, 0, 0, 0};  // nobody's turn before the first load
    int16_t boxCount1_ = 0;
    int16_t boxCount2_ = 0;
    GameRecord roundStart_ = now_;  // the round's position before its first move
    RoundRecord round_;
    std::vector<RoundRecord> finished_;
    std::vector<Move> undone_;
};

}  // namespace tromel
