#include "support/ExactSolver.h"

#include <algorithm>
#include <stdexcept>

namespace tromel::reference {

namespace {
constexpr int8_t kUnknown = -128;  // values lie within the 48 boxes 24 edges can touch
}

ExactSolver::ExactSolver(const VGrid& v, const HGrid& h)
{
    for (const Edge& e : innerEdges())
        if (gridCell(v, h, e) == kFree)
            free_.push_back(e);
    if (free_.size() > size_t(kMostFreeEdges))
        throw std::invalid_argument("too many free edges for the exact solver");

    boxesOf_.resize(free_.size());
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            uint32_t mask = 0;
            for (const Edge& side : sidesOf(Box{r, c}))
                if (bitOf(side) >= 0)
                    mask |= uint32_t(1) << bitOf(side);
            for (int i = 0; i < int(free_.size()); ++i)
                if (mask & (uint32_t(1) << i))
                    boxesOf_[i].push_back(mask);
        }
    }
    memo_.assign(size_t(1) << free_.size(), kUnknown);
}

int ExactSolver::bitOf(const Edge& e) const
{
    const auto found = std::find(free_.begin(), free_.end(), e);
    return found == free_.end() ? -1 : int(found - free_.begin());
}

int ExactSolver::solve(uint32_t freeMask)
{
    if (freeMask == 0)
        return 0;
    int8_t& known = memo_[freeMask];
    if (known != kUnknown)
        return known;
    int best = -1000;
    for (int i = 0; i < int(free_.size()); ++i) {
        if (!(freeMask & (uint32_t(1) << i)))
            continue;
        const uint32_t after = freeMask & ~(uint32_t(1) << i);
        int completed = 0;
        for (uint32_t box : boxesOf_[i])
            completed += (box & after) == 0;
        best = std::max(best, completed > 0 ? completed + solve(after) : -solve(after));
    }
    known = int8_t(best);
    return best;
}

int ExactSolver::value() { return solve((uint32_t(1) << free_.size()) - 1); }

uint32_t ExactSolver::after(const std::vector<Edge>& turn, int& taken, bool& movesAgain) const
{
    uint32_t freeMask = (uint32_t(1) << free_.size()) - 1;
    taken = 0;
    movesAgain = true;
    for (const Edge& e : turn) {
        const int bit = bitOf(e);
        if (bit < 0 || !(freeMask & (uint32_t(1) << bit)) || !movesAgain)
            throw std::invalid_argument("not a legal turn");
        freeMask &= ~(uint32_t(1) << bit);
        int completed = 0;
        for (uint32_t box : boxesOf_[bit])
            completed += (box & freeMask) == 0;
        taken += completed;
        movesAgain = completed > 0;
    }
    return freeMask;
}

int ExactSolver::valueOfTurn(const std::vector<Edge>& turn)
{
    int taken = 0;
    bool movesAgain = true;
    const uint32_t freeMask = after(turn, taken, movesAgain);
    // A side that completed a box and stopped still has the move.
    return movesAgain ? taken + solve(freeMask) : taken - solve(freeMask);
}

bool ExactSolver::nimstringWins(uint32_t freeMask)
{
    if (freeMask == 0)
        return false;
    if (nimstringMemo_.empty())
        nimstringMemo_.assign(memo_.size(), -1);
    int8_t& known = nimstringMemo_[freeMask];
    if (known >= 0)
        return known == 1;
    bool wins = false;
    for (int i = 0; i < int(free_.size()) && !wins; ++i) {
        if (!(freeMask & (uint32_t(1) << i)))
            continue;
        const uint32_t rest = freeMask & ~(uint32_t(1) << i);
        bool completes = false;
        for (uint32_t box : boxesOf_[i])
            completes = completes || (box & rest) == 0;
        wins = completes ? nimstringWins(rest) : !nimstringWins(rest);
    }
    known = int8_t(wins);
    return wins;
}

bool ExactSolver::winsNimstringWith(const std::vector<Edge>& turn)
{
    int taken = 0;
    bool movesAgain = true;
    const uint32_t freeMask = after(turn, taken, movesAgain);
    return movesAgain ? nimstringWins(freeMask) : !nimstringWins(freeMask);
}

}  // namespace tromel::reference
