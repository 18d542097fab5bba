/*
 * Carries deliveries to the game: receive fills the queue and drain empties it onto the board.
 * Player 1 is the local side, 2 the remote. start must run once the first turn is set, since
 * nextRound works out later openers from it.
 */
#include "wire/RemoteSession.h"

#include <utility>

namespace tromel::net {

RemoteSession::RemoteSession(Game& game) : game_(game) {}

void RemoteSession::start()
{
    opensOddRounds_ = game_.CurPlayer() == 1;
    roundsFinished_ = 0;
}

void RemoteSession::receive(std::string_view delivery) { reader_.feed(delivery, held_); }

bool RemoteSession::drain(Board& board)
{
    // Showing a message may open a box whose nested loop calls drain again; the outer call carries
    // on with the queue.
    if (draining_)
        return false;
    draining_ = true;
    bool waits = false;
    // Only a move can finish the round.
    while (!held_.empty() && !game_.roundOver()) {
        if (board.busy()) {
            waits = true;
            break;
        }
        board.applied(apply(held_.pop()));
    }
    draining_ = false;
    return waits;
}

uint8_t RemoteSession::nextRound()
{
    ++roundsFinished_;
    // After one finished round the next is round 2, even, so the side that opened round 1 waits.
    const bool oddRound = roundsFinished_ % 2 == 0;
    const uint8_t opener = oddRound == opensOddRounds_ ? 1 : 2;
    game_.giveTurn(opener);
    return opener;
}

Applied RemoteSession::apply(Message message)
{
    Play play;
    if (message.kind == MessageKind::Move)
        play = ApplyRemoteMove(message.edge);
    else if (message.kind == MessageKind::Pass)
        ApplyRemotePass();
    return {std::move(message), play};
}

Play RemoteSession::ApplyRemoteMove(const Edge& edge)
{
    const Play play = game_.play(2, edge);
    // Whatever play did with the turn, it returns to 2.
    game_.giveTurn(2);
    return play;
}

void RemoteSession::ApplyRemotePass() { game_.giveTurn(1); }

}  // namespace tromel::net
