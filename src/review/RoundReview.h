#pragma once
// The review of a round: for every move, what the position before it was
// worth to the mover and what was left of that after it, and the moves that
// lost two boxes or more against the best, with a better edge. Plain C++;
// the work is long, so it reports progress and can be stopped.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "board/Game.h"
#include "review/MistakeReason.h"

namespace tromel {

struct ReviewedMove {
    Move move;
    // Boxes the mover could make from the position before the move, with
    // best play; and the boxes the move took plus those the mover can make
    // after it.
    int before = 0;
    int after = 0;
    // Both values come from a search to the end of the round.
    bool exact = false;
    // Set on a mistake: an edge that makes two boxes or more than the one drawn.
    std::optional<Edge> better;
    // Why the mistake loses, where the position shows it.
    MistakeReason reason;

    bool mistake() const { return better.has_value(); }
};

// A move loses this many boxes or more against the best to be a mistake.
constexpr int kMistakeBoxes = 2;
// The node budget of each position's search to the end.
constexpr long kReviewBudget = 200000;

class RoundReview {
public:
    // The moves from the empty board, in order (what each claimed is found
    // again); a move the board refuses ends the round there.
    explicit RoundReview(const std::vector<Move>& moves, long nodeBudget = kReviewBudget);

    const std::vector<Move>& moves() const { return moves_; }
    // The positions to value, one before each move and one after the last.
    int positions() const { return int(moves_.size()) + 1; }

    // Values every move. goOn(done) is asked after each position is valued
    // (done counting them); the work stops, with nothing, when it says no.
    // May run on any thread: it reads only what the constructor made.
    std::optional<std::vector<ReviewedMove>> run(const std::function<bool(int done)>& goOn) const;

private:
    // The position before a move, and what the move did there.
    struct Step {
        VGrid v;
        HGrid h;
        int claimed = 0;
        bool turnPasses = true;
    };
    struct Judged {
        int boxesLeft = 0;
        int value = 0;  // of the side to move
        Edge best{};
        bool exact = false;
    };
    Judged judge(const VGrid& v, const HGrid& h) const;
    // For the mover: what it took with the edge plus what it makes after.
    int afterMove(const Judged& next, int claimed, bool turnPasses) const;

    std::vector<Move> moves_;
    std::vector<Step> steps_;  // one more than the moves: the last is the round's end
    long budget_;
};

// The moves of one side that are mistakes, as indices into the reviewed moves.
std::vector<int> mistakesOf(const std::vector<ReviewedMove>& reviewed, uint8_t side);

}  // namespace tromel
