#pragma once
// The about box: a picture, three credit lines and OK.

#include "platform/OkDialog.h"

class QLabel;
class QPushButton;

namespace tromel {

class App;

class Avtor : public OkDialog {
    Q_OBJECT
public:
    explicit Avtor(App& app);

    void Command1_Click();

private:
    App& app_;
    QLabel* Image2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;
};

}  // namespace tromel
