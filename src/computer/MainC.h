#pragma once
// The board against the computer: the human is player 1, the computer player 2.

namespace tromel {

class BoardWindow;
class Random;
struct BoardParts;

BoardWindow* newMainC(const BoardParts& parts, Random& random);

}  // namespace tromel
