#pragma once
// The computer as the second side. A human move that passes the turn starts
// the timer Mozgi; its tick decides the computer's whole turn at the chosen
// level, the edges are drawn through the board and the turn is given back.
// The original computer decides within the tick; the later levels think on
// a worker thread while the board stays live. As the seat asks, nothing of
// the turn is drawn while a box is open over the board: a decision that
// comes meanwhile, and a paced turn's next edge, wait for the last box to close.
// Where the turn stands is one phase; CompTurn is set as it becomes due.
// At the strong level the computer thinks ahead through the player's turn
// (ThinkingAhead): an answer found there is played as a decision of the
// worker would be.

#include <functional>
#include <vector>

#include "board/Opponent.h"
#include "computer/Level.h"

class QTimer;

namespace tromel {

class PacedTurn;
class Random;
class ThinkingAhead;
class TurnThought;
struct Module1;

class ComputerOpponent : public Opponent {
    Q_OBJECT
public:
    ComputerOpponent(Module1& state, Random& random);

    void attach(Seat& seat) override;
    void load() override;
    bool takesClick() const override;
    // From the hand-over until the turn is given back.
    bool turnPending() const override { return phase_ != Phase::Idle; }
    void clicked() override;
    void edgeDrawn(const Edge&) override;
    void boardReset() override;
    void positionReplaced() override;
    void closing() override;

    void Mozgi_Timer();
    QTimer* timer() const { return Mozgi; }
    Level level() const { return level_; }
    // A game opened at a level goes on at it, as if chosen in "Уровень".
    void useLevel(Level level);
    TurnThought& thought() const { return *thought_; }
    ThinkingAhead& ahead() const { return *ahead_; }
    // The game's deadline unless told otherwise; a count of nodes where a turn must repeat.
    void setLimits(const TurnLimits& limits);
    // On unless a test compares a game without it.
    void setThinksAhead(bool on);
    // A hint is asked for: its own thought has the core.
    void stopThinkingAhead();

protected:
    // Minimised or hidden, the board is left alone: the thinking ahead stops.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Idle: the human's turn. Due: handed over, for the timer's next tick.
    // Thinking: on the worker. Drawing: from the decision to the turn given
    // back, its edges held while a box is open over the board, paced, or the
    // round's end under way.
    enum class Phase { Idle, Due, Thinking, Drawing };

    // "Уровень" in "Игра": the choice holds from the next turn and is remembered.
    void addLevelMenu();
    void chooseLevel(Level level);
    // "Ход компьютера по шагам" in "Вид": the turn's edges drawn a beat apart; on
    // by default, remembered, from the next turn on.
    void addPacingItem();
    // The decided edges, once no box is open over the board.
    void playTurn(const std::vector<Edge>& edges);
    void drawTurn(const std::vector<Edge>& edges);
    // Runs a step of the turn now, or once the last box open over the board
    // has closed; a step of a turn dropped meanwhile never runs.
    void whenBoardFree(std::function<void()> step);
    // Step 5 on: the round's end, the timer off, the turn back to the human.
    void endTurn();
    void dropTurn();
    // The decision of the worker, or the answer thought out ahead: played alike.
    void decided(const std::vector<Edge>& edges, const SeededUniform& random);
    // From the player's turn at the strong level on, in a position the round goes on from.
    void thinkAheadIfDue();
    void restartThinkingAhead();

    Module1& s;
    Random& random_;
    QTimer* Mozgi;
    TurnThought* thought_;
    ThinkingAhead* ahead_;
    PacedTurn* paced_;
    Phase phase_ = Phase::Idle;
    // Turns dropped so far: a step held for a turn since dropped finds the count moved on.
    unsigned drops_ = 0;
    bool pacing_ = true;
    bool thinksAhead_ = true;
    TurnLimits limits_ = TurnLimits::game();
    Level level_ = Level::Original;
};

}  // namespace tromel
