#pragma once
// The game's own help: the rules and the play modes, in Russian.

#include <QWidget>

namespace tromel {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();
};

}  // namespace tromel
