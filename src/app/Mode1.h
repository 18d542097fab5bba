#pragma once
// The game menu: the choice of opponent.

#include <QWidget>

#include "board/Module1.h"

class QLabel;
class QPushButton;

namespace tromel {

class Mode1 : public QWidget {
    Q_OBJECT
public:
    Mode1();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

signals:
    // A button's mode is chosen.
    void chosen(tromel::Mode mode);
    // The close box: the program ends.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setTexts();

    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
};

}  // namespace tromel
