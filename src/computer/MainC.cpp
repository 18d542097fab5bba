#include "computer/MainC.h"

#include "board/BoardWindow.h"
#include "board/PlayerNames.h"
#include "computer/ComputerOpponent.h"
#include "computer/LevelShown.h"

namespace tromel {

BoardWindow* newMainC(const BoardParts& parts, Random& random)
{
    BoardSetup setup;
    setup.name = "MainC";
    setup.caption = QT_TRANSLATE_NOOP("BoardSetup", "Игра против компьютера");
    //: The computer as a side, short for "компьютер": in the score frames, after "Сейчас ходит:" and in the results.
    setup.player2 = QT_TRANSLATE_NOOP("BoardSetup", "Комп");
    setup.frame2Top = 2520;
    setup.turnPictures = true;
    auto* board = new BoardWindow(parts, setup, new ComputerOpponent(parts.state, random));
    showLevelOn(*board);
    return board;
}

}  // namespace tromel
