#include "board/Opponent.h"

#include <QWidget>

#include "board/Seat.h"

namespace tromel {

void Opponent::attach(Seat& seat)
{
    seat_ = &seat;
    setParent(seat.widget());
}

}  // namespace tromel
