// The strong level's turns thought out ahead, while the player thinks: the
// player's likeliest reply is the best, as the brute-force solver judges
// small middle games; a turn thought out ahead for a reply is the turn the
// strong level plays after it, generator and all; and the thinking stops
// when told.

#include <atomic>
#include <optional>
#include <random>

#include <QTest>

#include "computer/Moves.h"
#include "computer/StrongTurn.h"
#include "computer/TurnsAhead.h"
#include "support/ChoiceMatters.h"
#include "support/Positions.h"

using namespace tromel;
namespace pos = tromel::positions;

namespace {

// A tenth of the standard count: quick in a debug build.
const TurnLimits kLimits = TurnLimits::ofNodes(TurnLimits::kStandardNodes / 10);

pos::Grids after(const pos::Grids& g, const std::vector<Edge>& turn)
{
    pos::Grids next = g;
    pos::draw(next, turn);
    return next;
}

// The middle game with a chain of one or two just handed to the player,
// whose replies take it first.
std::optional<pos::Grids> offeredWhileSafe(unsigned seed)
{
    const pos::Grids g = pos::safeMoves(seed, 95);
    const strong::Board board = strong::Board::fromGrids(g.v, g.h);
    strong::MoveList list;
    listMoves(board, list);
    for (int i = list.safeCount; i < list.count; ++i)
        if (list.moves[i].kind == strong::MoveKind::Chain && list.moves[i].length <= 2)
            return after(g, {strong::edgeOf(list.moves[i].string)});
    return std::nullopt;
}

}  // namespace

class TestTurnsAhead : public QObject {
    Q_OBJECT
private slots:
    void theLikeliestReplyIsTheBest();
    void aTurnThoughtAheadIsTheTurnPlayedThen();
    void thinkingAheadStopsWhenTold();
};

void TestTurnsAhead::theLikeliestReplyIsTheBest()
{
    std::mt19937 rng(2029);
    for (int compared = 0; compared < 12; ++compared) {
        const std::optional<pos::ChoiceThatMatters> position = pos::nextChoiceThatMatters(rng);
        QVERIFY(position);
        const pos::Grids& g = position->grids;
        strong::MoveList list;
        listMoves(strong::Board::fromGrids(g.v, g.h), list);
        const std::vector<std::vector<Edge>> replies = likelyReplies(g.v, g.h, kLimits);
        QCOMPARE(int(replies.size()), list.count);
        QCOMPARE(position->solver->valueOfTurn(replies.front()), position->best);
    }
}

void TestTurnsAhead::aTurnThoughtAheadIsTheTurnPlayedThen()
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const std::optional<pos::Grids> offered = offeredWhileSafe(seed);
        QVERIFY(offered);
        // The fight for control on, and boxes offered to the player.
        for (const pos::Grids& g : {pos::safeMoves(seed, 95), *offered}) {
            const SeededUniform random(seed);
            TurnsAhead ahead;
            thinkAhead(g.v, g.h, random, kLimits, ahead);
            const std::vector<std::vector<Edge>> replies = likelyReplies(g.v, g.h, kLimits);
            for (size_t i = 0; i < replies.size(); i += 7) {
                const pos::Grids next = after(g, replies[i]);
                SeededUniform drawn = random;
                const std::vector<Edge> turn = strongTurn(next.v, next.h, [&drawn] { return drawn.next(); }, kLimits);
                const std::optional<TurnsAhead::Turn> known = ahead.find(next.v, next.h, random);
                QVERIFY(known);
                QCOMPARE(known->edges, turn);
                QVERIFY(known->random == drawn);
                // Another generator's turn is not this one.
                QVERIFY(!ahead.find(next.v, next.h, SeededUniform(seed + 100)));
            }
        }
    }
}

void TestTurnsAhead::thinkingAheadStopsWhenTold()
{
    const pos::Grids g = pos::safeMoves(1, 95);
    std::atomic<bool> stop{true};
    TurnLimits limits = kLimits;
    limits.cancel = &stop;
    TurnsAhead ahead;
    thinkAhead(g.v, g.h, SeededUniform(1), limits, ahead);
    const std::vector<std::vector<Edge>> replies = likelyReplies(g.v, g.h, kLimits);
    QVERIFY(!replies.empty());
    QVERIFY(!ahead.find(after(g, replies.front()).v, after(g, replies.front()).h, SeededUniform(1)));
}

QTEST_GUILESS_MAIN(TestTurnsAhead)
#include "test_turns_ahead.moc"
