#pragma once
// One program instance: the shared state, the platform seams, and the
// windows, made here and joined by their requests (open the board of a mode,
// back to the menu, show the results). No window knows another; two Apps can
// live in one process.

#include <array>
#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

#include "board/Module1.h"
#include "platform/FileDialogs.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "record/TakeBack.h"
#include "remote/LinkWindows.h"

namespace tromel {

class Avtor;
class BoardWindow;
struct BoardParts;
class Help;
class HelpWindow;
class Link;
class LinkWindow;
class MessageBox;
class Mode1;
class RecordMenu;
class ReviewWindow;
struct RoundToReview;
class Score;

class App : public QObject {
    Q_OBJECT
public:
    // endProgram ends the whole program; tests pass their own, and their own
    // settings file (without one, the platform's place) and link windows
    // (without them, the module beside the program, loaded when first asked for).
    App(std::unique_ptr<MessageBox> messages, std::unique_ptr<Help> help, std::function<void()> endProgram,
        std::unique_ptr<Settings> settings = nullptr, std::unique_ptr<FileDialogs> files = nullptr,
        std::unique_ptr<LinkWindows> links = nullptr);
    ~App() override;

    Module1& state() { return state_; }
    Random& random() { return random_; }

    // The game menu, created anew each time it is shown.
    void showMenu();
    Mode1* menu() const;

    void closeMenu();

    // A choice in the game menu: sets GameMode and opens the window of the mode.
    // Returns false (and nothing changes) for a mode without a window, and for
    // a link whose window cannot be had, which an "Error" box over the menu tells.
    bool openMode(Mode mode);

    BoardWindow* board() const;
    // The board window of the current GameMode, while it stands.
    BoardWindow* boardOfMode() const;

    // The link settings windows, while they live (hidden during a game).
    LinkWindow* tcp() const;
    LinkWindow* modem() const;

    // The results dialog and the about box over the board.
    void showScore();
    Score* score() const;
    void showAbout();
    Avtor* avtor() const;
    // "Разбор партии" of a game's rounds, from the last; one review at a time.
    void showReview(const std::vector<RoundToReview>& rounds);
    ReviewWindow* review() const;
    HelpWindow* helpWindow() const;

    // A saved game, by the name the system gives it: refused with an "Error"
    // box over parent, the board left as it was; or opened on a board of its
    // mode, in its last position, once the window that asked has returned.
    // Both are logged as info of the category "tromel.savedgames".
    bool openSavedGame(const QByteArray& nativePath, QWidget* parent);
    bool openSavedGame(const QString& path, QWidget* parent);

    // An invitation's link, from the command line or a later start: once no
    // box is open, refused with an "Error" box and nothing else where it is
    // none; otherwise, after the player has agreed to end the game on the
    // board if one stands, the network window comes to its meeting.
    void openInvitation(const QString& link);
    // The door through which later starts hand this program their links,
    // opened once the first window shows; false where another program holds it.
    void openDoor();
    // Hands a link to the program that holds the door; true once it took it.
    bool handToRunning(const QString& link);

    // "Выход": every window goes at once, without its closing question.
    void endProgram();

private:
    // Opens a board window, which becomes the only one: load, show, activation.
    void showBoard(BoardWindow* board);
    // The boards at one machine keep their game: take back, hint, save and open, review.
    BoardWindow* withRecord(BoardWindow* board, const BoardParts& parts, TakeBackRule rule);
    // A link settings window, which makes the link of a remote board; false
    // when it could not be made.
    bool openLinkWindow(QPointer<LinkWindow>& window, const std::function<LinkWindow*()>& newWindow,
                        const std::function<BoardWindow*(Link*)>& newBoard);
    void nextRound();
    // Gives the board window of the mode back its input after a dialog's OK.
    void reenableBoard();
    // "Что это за игра?": the help viewer with the help file, or the game's own help.
    void showHelp();
    // A remote board has closed: the hidden window of its link goes with it.
    void closeLinkWindows();
    void followInvitation(const QString& link);
    // The window in front, for a box that concerns none in particular.
    QWidget* frontWindow() const;
    // Every window the App has made, while it lives; dialogs before their boards.
    std::array<QWidget*, 8> windows() const;

    Module1 state_;
    Random random_;
    std::unique_ptr<MessageBox> messages_;
    std::unique_ptr<Help> help_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<FileDialogs> files_;
    std::unique_ptr<LinkWindows> links_;
    std::function<void()> endProgram_;
    QPointer<Mode1> menu_;
    QPointer<BoardWindow> board_;
    QPointer<RecordMenu> record_;  // the board's, where it keeps its game
    QPointer<LinkWindow> tcp_;
    QPointer<LinkWindow> modem_;
    QPointer<Score> score_;
    QPointer<Avtor> avtor_;
    QPointer<ReviewWindow> review_;
    QPointer<HelpWindow> helpWindow_;
};

}  // namespace tromel
