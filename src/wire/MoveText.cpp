/*
 * Reads and writes the text of moves. readToken tells from the first two bytes what starts there
 * and how far to step, leaving moves to moveAt and decodeMove. Nothing is kept between calls, so
 * after a cut-short answer the caller must return with the same start and more bytes.
 */
#include "wire/MoveText.h"

namespace tromel::net {

namespace {
char character(int value) { return static_cast<char>(value + kCoordinateOffset); }
int coordinate(char c) { return static_cast<unsigned char>(c) - kCoordinateOffset; }

Token moveAt(std::string_view bytes)
{
    // No coordinate is a '$': a move cut short gives way to the message after it.
    for (std::size_t at = 2; at < kMoveBytes; ++at) {
        // Tested before the byte is read: "$V4" ends here with at at 3.
        if (at == bytes.size())
            return {TokenKind::CutShort, at, {}};
        // In "$V4$P" the length is 3, so the pass is read next.
        if (bytes[at] == '$')
            return {TokenKind::OffBoard, at, {}};
    }
    const std::optional<Edge> edge = decodeMove(bytes.substr(0, kMoveBytes));
    // Neither coordinate is a '$', so all four bytes can be skipped without losing a message.
    if (!edge)
        return {TokenKind::OffBoard, kMoveBytes, {}};
    return {TokenKind::Message, kMoveBytes, {MessageKind::Move, *edge, {}}};
}
}  // namespace

std::string encodeMove(const Edge& edge)
{
    return {'$', edge.kind == EdgeKind::Vertical ? 'V' : 'H', character(edge.col), character(edge.row)};
}

std::optional<Edge> decodeMove(std::string_view message)
{
    if (message.size() != kMoveBytes || message[0] != '$' || (message[1] != 'V' && message[1] != 'H'))
        return std::nullopt;
    const Edge edge{message[1] == 'V' ? EdgeKind::Vertical : EdgeKind::Horizontal, coordinate(message[3]),
                    coordinate(message[2])};
    if (!isInnerEdge(edge))
        return std::nullopt;
    return edge;
}

Token readToken(std::string_view bytes)
{
    if (bytes.empty())
        return {TokenKind::CutShort, 0, {}};
    if (bytes[0] != '$')
        return {TokenKind::NotAMessage, 1, {}};
    if (bytes.size() == 1)
        return {TokenKind::CutShort, 1, {}};
    switch (bytes[1]) {
    case 'P':
        return {TokenKind::Message, 2, {MessageKind::Pass, {}, {}}};
    case 'T':
        // A '$' inside the text belongs to it and starts no message.
        return {TokenKind::Message, bytes.size(), {MessageKind::Text, {}, std::string(bytes.substr(2))}};
    case 'V':
    case 'H':
        return moveAt(bytes);
    default:
        // Only the '$' is passed over, so "$$P" still yields the pass.
        return {TokenKind::NotAMessage, 1, {}};
    }
}

}  // namespace tromel::net
