#pragma once
// One program instance: the shared state and the registry of its windows.
// Windows reach the state and one another through it; two Apps can live in
// one process.

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

#include "board/Module1.h"
#include "platform/Random.h"

namespace tromel {

class Avtor;
class BoardWindow;
class Help;
class HelpWindow;
class MessageBox;
class Mode1;
class Modem;
class Score;
class TCP;

class App : public QObject {
    Q_OBJECT
public:
    // endProgram ends the whole program; tests pass their own.
    App(std::unique_ptr<MessageBox> messages, std::unique_ptr<Help> help, std::function<void()> endProgram);
    ~App() override;

    Module1& state() { return state_; }
    MessageBox& messages() { return *messages_; }
    Random& random() { return random_; }

    // The game menu, created anew each time it is shown.
    void showMenu();
    void closeMenu();
    Mode1* menu() const;

    // A choice in the game menu: sets GameMode and opens the window of the mode.
    // Returns false (and the menu stays) for a mode without a window.
    bool openMode(Mode mode);

    // Opens a board window, which becomes the only one: load, show, activation.
    void showBoard(BoardWindow* board);
    BoardWindow* board() const;
    // The board window of the current GameMode, if it is open.
    BoardWindow* boardOfMode() const;

    // The link settings windows, while they live (hidden during a game).
    TCP* tcp() const;
    Modem* modem() const;

    void showScore();
    Score* score() const;
    void showAbout();
    Avtor* avtor() const;
    // Gives the board window of the mode back its input after a dialog's OK.
    void reenableBoard();

    // "Что это за игра?": the help viewer with the help file, or the game's own help.
    void showHelp();
    HelpWindow* helpWindow() const;

    // "Выход": every window goes at once, without its closing question.
    void endProgram();

private:
    Module1 state_;
    Random random_;
    std::unique_ptr<MessageBox> messages_;
    std::unique_ptr<Help> help_;
    std::function<void()> endProgram_;
    QPointer<Mode1> menu_;
    QPointer<BoardWindow> board_;
    QPointer<TCP> tcp_;
    QPointer<Modem> modem_;
    QPointer<Score> score_;
    QPointer<Avtor> avtor_;
    QPointer<HelpWindow> helpWindow_;
};

}  // namespace tromel
