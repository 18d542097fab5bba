#pragma once
// Two people taking turns at one board.

#include "board/BoardWindow.h"

namespace tromel {

class MainT : public BoardWindow {
    Q_OBJECT
public:
    explicit MainT(App& app);

protected:
    QString player2Name() const override;
};

}  // namespace tromel
