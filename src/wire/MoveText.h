#pragma once
// The text of moves, as two copies of the program send them and as a saved
// game writes them: "$V" and "$H" with a column and a row character
// (value + 50), the pass "$P", and the text "$T", which runs to the end of
// the bytes that hold it. The grammar is read here alone: the stream reader
// and the saved-game reader both ask what starts at a '$'.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "board/Geometry.h"

namespace tromel::net {

constexpr int kCoordinateOffset = 50;
constexpr std::size_t kMoveBytes = 4;  // the tag, the column, the row
inline const std::string kPass = "$P";

enum class MessageKind { Move, Pass, Text };

struct Message {
    MessageKind kind = MessageKind::Pass;
    Edge edge;         // moves only: always an inner edge
    std::string text;  // "$T" only: the bytes after the tag
};

// The move message of an edge: the tag, then the column, then the row.
std::string encodeMove(const Edge& edge);
// The edge of a whole move message; none for anything else, or for
// coordinates outside the inner edges.
std::optional<Edge> decodeMove(std::string_view message);

enum class TokenKind {
    Message,      // a whole message
    CutShort,     // the bytes end before the message does: its rest is still to come
    NotAMessage,  // no message starts here
    OffBoard,     // a move on no inner edge; a coordinate that is a '$' is none, and the next message starts there
};

struct Token {
    TokenKind kind = TokenKind::NotAMessage;
    std::size_t length = 0;  // the bytes it spans: where the next message may start
    Message message;         // TokenKind::Message only
};

// What starts at the first of the bytes: a message and its length, or why none does.
Token readToken(std::string_view bytes);

}  // namespace tromel::net
