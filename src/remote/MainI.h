#pragma once
// The board of a game over TCP/IP, over the link the network settings window has made.

namespace tromel {

class BoardWindow;
class Link;
struct BoardParts;

BoardWindow* newMainI(const BoardParts& parts, Link* link);

}  // namespace tromel
