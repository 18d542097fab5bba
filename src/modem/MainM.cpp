#include "modem/MainM.h"

#include <QCoreApplication>

#include "remote/RemoteBoard.h"

namespace tromel {

BoardWindow* newMainM(const BoardParts& parts, Link* link)
{
    return newRemoteBoard(parts, "MainM", QT_TRANSLATE_NOOP("BoardSetup", "Игра вдвоем по модему"),
                          //: The other side over the modem line, as a side's name.
                          QT_TRANSLATE_NOOP("BoardSetup", "Модем"), link);
}

}  // namespace tromel
