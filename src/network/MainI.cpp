#include "network/MainI.h"

#include <QString>

#include "network/RemoteBoard.h"

namespace tromel {

BoardWindow* newMainI(const BoardParts& parts, Link* link)
{
    return newRemoteBoard(parts, "MainI", QStringLiteral("Игра вдвоем по сети"), QStringLiteral("Сеть"), link);
}

}  // namespace tromel
