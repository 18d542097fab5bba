#pragma once
// The move messages between two copies of the program: "$V" and "$H" with a
// column and a row character (value + 50), the pass "$P" and the text "$T".

#include <optional>
#include <string>
#include <string_view>

#include "board/Edge.h"

namespace tromel::net {

constexpr int kCoordinateOffset = 50;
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

}  // namespace tromel::net
