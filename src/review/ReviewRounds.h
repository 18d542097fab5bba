#pragma once
// The rounds a review can show of a game: every finished round since the
// game began (a load, "Новая" or an opened saved game), oldest first, then
// the round being played where it has a move.

#include <vector>

#include "board/Game.h"

namespace tromel {

struct RoundToReview {
    std::vector<Move> moves;
    bool inPlay = false;  // not over yet
};

std::vector<RoundToReview> roundsToReview(const Game& game);

}  // namespace tromel
