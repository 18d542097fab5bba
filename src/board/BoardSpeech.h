#pragma once
// What the board tells assistive technology, in the language in use: an edge
// and whether it is drawn, the two boxes beside it, and the board as a whole
// (whose turn it is or the round's end, the round's boxes, the rounds won and
// the last turn played). Boxes are named as the edges are, row first: the
// vertical edge V4,2 is "the vertical line right of box 4, 2", H4,2 "the
// horizontal line below box 4, 2".

#include <cstdint>
#include <functional>

#include <QCoreApplication>
#include <QString>

#include "board/Edge.h"

namespace tromel {

class Game;

// A side's name as the board shows it, for side 1 or 2.
using SideNames = std::function<QString(uint8_t side)>;

class BoardSpeech {
    Q_DECLARE_TR_FUNCTIONS(BoardSpeech)
public:
    // "Вертикальная линия справа от клетки 4, 2"
    static QString edgePlace(const Edge& e);
    // "Вертикальная линия справа от клетки 4, 2, свободна"
    static QString edgeName(const Game& game, const Edge& e);
    // The boxes beside it: their owners, or how many of their sides are drawn.
    static QString edgeDescription(const Game& game, const Edge& e, const SideNames& names);
    static QString boardName(const Game& game, const SideNames& names);
    static QString boardDescription(const Game& game, const SideNames& names);

private:
    static QString boxState(const Game& game, const Box& b, const SideNames& names);
};

}  // namespace tromel
