#include "computer/TurnsAhead.h"

#include <algorithm>

#include "computer/Capture.h"
#include "computer/ControlFight.h"
#include "computer/Nimstring.h"
#include "computer/PositionPlan.h"
#include "computer/StrongTurn.h"

namespace tromel {

namespace {

using namespace strong;

// Beyond this the oldest are dropped: a position has fewer replies.
constexpr size_t kMostTurns = 512;

bool cancelled(const TurnLimits& limits) { return limits.cancel && limits.cancel->load(std::memory_order_relaxed); }

// Whether two strings hand the same chain over: both are its strings, which
// meet at one of its coins.
bool sameMove(const Board& board, int s, int t)
{
    if (s == t)
        return true;
    const Ends a = endsOf(s);
    const Ends b = endsOf(t);
    for (int coin : {a.a, a.b})
        if (board.degree(coin) == 2 && (coin == b.a || coin == b.b))
            return true;
    return false;
}

// The moves of a position where nothing can be taken, those that keep
// control first where that is found within the limits.
std::vector<int> likelyMoves(const Board& board, const TurnLimits& limits)
{
    MoveList list;
    listMoves(board, list);
    std::vector<int> keeping;
    if (controlWithinReach(board, list)) {
        Budget budget(limits.inFight());
        Nimstring nimstring;
        if (nimstring.start(board, budget)) {
            for (int i = 0; i < int(nimstring.moves().size()); ++i) {
                const std::optional<bool> keeps = nimstring.keeps(i, budget);
                if (!keeps)
                    break;
                if (*keeps)
                    keeping.push_back(nimstring.moves()[size_t(i)].string);
            }
        }
    }
    std::vector<int> moves, rest;
    for (int i = 0; i < list.count; ++i) {
        const int s = list.moves[i].string;
        const bool keeps =
            std::any_of(keeping.begin(), keeping.end(), [&](int k) { return sameMove(board, k, s); });
        (keeps ? moves : rest).push_back(s);
    }
    moves.insert(moves.end(), rest.begin(), rest.end());
    return moves;
}

}  // namespace

std::vector<std::vector<Edge>> likelyReplies(const VGrid& v, const HGrid& h, const TurnLimits& limits)
{
    // The strong level's own choice, its ties falling one way.
    std::vector<std::vector<Edge>> replies{planPosition(v, h, strongPolicy(limits, nullptr)).turn};
    if (replies.front().empty())
        return {};
    Board board = Board::fromGrids(v, h);
    const Capture taken(board);
    if (board.freeStrings() == 0)
        return replies;
    std::vector<Edge> takes;
    for (int s : taken.takeAllStrings())
        takes.push_back(edgeOf(s));
    for (int s : likelyMoves(board, limits)) {
        std::vector<Edge> reply = takes;
        reply.push_back(edgeOf(s));
        if (reply != replies.front())
            replies.push_back(reply);
    }
    return replies;
}

class TurnsAhead::Hold {
public:
    explicit Hold(std::atomic_flag& busy) : busy_(busy)
    {
        while (busy_.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Hold() { busy_.clear(std::memory_order_release); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    std::atomic_flag& busy_;
};

void TurnsAhead::add(const VGrid& v, const HGrid& h, const SeededUniform& random, Turn turn)
{
    const Hold hold(busy_);
    if (entries_.size() >= kMostTurns)
        entries_.erase(entries_.begin());
    entries_.push_back({v, h, random, std::move(turn)});
}

std::optional<TurnsAhead::Turn> TurnsAhead::find(const VGrid& v, const HGrid& h, const SeededUniform& random) const
{
    const Hold hold(busy_);
    for (const Entry& e : entries_)
        if (e.v == v && e.h == h && e.random == random)
            return e.turn;
    return std::nullopt;
}

void TurnsAhead::clear()
{
    const Hold hold(busy_);
    entries_.clear();
}

void thinkAhead(const VGrid& v, const HGrid& h, const SeededUniform& random, const TurnLimits& limits,
                TurnsAhead& ahead)
{
    for (const std::vector<Edge>& reply : likelyReplies(v, h, limits)) {
        if (cancelled(limits))
            return;
        VGrid afterV = v;
        HGrid afterH = h;
        for (const Edge& e : reply)
            gridCell(afterV, afterH, e) = kDrawn;
        SeededUniform drawn = random;
        const std::vector<Edge> turn = strongTurn(afterV, afterH, [&drawn] { return drawn.next(); }, limits);
        // A turn cut short is not the one the limits allow.
        if (cancelled(limits))
            return;
        if (!turn.empty())
            ahead.add(afterV, afterH, random, {turn, drawn});
    }
}

}  // namespace tromel
