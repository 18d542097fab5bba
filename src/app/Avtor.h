#pragma once
// The about box: a picture, three credit lines and OK, in a dialog frame of
// its own, since it has no title bar for the window manager to frame.

#include "platform/OkDialog.h"

class QLabel;
class QPushButton;

namespace tromel {

class Avtor : public OkDialog {
    Q_OBJECT
public:
    Avtor();

    void Command1_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Escape, as OK.
    void reject() override;

signals:
    // OK: the board goes on.
    void dismissed();

private:
    void setTexts();

    QLabel* Image2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;
};

}  // namespace tromel
