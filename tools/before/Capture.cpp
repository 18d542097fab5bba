#include "before/Capture.h"

namespace tromel::before::strong {

namespace {

bool isKept(const std::array<int16_t, 3>& kept, int count, int string)
{
    for (int i = 0; i < count; ++i)
        if (kept[i] == string)
            return true;
    return false;
}

// Takes every coin of degree 1 whose last string is not kept, chain after
// chain (last in, first out), telling each cut: the coin it took, the string
// and the coin across it.
template <typename OnCut>
void takeAvoiding(Board& board, const std::array<int16_t, 3>& kept, int keptCount, OnCut onCut)
{
    // A coin is pushed at the start or when it falls to degree 1, which happens once.
    std::array<int16_t, 2 * kCoins> pending;
    int top = 0;
    for (int coin = 0; coin < kCoins; ++coin)
        if (board.degree(coin) == 1)
            pending[top++] = int16_t(coin);
    while (top > 0) {
        const int coin = pending[--top];
        if (board.degree(coin) != 1)
            continue;
        const int string = board.freeSide(coin);
        if (isKept(kept, keptCount, string))
            continue;
        const int next = across(string, coin);
        board.cut(string);
        onCut(coin, string, next);
        if (board.degree(next) == 1)
            pending[top++] = int16_t(next);
    }
}

}  // namespace

Capture::Capture(Board& board) : start_(board)
{
    reachedFrom_.fill(kNone);
    std::array<int16_t, kCoins> stepOf;
    takeAvoiding(board, {}, 0, [&](int coin, int string, int next) {
        Step step{int16_t(string), int16_t(coin), int16_t(kNone)};
        stepOf[coin] = int16_t(stepCount_);
        tookJoint_ = tookJoint_ || start_.degree(coin) >= 3;
        ++coins_;
        if (board.degree(next) == 0) {
            step.partner = int16_t(next);
            stepOf[next] = int16_t(stepCount_);
            tookJoint_ = tookJoint_ || start_.degree(next) >= 3;
            ++coins_;
        } else if (board.degree(next) == 1) {
            reachedFrom_[next] = int16_t(coin);
        }
        steps_[stepCount_++] = step;
    });
    if (coins_ == 0)
        return;
    // Two coins taken last on the way to a coin that stays: the steps before
    // them need neither, so they can all go first.
    for (int i = 0; i < stepCount_ && declineCost_ == 0; ++i) {
        const Step& s = steps_[i];
        if (s.partner != kNone || reachedFrom_[s.coin] == kNone || board.degree(across(s.string, s.coin)) == 0)
            continue;
        decline_ = {{steps_[stepOf[reachedFrom_[s.coin]]].string, s.string, 0}, 2, s.string};
        declineCost_ = 2;
    }
    // Four coins in a row at the end of an opened ring, the last two taken by one cut.
    for (int i = 0; i < stepCount_ && declineCost_ == 0; ++i) {
        const Step& s = steps_[i];
        const int second = s.partner == kNone ? kNone : reachedFrom_[s.coin];
        if (second == kNone || reachedFrom_[second] == kNone)
            continue;
        const int16_t middle = steps_[stepOf[second]].string;
        decline_ = {{steps_[stepOf[reachedFrom_[second]]].string, middle, s.string}, 3, middle};
        declineCost_ = 4;
    }
    // Where a joint was taken, the order of the chains decides what is left
    // last: try every domino and every row of four instead.
    if (declineCost_ == 0 && tookJoint_)
        declineAnyOrder(board);
}

bool Capture::tryDecline(const Decline& d, const Board& after) const
{
    Board b = start_;
    takeAvoiding(b, d.kept, d.keptCount, [](int, int, int) {});
    // Everything must be taken but the kept strings' coins, which keep just those.
    for (int coin = 0; coin < kCoins; ++coin) {
        int keptHere = 0;
        for (int i = 0; i < d.keptCount; ++i)
            keptHere += endsOf(d.kept[i]).a == coin || endsOf(d.kept[i]).b == coin;
        if (b.degree(coin) != after.degree(coin) + keptHere)
            return false;
    }
    return true;
}

void Capture::declineAnyOrder(const Board& after)
{
    // The strings this capture cuts, around each coin it takes.
    auto cutAround = [&](int coin, std::array<int16_t, 4>& out) {
        int n = 0;
        for (int s : sidesOf(coin))
            if (s != kNone && start_.isFree(s) && !after.isFree(s))
                out[n++] = int16_t(s);
        return n;
    };
    auto taken = [&](int coin) { return start_.degree(coin) > 0 && after.degree(coin) == 0; };
    // Every coin taken, with each ordered pair of two strings cut around it,
    // until `found` is true for one.
    auto anyTakenWithTwo = [&](auto found) {
        std::array<int16_t, 4> around;
        for (int coin = 0; coin < kCoins; ++coin) {
            if (!taken(coin))
                continue;
            const int n = cutAround(coin, around);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    if (j != i && found(coin, around[i], around[j]))
                        return true;
        }
        return false;
    };
    auto declines = [&](const Decline& d, int cost) {
        if (!tryDecline(d, after))
            return false;
        decline_ = d;
        declineCost_ = cost;
        return true;
    };
    // A domino y x left last: `inner` joins y to x, `apart` parts y from a
    // coin that stays and ends the turn.
    const bool domino = anyTakenWithTwo([&](int y, int16_t apart, int16_t inner) {
        return after.degree(across(apart, y)) != 0 && taken(across(inner, y)) &&
               declines({{inner, apart, 0}, 2, apart}, 2);
    });
    if (domino)
        return;
    // Two dominoes w1 w2 and w3 w4 left last, in a row: `middle` parts them
    // and ends the turn.
    anyTakenWithTwo([&](int w2, int16_t left, int16_t middle) {
        const int w1 = across(left, w2);
        const int w3 = across(middle, w2);
        if (!taken(w1) || !taken(w3))
            return false;
        std::array<int16_t, 4> aroundW3;
        const int m = cutAround(w3, aroundW3);
        for (int k = 0; k < m; ++k) {
            const int16_t right = aroundW3[k];
            const int w4 = across(right, w3);
            if (right != middle && w4 != w1 && taken(w4) && declines({{left, middle, right}, 3, middle}, 4))
                return true;
        }
        return false;
    });
}

std::vector<int> Capture::takeAllStrings() const
{
    std::vector<int> strings;
    for (int i = 0; i < stepCount_; ++i)
        strings.push_back(steps_[i].string);
    return strings;
}

std::vector<int> Capture::declineStrings() const
{
    std::vector<int> strings;
    Board b = start_;
    takeAvoiding(b, decline_.kept, decline_.keptCount, [&](int, int string, int) { strings.push_back(string); });
    strings.push_back(decline_.last);
    return strings;
}

}  // namespace tromel::before::strong
