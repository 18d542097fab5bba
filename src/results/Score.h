#pragma once
// The round results: who won the round, the rounds won so far, and the OK
// that starts the next round.

#include "platform/OkDialog.h"

class QLabel;
class QPushButton;

namespace tromel {

class App;

class Score : public OkDialog {
    Q_OBJECT
public:
    explicit Score(App& app);

    void Command1_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();

    App& app_;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* Command1;
};

}  // namespace tromel
