#include "review/ReviewRounds.h"

namespace tromel {

std::vector<RoundToReview> roundsToReview(const Game& game)
{
    std::vector<RoundToReview> rounds;
    for (const RoundRecord& finished : game.finishedRounds())
        rounds.push_back({finished.moves, false});
    // A round just over waits for the results' OK to join the finished ones.
    if (!game.round().moves.empty())
        rounds.push_back({game.round().moves, !game.roundOver()});
    return rounds;
}

}  // namespace tromel
