#include "support/LongGames.h"

#include <random>
#include <utility>

namespace tromel::test {

GameHistory longGame(int rounds, unsigned seed)
{
    std::mt19937 gen(seed);
    Game g;
    g.reset(ResetVariant::NewGame);
    std::array<Edge, kEdges> edges = innerEdges();
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = edges.size() - 1; i > 0; --i)
            std::swap(edges[i], edges[gen() % (i + 1)]);
        for (const Edge& e : edges)
            g.play(g.CurPlayer(), e);
        g.countHint(round % 3);
        g.countTakeBack(round % 2);
        g.finishRound();
        g.reset(ResetVariant::NextRound);
    }
    return historyOf(g, Mode::TwoPlayers, Level::Original);
}

}  // namespace tromel::test
