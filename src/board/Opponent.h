#pragma once
// The side a board plays against: a second person at the same board, the
// computer, or a person over a link. The board window is the same for all
// of them; what an opponent adds happens at these few moments.

#include <QObject>

namespace tromel {

class Seat;
struct Edge;
enum class LoadTurn;

class Opponent : public QObject {
    Q_OBJECT
public:
    // The seat of the board it plays on, whose window then owns it; before the board's load.
    virtual void attach(Seat& seat);

    // The load's own steps, before the board is reset.
    virtual void load() {}
    // Who moves first after the load; over a link the connection has set it.
    virtual LoadTurn loadTurn() const;
    // Whether a click on the board is taken now.
    virtual bool takesClick() const { return true; }
    // The opponent's turn is due or being played: what would change the
    // position under it (a take-back, a replay, a saved game) waits.
    virtual bool turnPending() const { return false; }
    // The local player's click has drawn this edge.
    virtual void edgeDrawn(const Edge&) {}
    // The local player's click has been handled to its end.
    virtual void clicked() {}
    // The results dialog's OK has cleared the board for the next round.
    virtual void nextRound() {}
    // The board has been reset: whatever the opponent had under way in the round is void.
    virtual void boardReset() {}
    // The game's record has put another position on the board: a move taken
    // back or replayed, a game opened.
    virtual void positionReplaced() {}
    // Whether the board may close without the closing question.
    virtual bool leavesWithoutQuestion() const { return false; }
    // The board is closing.
    virtual void closing() {}

protected:
    Seat* seat_ = nullptr;
};

}  // namespace tromel
