/*
 * Plays the safe moves out in random order and prices the chains and rings that remain. The board
 * is taken by value, so the caller's position stays as it was.
 */
#include "before/SafePlayout.h"

#include <array>

#include "before/ChainsAndRings.h"
#include "before/Estimate.h"
#include "platform/Uniform.h"

namespace tromel::before::strong {

// The shift leaves 53 bits, as many as a double holds exactly, and the scaling puts them in [0,
// 1).
int PlayoutRandom::pick(int n) { return uniformPick(double(splitMix(state_) >> 11) * 0x1.0p-53, n); }

namespace {

bool isSafe(const Board& board, int string)
{
    const Ends e = endsOf(string);
    return board.degree(e.a) >= 3 && board.degree(e.b) >= 3;
}

}  // namespace

int controlledAfterPlayout(Board board, PlayoutRandom& random)
{
    std::array<int16_t, kStrings> safe;
    int count = 0;
    for (int s = 0; s < kStrings; ++s)
        if (board.isFree(s) && isSafe(board, s))
            safe[count++] = int16_t(s);
    // A cut only lowers degrees: a string that stops being safe never becomes safe again.
    while (count > 0) {
        const int i = random.pick(count);
        const int s = safe[i];
        // The last candidate fills the gap, so each string is drawn at most once and removal takes
        // constant time.
        safe[i] = safe[--count];
        // Earlier cuts may have made this one unsafe; it is dropped only when drawn.
        if (!isSafe(board, s))
            continue;
        board.cut(s);
    }
    return controlledValue(ChainsAndRings::fromBoard(board));
}

}  // namespace tromel::before::strong
