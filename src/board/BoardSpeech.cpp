#include "board/BoardSpeech.h"

#include <QStringList>

#include "board/Game.h"

namespace tromel {

QString BoardSpeech::boxState(const Game& game, const Box& b, const SideNames& names)
{
    const uint8_t owner = game.BoxOwner()[b.row][b.col];
    if (owner != 0)
        //: A box and the side that took it.
        return tr("клетка %1, %2 — %3").arg(b.row).arg(b.col).arg(names(owner));
    int drawn = 0;
    for (const Edge& side : sidesOf(b))
        drawn += gridCell(game.VLine(), game.HLine(), side) == kDrawn ? 1 : 0;
    //: A box nobody has taken yet, and how many of its four sides are drawn.
    return tr("клетка %1, %2, проведено сторон: %3").arg(b.row).arg(b.col).arg(drawn);
}

QString BoardSpeech::edgePlace(const Edge& e)
{
    return (e.kind == EdgeKind::Vertical ? tr("Вертикальная линия справа от клетки %1, %2")
                                         : tr("Горизонтальная линия под клеткой %1, %2"))
        .arg(e.row)
        .arg(e.col);
}

QString BoardSpeech::edgeName(const Game& game, const Edge& e)
{
    //: Of a line (feminine): drawn already, or still free to draw.
    return (game.isDrawn(e) ? tr("%1, проведена") : tr("%1, свободна")).arg(edgePlace(e));
}

QString BoardSpeech::edgeDescription(const Game& game, const Edge& e, const SideNames& names)
{
    const auto [first, second] = boxesBeside(e);
    //: The boxes left and right of a vertical line, or above and below a horizontal one.
    return (e.kind == EdgeKind::Vertical ? tr("Слева: %1; справа: %2") : tr("Сверху: %1; снизу: %2"))
        .arg(boxState(game, first, names), boxState(game, second, names));
}

QString BoardSpeech::boardName(const Game& game, const SideNames& names)
{
    if (game.roundOver())
        return tr("Игровое поле: раунд закончен");
    const uint8_t side = game.CurPlayer();
    //: The board's name for a screen reader, with the side to move.
    return side == 1 || side == 2 ? tr("Игровое поле: ходит %1").arg(names(side)) : tr("Игровое поле");
}

QString BoardSpeech::boardDescription(const Game& game, const SideNames& names)
{
    const QString first = names(1), second = names(2);
    //: The round's boxes (points) of each side, as in the frame " Точки: ".
    QString text = tr("Точки: %1 — %2, %3 — %4.").arg(first).arg(game.BoxCount1()).arg(second).arg(game.BoxCount2());
    //: The rounds won by each side, as in the frame " Счет: ".
    text += QLatin1Char(' ') + tr("Счет: %1 — %2, %3 — %4.").arg(first).arg(game.Wins1()).arg(second).arg(game.Wins2());
    const std::vector<Move>& moves = game.round().moves;
    if (!moves.empty()) {
        const uint8_t mover = moves.back().side;
        QStringList edges;
        for (const Edge& e : game.lastTurn(mover))
            edges << edgePlace(e);
        //: The side that played the last turn, and the lines it drew.
        text += QLatin1Char(' ') + tr("Последний ход (%1): %2.").arg(names(mover), edges.join(QLatin1String("; ")));
    }
    return text;
}

}  // namespace tromel
