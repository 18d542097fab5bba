#pragma once
// The board against the computer: the human is player 1, the computer player 2.
// A human move that passes the turn starts the timer Mozgi; its tick runs the
// computer's whole turn.

#include "board/BoardWindow.h"
#include "computer/Mozgi.h"

class QTimer;

namespace tromel {

class MainC : public BoardWindow {
    Q_OBJECT
public:
    explicit MainC(App& app);

    void Form_Load() override;
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double X, double Y) override;

    void Mozgi_Timer();
    void MozgiTake();
    void MozgiPass();

    QTimer* timer() const { return Mozgi; }

protected:
    QString player2Name() const override;

private:
    void showComputerTurn(bool computer);
    void drawComputerEdge(const Edge& edge);

    QLabel* Image1;
    QLabel* Image2;
    QTimer* Mozgi;
    // A tick that comes while a turn waits in its round-end message starts no second turn.
    bool turnRunning_ = false;
};

}  // namespace tromel
