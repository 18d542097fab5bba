#pragma once
// A board against a person on another machine, over a link a settings
// window has made: MainI over TCP/IP, MainM over a modem line.

class QString;

namespace tromel {

class BoardWindow;
class Link;
struct BoardParts;

// The board takes the link over. A remote game has no "Новая": the other
// side could not follow it.
BoardWindow* newRemoteBoard(const BoardParts& parts, const char* name, const QString& caption, const QString& player2,
                            Link* link);

}  // namespace tromel
