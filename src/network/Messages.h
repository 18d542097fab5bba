#pragma once
// The move messages between two copies of the program: "$V" and "$H" with a
// column and a row character (value + 50), the pass "$P" and the text "$T".

#include <string>

#include "board/Geometry.h"
#include "board/Module1.h"

namespace tromel::net {

constexpr int kCoordinateOffset = 50;
inline const std::string kPass = "$P";

enum class MessageKind { Move, Pass, Text };

struct Message {
    MessageKind kind = MessageKind::Pass;
    EdgeKind edge = EdgeKind::Vertical;  // moves only
    int column = 0;                      // moves only
    int row = 0;                         // moves only
    std::string text;                    // "$T" only: the bytes after the tag
    bool operator==(const Message& o) const
    {
        return kind == o.kind && edge == o.edge && column == o.column && row == o.row && text == o.text;
    }
};

// Whether (column, row) names an inner edge of that kind.
bool moveInRange(EdgeKind kind, int column, int row);

std::string encodeMove(EdgeKind kind, int column, int row);
// The move message of an edge item: Line1(k) for vertical, Line2(k) for horizontal.
std::string encodeEdge(EdgeKind kind, int k);

// Marks a received move drawn in its grid. A move outside the board touches
// nothing and returns false.
bool recordRemoteEdge(Module1& s, EdgeKind kind, int column, int row);

}  // namespace tromel::net
