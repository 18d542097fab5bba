#pragma once
// The client area of a board window: the border, the edge items Line1 and
// Line2 and the box markers Shape1, painted from the game. It keeps no state
// of the position of its own: what it shows is read from the game at each
// paint. Three aids lie over the picture: a halo on the last turn played,
// the edge a click at the pointer would draw, and the hint's dashes. It is
// painted in one of two sets of colours (board/BoardLook.h).
//
// A change is only noted where it is reported; once a pass of the event loop
// the view compares what it last painted of the aids with what the game and
// the pointer say now, and repaints the noted places and those that differ.
// The pixels of every item are computed once for the screen's scale and the
// board's.
//
// The board is drawn at the largest of its scales that fits the client area,
// centred in it; the frames, labels and pictures on it are placed and sized
// with it.
//
// Where the window lets it take the focus, the keyboard plays on it: the
// arrows, Home, End, Page Up and Page Down move an edge cursor over the
// lattice (board/EdgeCursor), and Space or Enter asks for the cursor's edge.
// The cursor shows, a dotted frame around its edge, while the focus has come
// from the keyboard (Tab) or a key has been pressed on the board since the
// last click; the first key after a click only shows it. Assistive
// technology sees the board through board/BoardAccessible.

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QRect>
#include <QWidget>

#include "board/BoardAccessible.h"
#include "board/BoardSpeech.h"
#include "board/Edge.h"
#include "board/EdgeCursor.h"
#include "platform/NextPass.h"
#include "platform/ScaledChildren.h"

class QPainter;

namespace tromel {

class Game;

class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(QWidget* parent, const Game& game);

    const Game& game() const { return game_; }

    // The scales the board is drawn at, in percent.
    static const std::vector<int>& scales();
    // The client area the board fills at a scale.
    QSize sizeAt(int percent) const;
    // The scale the board is drawn at now, and the one the window would be
    // sized for on its own.
    int scale() const { return scale_; }
    void setPreferredScale(int percent);
    QSize sizeHint() const override;
    // Between twips of the board and pixels of the client area, at the scale in force.
    QPointF toPixels(double x, double y) const;
    QPointF toTwips(QPointF pixels) const;

    // What an item shows: as painted, or as the pass will paint it.
    QColor line1Colour(int k) const;
    QColor edgeColour(const Edge& e) const;
    bool shape1Visible(int k) const;
    QColor shape1Colour(int k) const;
    // The edges under the halo.
    const std::vector<Edge>& halo() const;
    // The edge under the hint's mark, if any.
    std::optional<Edge> hint() const;

    // The last turn of the side that is not to move gets the halo; off, none does.
    void setShowLastTurn(bool on);
    // A light dot at every corner of the lattice inside the border, over the edges.
    void setShowDots(bool on);
    // The contrast set of colours, and owners by shape as well; off, the described set.
    void setContrast(bool on);
    bool contrast() const { return contrast_; }
    // Where the pointer's edge comes from: the edges a click at the pointer,
    // or a key at the shown cursor, would draw now, shown in light blue; none
    // where no click is taken.
    void setHoverRule(std::function<std::vector<Edge>()> edgesAtPointer);
    // The sides' names, for what the board tells assistive technology.
    void setSideNames(SideNames names);
    const SideNames& sideNames() const { return sideNames_; }

    // The keyboard's cursor: the edge it stands on, and whether it shows.
    const Edge& edgeCursor() const { return cursor_; }
    bool edgeCursorShown() const { return cursorShown_ && hasFocus(); }
    // The cursor to an edge, as a press of assistive technology puts it
    // there, and the edge asked for.
    void chooseEdge(const Edge& e);
    // The focus to the board, with the cursor shown on an edge.
    void focusEdge(const Edge& e);
    // The pixels around an edge that its halo may cover.
    QRect edgeArea(const Edge& e) const;
    // Where the hint comes from: the edge a hint advised while it still
    // stands, marked with dashes; none once the player has moved.
    void setHintRule(std::function<std::optional<Edge>()> hint);

    // What changed in the game, to be painted again.
    void edgeChanged(const Edge& e);
    void boxChanged(const Box& b);
    void allChanged();
    // Whose turn it is, or the turn's edges, may have changed: the halo follows.
    void turnChanged();
    // The pointer, or what a click there would draw, may have changed.
    void hoverChanged();
    // A hint has come, or may no longer stand.
    void hintChanged();

signals:
    // A mouse button went down at a place in twips.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    // The pointer is over the client area at a place in twips, or has left it.
    void pointerAt(double x, double y);
    void pointerLeft();
    // The board is drawn at another scale.
    void scaleShown(int percent);
    // Space or Enter at the cursor, or a press of assistive technology, asks
    // for an edge to be drawn.
    void edgeChosen(const Edge& e);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab on the only control of its window keeps the focus here: it shows the cursor.
    bool focusNextPrevChild(bool next) override;

private:
    // The pixels of every item at one scale. The edges and their halos are
    // straight across or down, so each is painted as the rectangle its
    // flat-capped pen would cover, and the border as the rectangles of its
    // square-capped one: lines that meet at a corner then meet on the same
    // pixel at every scale.
    static constexpr int kDots = (kCols - 1) * (kRows - 1);  // the lattice's corners inside the border
    struct Pixels {
        double twipsPerPixelX = 0;
        double twipsPerPixelY = 0;
        int scale = 0;
        QPoint origin;
        std::array<QRectF, kEdges> edges;
        std::array<QRectF, kEdges> halos;
        std::array<QRect, kEdges> edgeAreas;  // the pixels the halo may cover
        std::array<QRectF, kBoxes> markers;
        std::array<QRect, kBoxes> markerAreas;
        std::array<QRectF, 4> border;
        std::array<QRect, 4> borderAreas;
        std::array<QRectF, kDots> dots;
        std::array<QRect, kDots> dotAreas;
    };
    const Pixels& pixels() const;

    // The second press of a double click is no new move: the platform reports
    // it as a double click, not as a button going down.
    bool secondPressOfDoubleClick(const QMouseEvent* event);
    // The largest scale that fits the client area, and the board centred in it.
    void fitScale();

    // Once a pass: the aids brought up to date, and what changed painted.
    void pass();
    // What the game and the pointer say of the aids now, with the places
    // where that differs from what was painted marked.
    void syncAids() const;
    void replace(std::vector<Edge>& shown, const std::vector<Edge>& now) const;
    // The cursor moved or shown, or hidden; its places painted again at the pass.
    void moveEdgeCursor(const Edge& e);
    void showEdgeCursor(bool shown);
    void edgeCursorChanged();
    // The frame around the cursor's edge, inside the pixels its halo may cover.
    void paintEdgeCursor(QPainter& p, const Pixels& px) const;

    // Parts of a paint, within the region painted.
    void paintHint(QPainter& p, const QRegion& region);
    void paintDots(QPainter& p, const QRegion& region);
    void paintOwners(QPainter& p, const QRegion& region);

    const Game& game_;
    mutable Pixels pixels_;
    ScaledChildren children_;
    const QSize size100_;
    int preferredScale_ = 100;
    int scale_ = 100;
    QPoint origin_;
    bool showDots_ = false;
    bool contrast_ = false;
    std::function<std::vector<Edge>()> edgesAtPointer_;
    std::function<std::optional<Edge>()> hintRule_;
    SideNames sideNames_;
    Edge cursor_ = kCursorStart;
    bool cursorShown_ = false;
    BoardAnnouncer announcer_;
    bool showLastTurn_ = true;
    // What the aids show: the draw state, derived from the game and the
    // pointer, never a second truth; brought up to date when read.
    mutable std::vector<Edge> halo_;
    mutable std::vector<Edge> hover_;
    mutable std::vector<Edge> hint_;
    mutable bool aidsStale_ = false;
    // What waits for the pass.
    NextPass later_;
    bool allDirty_ = false;
    mutable std::bitset<kEdges> dirtyEdges_;
    std::bitset<kBoxes> dirtyBoxes_;

    Qt::MouseButton lastButton_ = Qt::NoButton;
    quint64 lastPressTime_ = 0;
    QPointF lastPressPlace_;
};

}  // namespace tromel
