#pragma once
// The game menu: the choice of opponent.

#include <QWidget>

class QLabel;
class QPushButton;

namespace tromel {

class App;

class Mode1 : public QWidget {
    Q_OBJECT
public:
    explicit Mode1(App& app);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void choose(uint8_t mode);

    App& app_;
    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
};

}  // namespace tromel
