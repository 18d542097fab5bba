#pragma once
// A person on another machine as the second side. Only the local user's
// clicks are taken, and only on the local turn; every drawn edge and every
// end of a turn goes over the link. What the link delivers goes to the
// remote session, which applies it to the game; this shows it on the seat.

#include <QByteArray>

#include "board/Opponent.h"
#include "wire/RemoteSession.h"

namespace tromel {

class Link;
class MessageBox;
class PeerTexts;
struct Module1;

class RemoteOpponent : public Opponent, private net::RemoteSession::Board {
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

    // What the link has delivered and the game has not applied yet.
    const net::RemoteSession& session() const { return session_; }

private:
    void receive(const QByteArray& delivery);
    // Applies what is held; what waits for an open box goes on once the last is dismissed.
    void drain();
    bool busy() const override;
    void applied(const net::Applied& applied) override;
    // The other side has ended the link: "Соединение закрыто!", then back to
    // the menu without the closing question, once no box is open.
    void endOfLink();

    Module1& s;
    MessageBox& messages_;
    Link* link_;
    PeerTexts* texts_ = nullptr;
    net::RemoteSession session_;
    bool drainWaits_ = false;  // for the open boxes to be dismissed
};

}  // namespace tromel
