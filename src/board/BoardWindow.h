#pragma once
// The board window of every play mode: layout, move input, box claiming,
// round end, menus and closing. What differs between the modes is the
// set-up below and the opponent; the windows MainT, MainC, MainI and MainM
// are this window with their own.

#include <functional>
#include <optional>

#include <QMainWindow>
#include <QPointF>
#include <QString>

#include "board/Module1.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;

namespace tromel {

class BoardView;
class MessageBox;
class Opponent;
class Settings;

// What sets one play mode's board apart, besides its opponent.
struct BoardSetup {
    Mode mode = Mode::TwoPlayers;
    const char* name = "";      // the window's name: "MainT", "MainC", "MainI", "MainM"
    QString caption;
    QString player2;            // the second side's name in the frames and after "Сейчас ходит:"
    int frame2Top = 2640;       // twips
    bool turnPictures = false;  // the raised hand and the walking figure of the computer's board
    bool newGame = true;        // whether "Новая" can be chosen
};

class BoardWindow : public QMainWindow {
    Q_OBJECT
public:
    // The board takes the opponent over.
    BoardWindow(Module1& state, MessageBox& messages, Settings& settings, const BoardSetup& setup,
                Opponent* opponent);

    Mode mode() const { return setup_.mode; }
    const QString& player2Name() const { return setup_.player2; }
    Module1& state() { return s; }
    MessageBox& messages() { return messages_; }
    Settings& settings() { return settings_; }
    BoardView* view() const { return view_; }
    Opponent* opponent() const { return opponent_; }

    void Form_Load();
    void Form_Activate();
    // A mouse button went down at (X, Y) in twips of the client area.
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double X, double Y);
    // Runs work once no message box is open and the board still stands: now,
    // or after the last box is dismissed. What ends a round or a game never
    // runs inside a box, whose nested loop would return into a changed board;
    // work still waiting when the board closes is dropped.
    void afterBoxes(std::function<void()> work);
    // Shown, and neither closing nor closed.
    bool standing() const { return !closing_ && isVisible(); }

    // Draws an edge for a side, whoever moves: the game records it and claims
    // what it completes, and the board shows it.
    Play play(uint8_t side, const Edge& edge);
    // Shows what the edge claimed: the markers and the box counts.
    void Marker(const Play& play);
    // A finished round: "Раунд закончен!", the board disabled, the results;
    // once no box is open, since the board's disabling would disable the box.
    void GameOver();
    void ResetBoard(ResetVariant variant);
    // Gives the turn to a side, as a link's message or the computer's end of turn says.
    void giveTurn(uint8_t side);
    // Shows whose turn it is in Label2.
    void showTurn();
    // The computer's board: the raised hand while the second side is to move,
    // the walking figure otherwise.
    void showTurnPictures(bool secondSide);
    // Back to the game menu, and the window closes; after the end of a link.
    void leaveToMenu();
    // A submenu of "Игра" for what an opponent lets the player choose, above
    // "Показывать последний ход".
    QMenu* addGameSubmenu(const QString& title, const char* name);
    // Shows the edge a click at the pointer would draw, if the board takes one now.
    void refreshHover();

    void new1_Click();
    void tomenu_Click();
    void quit_Click();
    void whatgame_Click();
    void about_Click();
    void showLastTurn_Click(bool on);

signals:
    void menuRequested();
    void roundEnded();
    void aboutRequested();
    void helpRequested();
    void quitRequested();
    // The window has closed; its opponent has ended what it holds.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    // Hit-tests the click and draws the edge it reaches: the vertical edges
    // first, the horizontal ones only if no vertical edge was drawn.
    void drawEdgeAt(double X, double Y);
    // One edge in reach of a click: drawn if free, refused with the warning if not.
    bool drawHitEdge(const Edge& edge);
    // The free edges a click at (X, Y) would draw; none where it would only warn.
    std::vector<Edge> edgesDrawnAt(double X, double Y) const;

    Module1& s;
    MessageBox& messages_;
    Settings& settings_;
    const BoardSetup setup_;
    Opponent* opponent_;
    bool handlingClick_ = false;
    bool closing_ = false;
    bool roundEndWaits_ = false;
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
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QMenu* game;
    QMenu* help;
    QAction* new1;
    QAction* tomenu;
    QAction* quit;
    QAction* whatgame;
    QAction* about;
    QAction* showLastTurn;
};

}  // namespace tromel
