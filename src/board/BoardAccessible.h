#pragma once
// The board as assistive technology sees it, through Qt's accessibility
// (AT-SPI over D-Bus on Linux, UI Automation on Windows): a canvas named for
// whose turn it is or the round's end, described by the round's boxes, the
// rounds won and the last turn played (board/BoardSpeech). After the board's
// own frames, labels and pictures it has a child for every inner edge, in
// innerEdges() order: a button named for its place and state, described by
// the boxes beside it, whose press draws it as Space at the cursor does. The
// edge under the keyboard's cursor is the focused child while the board has
// the focus.

#include <optional>

#include <QString>

#include "board/Edge.h"

namespace tromel {

class BoardView;

// Every BoardView gets the board's interface; asked once, before the first is made.
void installBoardAccessibility();

// What a board last told, so that each pass of the event loop tells only
// what changed: the cursor's edge as the focus when it moves or the board
// takes the focus, a change of the board's name (the turn passing, the
// round's end) or description (a box taken, a turn played), and a change of
// the focused edge's name (drawn) or description (a box beside it taken).
class BoardAnnouncer {
public:
    explicit BoardAnnouncer(BoardView* view) : view_(view) {}
    void announceChanges();

private:
    BoardView* view_;
    QString name_;
    QString description_;
    std::optional<Edge> focused_;
    QString edgeName_;
    QString edgeDescription_;
};

}  // namespace tromel
