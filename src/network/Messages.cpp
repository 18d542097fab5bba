#include "network/Messages.h"

namespace tromel::net {

bool moveInRange(EdgeKind kind, int column, int row)
{
    if (kind == EdgeKind::Vertical)
        return column >= 1 && column <= 11 && row >= 1 && row <= 11;
    return column >= 1 && column <= 12 && row >= 1 && row <= 10;
}

std::string encodeMove(EdgeKind kind, int column, int row)
{
    return {'$', kind == EdgeKind::Vertical ? 'V' : 'H', static_cast<char>(column + kCoordinateOffset),
            static_cast<char>(row + kCoordinateOffset)};
}

std::string encodeEdge(EdgeKind kind, int k)
{
    const Cell rc = edgeCell(kind, k);
    return encodeMove(kind, rc.col, rc.row);
}

bool recordRemoteEdge(Module1& s, EdgeKind kind, int column, int row)
{
    if (!moveInRange(kind, column, row))
        return false;
    if (kind == EdgeKind::Vertical)
        s.VLine[row][column] = kDrawn;
    else
        s.HLine[row][column] = kDrawn;
    return true;
}

}  // namespace tromel::net
