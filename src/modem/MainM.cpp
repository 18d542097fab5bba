#include "modem/MainM.h"

#include <QString>

#include "remote/RemoteBoard.h"

namespace tromel {

BoardWindow* newMainM(const BoardParts& parts, Link* link)
{
    return newRemoteBoard(parts, "MainM", QStringLiteral("Игра вдвоем по модему"), QStringLiteral("Модем"), link);
}

}  // namespace tromel
