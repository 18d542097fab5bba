#pragma once
// Two people taking turns at one board: the second person is the opponent,
// and every click is the move of whoever holds the turn.

namespace tromel {

class BoardWindow;
struct BoardParts;

BoardWindow* newMainT(const BoardParts& parts);

}  // namespace tromel
