#include "support/ShuffledRound.h"

#include <random>
#include <string>

#include "wire/MoveText.h"

namespace tromel::test {

std::vector<Edge> shuffledEdges(unsigned seed)
{
    std::vector<Edge> all(innerEdges().begin(), innerEdges().end());
    std::mt19937 gen(seed);
    for (size_t i = all.size() - 1; i > 0; --i)
        std::swap(all[i], all[gen() % (i + 1)]);
    return all;
}

QByteArray encodedRound(unsigned seed)
{
    std::string round;
    for (const Edge& e : shuffledEdges(seed))
        round += net::encodeMove(e);
    return QByteArray::fromStdString(round);
}

}  // namespace tromel::test
