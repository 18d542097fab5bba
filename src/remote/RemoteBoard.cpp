/*
 * Builds a board window for a game between two machines: the caller's source texts go into the
 * setup, and a new RemoteOpponent takes the link.
 */
#include "remote/RemoteBoard.h"

#include "board/BoardWindow.h"
#include "remote/RemoteOpponent.h"

namespace tromel {

BoardWindow* newRemoteBoard(const BoardParts& parts, const char* name, const char* caption, const char* player2,
                            Link* link)
{
    BoardSetup setup;
    setup.name = name;
    setup.caption = caption;
    setup.player2 = player2;
    setup.newGame = false;
    return new BoardWindow(parts, setup, new RemoteOpponent(parts.state, parts.messages, link));
}

}  // namespace tromel
