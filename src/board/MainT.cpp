#include "board/MainT.h"

namespace tromel {

MainT::MainT(App& app) : BoardWindow(app, Mode::TwoPlayers, QStringLiteral("Игра вдвоем на одном поле"))
{
    setObjectName(QStringLiteral("MainT"));
}

QString MainT::player2Name() const { return QStringLiteral("Игрок 2"); }

}  // namespace tromel
