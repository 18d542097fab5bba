#pragma once
// Taking what is offered. A coin of degree 1 can be taken by cutting its last
// string. Taking every such coin, chain after chain, is always right except
// for one choice at the very end (Berlekamp): stop two coins short of a chain
// that ends on a coin that stays (the all-but-two, leaving a domino), or four
// short in a ring that was opened (the all-but-four, leaving two dominoes),
// and end the turn with the string that makes the dominoes. The opponent then
// takes them and must move. Both ways end in the same position; the decline
// costs twice the coins handed back and changes who moves in it.

#include <array>
#include <vector>

#include "before/StringsBoard.h"

namespace tromel::before::strong {

class Capture {
public:
    // Takes every capturable coin of the board, in place.
    explicit Capture(Board& board);

    int coins() const { return coins_; }
    // Coins handed back by the best decline: 2, 4, or 0 when there is none.
    int declineCost() const { return declineCost_; }
    // Whether declining beats taking all, where taking all leaves this side
    // to move in a position worth `afterTakingAll` to it (coins from there on,
    // less the opponent's): declining hands the cost back and leaves the
    // opponent to move there, which is better for this side exactly when that
    // value is below minus the cost.
    bool declines(int afterTakingAll) const { return declineCost_ > 0 && afterTakingAll < -declineCost_; }

    // The strings cut to take everything, in order.
    std::vector<int> takeAllStrings() const;
    // The strings of the decline: everything but the dominoes, then the
    // string that ends the turn. Only when declineCost() is not 0.
    std::vector<int> declineStrings() const;

private:
    struct Step {
        int16_t string;
        int16_t coin;     // the coin the cut completed
        int16_t partner;  // a second coin completed by the same cut, or kNone
    };
    struct Decline {
        // Left uncut while the rest is taken: the dominoes' strings and the
        // one that ends the turn by parting them from what stays.
        std::array<int16_t, 3> kept{};
        int keptCount = 0;
        int last = kNone;  // the string that ends the turn
    };

    void declineAnyOrder(const Board& after);
    // Whether taking all but the kept strings' coins leaves them as dominoes.
    bool tryDecline(const Decline& d, const Board& after) const;

    Board start_;
    std::array<Step, kCoins> steps_;
    std::array<int16_t, kCoins> reachedFrom_;  // the coin whose capture left this one with degree 1
    int stepCount_ = 0;
    int coins_ = 0;
    int declineCost_ = 0;
    bool tookJoint_ = false;  // a coin that had three free sides or more
    Decline decline_;
};

}  // namespace tromel::before::strong
