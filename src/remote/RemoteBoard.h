#pragma once
// A board against a person on another machine, over a link a settings
// window has made: MainI over TCP/IP, MainM over a modem line.

namespace tromel {

class BoardWindow;
class Link;
struct BoardParts;

// The caption and the side's name are source texts of the context
// "BoardSetup". The board takes the link over. A remote game has no "Новая": the other
// side could not follow it.
BoardWindow* newRemoteBoard(const BoardParts& parts, const char* name, const char* caption, const char* player2,
                            Link* link);

}  // namespace tromel
