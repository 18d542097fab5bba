#pragma once
// The rules of a game against the other machine, without any window. What
// the link delivers is read into whole messages, held in the order sent and
// applied to the game one at a time, each handed to the board that shows it.
// Held messages wait while the round is over, where a move applied to the
// finished board would be wiped by the results' OK, and while a box is open
// over the board, whose nested loop would return into a board changed under
// it. Both sides count their finished rounds, so they agree on who opens the
// next one without a message.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/Game.h"
#include "wire/HeldQueue.h"
#include "wire/MoveText.h"
#include "wire/StreamReader.h"

namespace tromel::net {

// A held message as applied to the game.
struct Applied {
    Message message;
    Play play;  // a move's: the edge it drew and the boxes it claimed; nothing for a drawn edge
};

class RemoteSession {
public:
    // Where the game is shown.
    class Board {
    public:
        // A box is open over the board: what is held waits until it is answered.
        virtual bool busy() const = 0;
        // A move: the game has drawn its edge for the remote side, which keeps
        // the turn; a pass: the local user has the turn; a text: the game is
        // unchanged, the text is to be shown apart from the moves.
        virtual void applied(const Applied& applied) = 0;

    protected:
        ~Board() = default;
    };

    explicit RemoteSession(Game& game);

    // The board has loaded: the side that holds the turn now opens rounds 1, 3, 5...
    void start();
    // Reads a delivery of the link; the messages it completes are held.
    void receive(std::string_view delivery);
    // Applies the held messages in order, each shown on the board as it is
    // applied, until none is left, the round is over or a box is open; not
    // inside itself. True when an open box stopped it: drain again once the
    // box is answered.
    bool drain(Board& board);
    // The board has been cleared for the next round: its opener gets the turn, and is returned.
    uint8_t nextRound();

    // Received messages not applied yet.
    std::size_t heldMessages() const { return held_.size(); }
    std::size_t heldTextBytes() const { return held_.textBytes(); }
    // The start of a message still waiting for its rest.
    std::size_t bufferedBytes() const { return reader_.buffered(); }

private:
    Applied apply(Message message);
    // A move for an edge already drawn changes nothing; either way the remote side keeps the turn until its "$P".
    Play ApplyRemoteMove(const Edge& edge);
    void ApplyRemotePass();

    Game& game_;
    StreamReader reader_;
    HeldQueue held_;
    bool draining_ = false;
    bool opensOddRounds_ = true;  // the side that connected opens rounds 1, 3, 5...
    int roundsFinished_ = 0;
};

}  // namespace tromel::net
