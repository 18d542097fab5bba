#pragma once
// The about box: a picture, three credit lines and OK.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tromel {

class App;

class Avtor : public QDialog {
    Q_OBJECT
public:
    explicit Avtor(App& app);

    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    App& app_;
    bool closing_ = false;
    QLabel* Image2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;
};

}  // namespace tromel
