#include "board/MainT.h"

#include "board/BoardWindow.h"
#include "board/Opponent.h"
#include "board/PlayerNames.h"

namespace tromel {

namespace {
// Moves at the same board, with the same clicks: nothing to add.
class SecondPerson : public Opponent {};
}  // namespace

BoardWindow* newMainT(const BoardParts& parts)
{
    BoardSetup setup;
    setup.name = "MainT";
    setup.caption = QT_TRANSLATE_NOOP("BoardSetup", "Игра вдвоем на одном поле");
    setup.player2 = QT_TRANSLATE_NOOP("BoardSetup", "Игрок 2");
    return new BoardWindow(parts, setup, new SecondPerson);
}

}  // namespace tromel
