#include "remote/MainI.h"

#include <QString>

#include "remote/RemoteBoard.h"

namespace tromel {

BoardWindow* newMainI(const BoardParts& parts, Link* link)
{
    return newRemoteBoard(parts, "MainI", QStringLiteral("Игра вдвоем по сети"), QStringLiteral("Сеть"), link);
}

}  // namespace tromel
