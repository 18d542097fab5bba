#include "support/Scenarios.h"

#include "support/Edges.h"

namespace tromel::scenarios {

using namespace tromel::test;

std::vector<Box> ring(int r, int c, int rows, int cols)
{
    std::vector<Box> p;
    for (int j = 0; j < cols; ++j)
        p.push_back({r, c + j});
    for (int i = 1; i < rows; ++i)
        p.push_back({r + i, c + cols - 1});
    for (int j = cols - 2; j >= 0; --j)
        p.push_back({r + rows - 1, c + j});
    for (int i = rows - 2; i >= 0; --i)
        p.push_back({r + i, c});
    return p;
}

Paths with(Paths a, const Paths& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Paths kTheta = {{{5, 2}, {5, 3}, {5, 4}, {5, 5}},
                      {{5, 2}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {5, 5}},
                      {{5, 2}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {5, 5}}};
const Paths kEarmuffs = {ring(2, 2, 2, 2), {{2, 3}, {2, 4}, {2, 5}}, ring(2, 5, 2, 2)};
const Paths kDumbbell = {ring(2, 2, 2, 2), {{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}, ring(2, 7, 2, 2)};
const std::vector<Box> kTailOfThree = {{4, 2}, {5, 2}, {6, 2}, {7, 2}};

namespace {
// A ring of six opened at (1, 1): its six boxes can be taken.
const std::vector<Box> kOpenedRingOfSix = {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 2}, {2, 1}};
}  // namespace

const std::vector<Endgame>& endgames()
{
    static const std::vector<Endgame> all = {
        {"two rings of four", {ring(1, 1, 2, 2), ring(1, 4, 2, 2)}},
        {"rings of four and eight", {ring(1, 1, 2, 2), ring(4, 1, 3, 3)}},
        {"rings of four, six and eight", {ring(1, 1, 2, 2), ring(1, 4, 2, 3), ring(4, 1, 3, 3)}},
        {"theta", kTheta},
        {"theta of chains of three and five",
         {{{5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}},
          {{5, 2}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {5, 6}},
          {{5, 2}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {5, 6}}}},
        {"earmuffs", kEarmuffs},
        {"dumbbell", kDumbbell},
        {"dumbbell and a ring of four", with(kDumbbell, {ring(6, 2, 2, 2)})},
        {"chain of three into a ring of six", {kTailOfThree, ring(7, 2, 2, 3)}},
        {"opened ring of six beside a ring of six", {kOpenedRingOfSix, ring(5, 5, 2, 3)}},
        {"open block of three by four",
         {{{3, 3}, {3, 4}, {3, 5}, {3, 6}},
          {{4, 3}, {4, 4}, {4, 5}, {4, 6}},
          {{5, 3}, {5, 4}, {5, 5}, {5, 6}},
          {{3, 3}, {4, 3}, {5, 3}},
          {{3, 4}, {4, 4}, {5, 4}},
          {{3, 5}, {4, 5}, {5, 5}},
          {{3, 6}, {4, 6}, {5, 6}}}},
    };
    return all;
}

const std::vector<TakeOrDecline>& takesOrDeclines()
{
    static const std::vector<TakeOrDecline> all = {
        // Taking the three boxes leaves the ring of six to open; leaving two
        // makes the opponent open it.
        {"all-but-two before a ring of six", {kTailOfThree, ring(7, 2, 2, 3)}, 1, {h(4, 2), h(5, 2), h(6, 2)}},
        // A chain of two opened at its end (half-hearted): the decline takes nothing.
        {"declining a half-hearted handout", {{{5, 2}, {6, 2}, {7, 2}}, ring(7, 2, 2, 3)}, 0, {h(5, 2), h(6, 2)}},
        // An opened ring of six: keep four back, in two dominoes, to make the
        // opponent open the other ring.
        {"all-but-four in an opened ring",
         {kOpenedRingOfSix, ring(5, 5, 2, 3)},
         2,
         {v(1, 1), v(1, 2), h(1, 3), v(2, 2), v(2, 1)}},
        // Two rings of four are worth nothing to the side that must open them,
        // so control is not worth the two boxes.
        {"taking everything before two rings of four",
         {kTailOfThree, ring(7, 2, 2, 2), ring(7, 6, 2, 2)},
         3,
         {h(4, 2), h(6, 2)}},
    };
    return all;
}

const std::vector<Opening>& openings()
{
    static const std::vector<Opening> all = {
        // The chain of two, opened in its middle (the hard-hearted handout): the
        // long chains and its own ends hand over control.
        {"short chain before long ones", kTheta, {v(5, 3)}},
        {"the box between two rings before any ring", with(kEarmuffs, {ring(6, 2, 2, 3)}), {v(2, 3), v(2, 4)}},
        {"a lone ring before a long chain and the rings it joins",
         with(kDumbbell, {ring(6, 2, 2, 2)}),
         {v(6, 2), v(7, 2), h(6, 2), h(6, 3)}},
        {"the ring of four before the rings of six",
         {ring(1, 1, 2, 3), ring(4, 1, 2, 3), ring(7, 1, 2, 2)},
         {v(7, 1), v(8, 1), h(7, 1), h(7, 2)}},
    };
    return all;
}

const std::vector<Offered>& offeredWhileSafe()
{
    static const std::vector<Offered> all = {
        {"a lone box", {h(4, 5), h(5, 5), v(5, 4)}, 1},
        {"an opened chain of three", {h(2, 4), h(2, 5), h(2, 6), h(3, 4), h(3, 5), h(3, 6), v(3, 3)}, 3},
    };
    return all;
}

}  // namespace tromel::scenarios
