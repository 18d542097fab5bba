#pragma once
// One side of a meeting, without a window: the game and the remote session
// of a network board over a link, playing its turns from the round's order
// as the partner's moves arrive, each move after a pause to think (none at
// all, or drawn about a player's mean, so that many games do not move in
// step), and noting what arrived and how long each of the partner's moves
// took to come.

#include <array>
#include <chrono>
#include <random>
#include <vector>

#include <QObject>
#include <QTimer>

#include "board/Game.h"
#include "meetload/Arrivals.h"
#include "wire/RemoteSession.h"

namespace tromel {
class Link;
}

namespace tromel::meetload {

using Clock = std::chrono::steady_clock;
// When each edge went out, by its place among the inner edges: both sides of a meeting share it.
using SendTimes = std::array<Clock::time_point, kEdges>;

class Player : public QObject, private net::RemoteSession::Board {
    Q_OBJECT
public:
    // The opener is the side that connected. Each side thinks half to one and a half times
    // thinkMs a move, drawn from the seed; moveMilliseconds collects the partner's moves' times.
    Player(const std::vector<Edge>& order, bool opens, int thinkMs, unsigned seed, SendTimes& sendTimes,
           std::vector<double>& moveMilliseconds);

    // Takes the link over; the round waits for play().
    void adopt(Link* link);
    void play();

    bool finished() const { return game_.roundOver(); }
    const Arrivals& arrivals() const { return arrivals_; }
    // Messages that came after the round's last move: none was sent.
    std::size_t surplus() const { return session_.heldMessages(); }

signals:
    // Once: the round is over on this side, or its link has ended first.
    void done();

private:
    void receive(const QByteArray& delivery);
    // The next move of a turn, after the pause; the partner's move again meanwhile changes nothing.
    void playTurn();
    void move();
    void send(const std::string& message);
    void finish();

    bool busy() const override { return false; }
    void applied(const net::Applied& applied) override;

    const std::vector<Edge>& order_;
    bool opens_;
    int thinkMs_;
    std::mt19937 random_;
    QTimer think_;
    SendTimes& sendTimes_;
    std::vector<double>& moveMilliseconds_;
    Game game_;
    net::RemoteSession session_{game_};
    Arrivals arrivals_;
    Link* link_ = nullptr;
    std::size_t nextInOrder_ = 0;  // where the search for a free edge of the order begins
    bool done_ = false;
};

}  // namespace tromel::meetload
