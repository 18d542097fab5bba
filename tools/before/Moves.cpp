/*
 * Lists the safe strings in one pass over the board, then appends one opening for each part that
 * ChainsAndRings finds.
 */
#include "before/Moves.h"

namespace tromel::before::strong {

void listMoves(const Board& board, MoveList& out)
{
    out.count = 0;
    for (int s = 0; s < kStrings; ++s) {
        if (!board.isFree(s))
            continue;
        const Ends e = endsOf(s);
        if (board.degree(e.a) >= 3 && board.degree(e.b) >= 3)
            out.moves[out.count++] = {int16_t(s), MoveKind::Safe, 0};
    }
    out.safeCount = out.count;
    ChainsAndRings::Openings openings;
    const ChainsAndRings chains = ChainsAndRings::fromBoard(board, &openings);
    for (int i = 0; i < chains.parts(); ++i) {
        const Part& p = chains.part(i);
        // Openings and parts share their index, so openings[i] is the string that opens part i.
        out.moves[out.count++] = {openings[i], kindOf(p), p.length};
    }
}

}  // namespace tromel::before::strong
