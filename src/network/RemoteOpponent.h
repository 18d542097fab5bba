#pragma once
// A person on another machine as the second side. Only the local user's
// clicks are taken, and only on the local turn; every drawn edge and every
// end of a turn goes over the link, and what the link delivers is applied to
// the board in the order sent.

#include <cstddef>

#include <QByteArray>

#include "board/Opponent.h"
#include "network/HeldQueue.h"
#include "network/StreamReader.h"

namespace tromel {

class Link;
class MessageBox;
class PeerTexts;
struct Module1;

class RemoteOpponent : public Opponent {
    Q_OBJECT
public:
    // Takes the link over.
    RemoteOpponent(Module1& state, MessageBox& messages, Link* link);

    void attach(Seat& seat) override;
    void load() override;
    LoadTurn loadTurn() const override { return LoadTurn::AsConnected; }
    bool takesClick() const override;
    void edgeDrawn(const Edge& edge) override;
    void clicked() override;
    void nextRound() override;
    bool leavesWithoutQuestion() const override;
    void closing() override;

    void ApplyRemoteMove(const Edge& edge);
    void ApplyRemotePass();

    // Received messages not applied yet: those that wait for an open box or
    // for the results dialog's OK.
    std::size_t heldMessages() const { return held_.size(); }
    std::size_t heldTextBytes() const { return held_.textBytes(); }
    std::size_t bufferedBytes() const { return reader_.buffered(); }

private:
    void receive(const QByteArray& delivery);
    // Applies the held messages in order. Not while a box is open, whose
    // nested loop would return into a board that changed under it: they wait
    // until the last box is dismissed; not inside this loop; not while the
    // round is finished, where a move applied to the finished board would be
    // wiped by its OK.
    void drain();
    void apply(const net::Message& message);
    // The other side has ended the link: "Соединение закрыто!", then back to
    // the menu without the closing question, once no box is open.
    void endOfLink();

    Module1& s;
    MessageBox& messages_;
    Link* link_;
    PeerTexts* texts_ = nullptr;
    net::StreamReader reader_;
    net::HeldQueue held_;
    bool draining_ = false;
    bool drainWaits_ = false;  // for the open boxes to be dismissed
    bool opensOddRounds_ = true;  // the side that connected opens rounds 1, 3, 5...
    int roundsFinished_ = 0;
};

}  // namespace tromel
