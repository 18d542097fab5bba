#pragma once
// The board of a game over a modem line, over the link the modem settings window has made.

namespace tromel {

class BoardWindow;
class Link;
struct BoardParts;

BoardWindow* newMainM(const BoardParts& parts, Link* link);

}  // namespace tromel
