#include "board/Opponent.h"

#include <QWidget>

#include "board/Game.h"
#include "board/Seat.h"

namespace tromel {

void Opponent::attach(Seat& seat)
{
    seat_ = &seat;
    setParent(seat.widget());
}

LoadTurn Opponent::loadTurn() const { return LoadTurn::ToPlayer1; }

}  // namespace tromel
