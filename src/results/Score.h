#pragma once
// The round results: who won the round, the rounds won so far, the round's
// boxes, and the OK that starts the next round.

#include "platform/OkDialog.h"

class QLabel;
class QPushButton;

#include "board/Game.h"

namespace tromel {

class Score : public OkDialog {
    Q_OBJECT
public:
    // rightName: the second side's name in the play mode, as its source text (board/PlayerNames.h).
    Score(Game& game, const char* rightName);

    void Command1_Click();
    // A button that asks for the review of the round, where the mode has one.
    void offerReview();
    // Under OK, where the mode has hints and take-backs: how many the round
    // took, or that it was played clean.
    void showAids();

signals:
    // OK: the board goes on with the next round.
    void nextRound();
    void reviewRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void setTexts();
    // The columns the dialog shows side by side, each read as one: the side,
    // its verdict and its rounds won.
    void nameSides();

    Game& game_;
    const char* rightName_;
    Verdict verdict_;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* roundBoxes;
    QPushButton* Command1;
    QPushButton* review = nullptr;
    QLabel* aids = nullptr;
};

}  // namespace tromel
