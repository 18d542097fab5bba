#include "remote/MainI.h"

#include <QCoreApplication>

#include "remote/RemoteBoard.h"

namespace tromel {

BoardWindow* newMainI(const BoardParts& parts, Link* link)
{
    return newRemoteBoard(parts, "MainI", QT_TRANSLATE_NOOP("BoardSetup", "Игра вдвоем по сети"),
                          //: The other side over the network, as a side's name.
                          QT_TRANSLATE_NOOP("BoardSetup", "Сеть"), link);
}

}  // namespace tromel
