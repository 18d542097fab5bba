#pragma once
// The board window of every play mode: layout, move input, box claiming,
// round end, menus and closing. What differs between the modes is the
// set-up below and the opponent; the windows MainT, MainC, MainI and MainM
// are this window with their own. The game holds the position, the turn
// and the counts; the window only shows them.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QMainWindow>
#include <QPointF>
#include <QString>

#include "board/Seat.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;

namespace tromel {

class BoardView;
class FileDialogs;
class MessageBox;
class Opponent;
class Settings;
class ViewMenu;
struct Module1;
enum class ResetVariant;

// What sets one play mode's board apart, besides its opponent.
struct BoardSetup {
    const char* name = "";      // the window's name: "MainT", "MainC", "MainI", "MainM"
    // Source texts of the context "BoardSetup" (board/PlayerNames.h), translated where shown.
    const char* caption = "";
    const char* player2 = "";   // the second side's name in the frames and after "Сейчас ходит:"
    int frame2Top = 2640;       // twips
    bool turnPictures = false;  // the raised hand and the walking figure of the computer's board
    bool newGame = true;        // whether "Новая" can be chosen
};

// What every board is made with, whatever its mode.
struct BoardParts {
    Module1& state;
    MessageBox& messages;
    Settings& settings;
    FileDialogs& files;
};

class BoardWindow : public QMainWindow, public Seat {
    Q_OBJECT
public:
    // The board takes the opponent over.
    BoardWindow(const BoardParts& parts, const BoardSetup& setup, Opponent* opponent);

    // The second side's name as shown, and as its source text.
    QString player2Name() const;
    const char* player2Source() const { return setup_.player2; }
    BoardView* view() const { return view_; }
    Opponent* opponent() const { return opponent_; }

    void Form_Load();
    void Form_Activate();
    // A mouse button went down at (X, Y) in twips of the client area.
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double X, double Y);
    // Space or Enter at the keyboard's cursor, or assistive technology's
    // press of an edge: a click at the edge's middle, with its rules,
    // warnings and turn.
    void edgeChosen(const Edge& edge);
    // Runs work once no message box is open and the board still stands: now,
    // or after the last box is dismissed. What ends a round or a game never
    // runs inside a box, whose nested loop would return into a changed board;
    // work still waiting when the board closes is dropped.
    void whenFree(std::function<void()> work) override;
    bool busy() const override;
    bool standing() const override { return !closing_ && isVisible(); }

    // Whoever moves, the edge enters here.
    Play play(uint8_t side, const Edge& edge) override;
    void showPlay(const Edge& edge, const Play& play) override;
    void moveOver() override { GameOver(); }
    // Shows what the edge claimed: the markers and the box counts.
    void Marker(const Play& play);
    // A finished round: "Раунд закончен!", the board disabled, the results;
    // once no box is open, since the board's disabling would disable the box.
    void GameOver();
    void ResetBoard(ResetVariant variant);
    // The turn the game holds: the halo on the other side's last turn, the
    // turn line, the pointer's edge.
    void showTurn() override;
    // Over "Сейчас ходит:" and the name, in a line as long as the two.
    void showNote(const QString& note) override;
    // After the end of a link.
    void leaveToMenu() override;
    // Under "Новая".
    QMenu* addMenu(const QString& title, const char* name) override;
    QMenu* viewMenu() override;
    // For the game's record on the boards played at one machine: "Игра",
    // whose items for it go before its separator, and the whole position
    // shown again from the game after a move taken back or a game opened,
    // once the opponent has heard of it.
    QMenu* gameMenu() const { return game; }
    QAction* gameMenuSeparator() const { return sep; }
    void showPosition();
    Settings& settings() override { return settings_; }
    QWidget* widget() override { return this; }
    // The edge a click at the pointer would draw, if the board takes one now,
    // is shown once the event loop's pass comes.
    void refreshHover();

    void new1_Click();
    void tomenu_Click();
    void quit_Click();
    void whatgame_Click();
    void about_Click();

signals:
    void menuRequested();
    void roundEnded();
    void aboutRequested();
    void helpRequested();
    void quitRequested();
    // The window has closed; its opponent has ended what it holds.
    void closed();
    // The window has become the active one.
    void activated();
    // The position, the turn or the opponent's turn may have changed.
    void positionChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    // Every text of the window in the language in use; the sides' names once the board is loaded.
    void setTexts();
    void showNames();
    // Carries out what a click at (X, Y) does: each warning and edge in turn.
    void drawEdgeAt(double X, double Y);
    // What a click at the pointer, and a key at the shown cursor, would draw
    // now; nothing while no click is taken.
    std::vector<Edge> edgesAtPointer() const;
    // Whose turn it is in Label2 and, on the computer's board, in its
    // pictures: the raised hand while the second side is to move, the
    // walking figure otherwise.
    void showTurnLine();
    // The round's box counts in Label8 and Label7.
    void showCounts();

    Module1& s;
    MessageBox& messages_;
    Settings& settings_;
    const BoardSetup setup_;
    Opponent* opponent_;
    bool handlingClick_ = false;
    bool closing_ = false;
    bool roundEndWaits_ = false;
    bool loaded_ = false;
    std::optional<QPointF> pointer_;  // twips, while over the client area
    BoardView* view_;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Note;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QMenu* game;
    ViewMenu* viewMenu_;
    QMenu* help;
    QAction* new1;
    QAction* sep;
    QAction* tomenu;
    QAction* quit;
    QAction* whatgame;
    QAction* about;
};

}  // namespace tromel
