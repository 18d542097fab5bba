/*
 * Turns an edge into its four-byte move message, and reads back only well-formed messages for
 * inner edges.
 */
#include "wire/Messages.h"

namespace tromel::net {

namespace {
char character(int value) { return static_cast<char>(value + kCoordinateOffset); }
// Unsigned first: where char is signed, bytes from 128 up would read as negative.
int coordinate(char c) { return static_cast<unsigned char>(c) - kCoordinateOffset; }
}  // namespace

std::string encodeMove(const Edge& edge)
{
    return {'$', edge.kind == EdgeKind::Vertical ? 'V' : 'H', character(edge.col), character(edge.row)};
}

std::optional<Edge> decodeMove(std::string_view message)
{
    if (message.size() != 4 || message[0] != '$' || (message[1] != 'V' && message[1] != 'H'))
        return std::nullopt;
    // The row comes last in the message: "$V47" reads as column 2, row 5.
    const Edge edge{message[1] == 'V' ? EdgeKind::Vertical : EdgeKind::Horizontal, coordinate(message[3]),
                    coordinate(message[2])};
    if (!isInnerEdge(edge))
        return std::nullopt;
    return edge;
}

}  // namespace tromel::net
