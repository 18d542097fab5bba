#pragma once
// The board window common to every play mode: layout, move input, box
// claiming, round end, menus and closing. A mode's window derives from it and
// changes only what differs in that mode.

#include <QMainWindow>

#include "board/Module1.h"
#include "board/Rules.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;

namespace tromel {

class App;
class BoardView;

class BoardWindow : public QMainWindow {
    Q_OBJECT
public:
    BoardWindow(App& app, Mode mode, const QString& caption);

    Mode mode() const { return mode_; }
    BoardView* view() const { return view_; }

    virtual void Form_Load();
    void Form_Activate();
    // A mouse button went down at (X, Y) in twips of the client area.
    virtual void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double X, double Y);

    void Marker();
    void GameOver();
    virtual void ResetBoard(ResetVariant variant);

    void new1_Click();
    void tomenu_Click();
    void quit_Click();
    void whatgame_Click();
    void about_Click();

protected:
    // The name of the second side: in the frames and after "Сейчас ходит:".
    virtual QString player2Name() const = 0;
    // Whether the load gives player 1 the turn; a remote board's link has set it.
    virtual bool setsTurnOnLoad() const { return true; }
    // Runs when a click's edge has been recorded as drawn, before the turn passes.
    virtual void edgeRecorded(EdgeKind, int) {}

    // Hit-tests the click and draws the edge it reaches: the vertical edges
    // first, the horizontal ones only if no vertical edge was drawn.
    void drawEdgeAt(double X, double Y);
    // Shows whose turn it is in Label2.
    void showTurn();

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

    App& app_;
    Module1& s;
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
    QMenu* game;
    QMenu* help;
    QAction* new1;
    QAction* tomenu;
    QAction* quit;
    QAction* whatgame;
    QAction* about;

private:
    void build();
    // One edge item in reach of a click: drawn if free, refused with the warning if not.
    bool drawHitEdge(EdgeKind kind, int k);
    const Mode mode_;
};

}  // namespace tromel
