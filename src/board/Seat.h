#pragma once
// What an opponent may do with the board it plays on. The board window is
// the one seat; an opponent sees only this, never the window's class. The
// game holds the turn and the box counts; the seat only shows them.

#include <cstdint>
#include <functional>

class QMenu;
class QString;
class QWidget;

namespace tromel {

class Settings;
struct Edge;
struct Play;

class Seat {
public:
    // Draws an edge for a side: the game records it and claims what it
    // completes, and the board shows it.
    virtual Play play(uint8_t side, const Edge& edge) = 0;
    // Shows an edge the game has already recorded, and what it claimed.
    virtual void showPlay(const Edge& edge, const Play& play) = 0;
    // A move has ended: if every box is owned, the round ends.
    virtual void moveOver() = 0;
    // Shows whose turn the game holds, once a link's message or the
    // computer's end of turn has set it there.
    virtual void showTurn() = 0;
    // A note in place of the turn line, for as long as it stands; an empty
    // one brings the line back.
    virtual void showNote(const QString& note) = 0;
    // A message box is open over the board: what would change the board waits.
    virtual bool busy() const = 0;
    // Runs work once no box is open and the board still stands.
    virtual void whenFree(std::function<void()> work) = 0;
    // Shown, and neither closing nor closed.
    virtual bool standing() const = 0;
    // Back to the game menu, and the board closes.
    virtual void leaveToMenu() = 0;
    // A submenu of "Игра" for what the opponent lets the player choose.
    virtual QMenu* addMenu(const QString& title, const char* name) = 0;
    // "Вид", for how the opponent's play is shown; what it adds goes last.
    virtual QMenu* viewMenu() = 0;
    virtual Settings& settings() = 0;
    // The window boxes about the game open over.
    virtual QWidget* widget() = 0;

protected:
    ~Seat() = default;
};

}  // namespace tromel
