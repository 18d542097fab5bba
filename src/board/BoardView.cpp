#include "board/BoardView.h"

#include <algorithm>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>

#include "board/Game.h"
#include "platform/Look.h"
#include "platform/Twips.h"

namespace tromel {

namespace {
constexpr int kEdgeWidth = 2;    // pixels
constexpr int kBorderWidth = 6;  // pixels
constexpr int kHaloReach = 2;    // pixels on either side of an edge
const QColor kHalo{255, 255, 0, 128};

std::bitset<kEdges> edgeSet(const std::vector<Edge>& edges)
{
    std::bitset<kEdges> set;
    for (const Edge& e : edges)
        set.set(innerEdgeIndex(e));
    return set;
}

QColor ownerColour(uint8_t owner) { return owner == 1 ? look::kRed : look::kMagenta; }
}  // namespace

BoardView::BoardView(QWidget* parent, const Game& game)
    : QWidget(parent), game_(game), later_(this, [this] { pass(); })
{
    setObjectName(QStringLiteral("client"));
    look::paintBlack(this);
    look::placeTwips(this, 0, 0, 6330, 5055);
    // The pointer's edge follows the pointer without a button held.
    setMouseTracking(true);
}

QColor BoardView::edgeColour(const Edge& e) const
{
    if (game_.isDrawn(e))
        return look::kGreen;
    syncAids();
    return std::find(hover_.begin(), hover_.end(), e) != hover_.end() ? look::kLightBlue : look::kNavy;
}

const std::vector<Edge>& BoardView::halo() const
{
    syncAids();
    return halo_;
}

QColor BoardView::line1Colour(int k) const
{
    return isLine1Index(k) ? edgeColour(itemEdge(EdgeKind::Vertical, k)) : QColor();
}

bool BoardView::shape1Visible(int k) const
{
    const Box b = shape1Box(k);
    return k >= 0 && k < kBoxes && game_.BoxOwner()[b.row][b.col] != 0;
}

QColor BoardView::shape1Colour(int k) const
{
    if (!shape1Visible(k))
        return {};
    const Box b = shape1Box(k);
    return ownerColour(game_.BoxOwner()[b.row][b.col]);
}

const BoardView::Pixels& BoardView::pixels()
{
    // Asked once a pass: a window that moves to a screen of another scale is painted at that scale.
    const double sx = Twips::perPixelX(), sy = Twips::perPixelY();
    if (sx == pixels_.twipsPerPixelX && sy == pixels_.twipsPerPixelY)
        return pixels_;
    pixels_.twipsPerPixelX = sx;
    pixels_.twipsPerPixelY = sy;
    const auto at = [sx, sy](double x, double y) { return QPointF(x / sx, y / sy); };
    // What a pen of this width covers along a segment: half the width to
    // either side, and beyond its ends as far as its cap reaches.
    const auto band = [&at](const Segment& s, double width, double beyond) {
        const double across = width / 2;
        const double dx = s.x1 == s.x2 ? across : beyond, dy = s.x1 == s.x2 ? beyond : across;
        return QRectF(at(s.x1, s.y1) - QPointF(dx, dy), at(s.x2, s.y2) + QPointF(dx, dy));
    };
    for (int i = 0; i < kEdges; ++i) {
        const Segment s = segment(innerEdges()[i]);
        pixels_.edges[i] = band(s, kEdgeWidth, 0);
        pixels_.halos[i] = band(s, kEdgeWidth + 2 * kHaloReach, 0);
        pixels_.edgeAreas[i] = pixels_.halos[i].toAlignedRect();
    }
    for (int k = 0; k < kBoxes; ++k) {
        const Rect r = shape1Rect(shape1Box(k));
        pixels_.markers[k] = QRectF(at(r.left, r.top), at(r.left + r.width, r.top + r.height));
        pixels_.markerAreas[k] = pixels_.markers[k].toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    const Segment border[] = {kLine4, kLine3, kLine5, kLine6};
    for (std::size_t i = 0; i < pixels_.border.size(); ++i) {
        const Segment& s = border[i];
        pixels_.border[i] = QLineF(at(s.x1, s.y1), at(s.x2, s.y2));
        // Square caps reach as far beyond the ends as to either side.
        pixels_.borderAreas[i] = band(s, kBorderWidth, kBorderWidth / 2.0).toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    return pixels_;
}

void BoardView::edgeChanged(const Edge& e)
{
    if (!isInnerEdge(e))
        return;
    dirtyEdges_.set(innerEdgeIndex(e));
    later_.ask();
}

void BoardView::boxChanged(const Box& b)
{
    if (!isBox(b))
        return;
    dirtyBoxes_.set(shape1Index(b));
    later_.ask();
}

void BoardView::allChanged()
{
    allDirty_ = true;
    later_.ask();
}

void BoardView::turnChanged()
{
    aidsStale_ = true;
    later_.ask();
}

void BoardView::hoverChanged()
{
    aidsStale_ = true;
    later_.ask();
}

void BoardView::setShowLastTurn(bool on)
{
    showLastTurn_ = on;
    turnChanged();
}

void BoardView::setHoverRule(std::function<std::vector<Edge>()> edgesAtPointer)
{
    edgesAtPointer_ = std::move(edgesAtPointer);
    hoverChanged();
}

void BoardView::pass()
{
    syncAids();
    QRegion dirty;
    if (allDirty_) {
        dirty = rect();
    } else {
        const Pixels& px = pixels();
        for (int i = 0; i < kEdges; ++i)
            if (dirtyEdges_.test(i))
                dirty += px.edgeAreas[i];
        for (int k = 0; k < kBoxes; ++k)
            if (dirtyBoxes_.test(k))
                dirty += px.markerAreas[k];
    }
    allDirty_ = false;
    dirtyEdges_.reset();
    dirtyBoxes_.reset();
    // Painted now, in this pass, with whatever else of the window waits.
    repaint(dirty);
}

void BoardView::syncAids() const
{
    if (!aidsStale_)
        return;
    aidsStale_ = false;
    static const std::vector<Edge> none;
    replace(halo_, showLastTurn_ ? game_.lastTurn(otherPlayer(game_.CurPlayer())) : none);
    replace(hover_, edgesAtPointer_ ? edgesAtPointer_() : none);
}

void BoardView::replace(std::vector<Edge>& shown, const std::vector<Edge>& now) const
{
    if (shown == now)
        return;
    dirtyEdges_ |= edgeSet(shown) ^ edgeSet(now);
    shown = now;
}

void BoardView::paintEvent(QPaintEvent* event)
{
    // A paint before the pass (a grab, an expose) shows the aids as they are
    // now; the pass still repaints where they changed.
    syncAids();
    const Pixels& px = pixels();
    const QRegion& region = event->region();
    QPainter p(this);
    // Under the edges, so that each stays green on its centre line.
    for (const Edge& e : halo_)
        if (region.intersects(px.edgeAreas[innerEdgeIndex(e)]))
            p.fillRect(px.halos[innerEdgeIndex(e)], kHalo);
    for (int i = 0; i < kEdges; ++i)
        if (region.intersects(px.edgeAreas[i]))
            p.fillRect(px.edges[i], edgeColour(innerEdges()[i]));
    p.setPen(QPen(look::kGreen, kBorderWidth, Qt::SolidLine, Qt::SquareCap));
    for (std::size_t i = 0; i < px.border.size(); ++i)
        if (region.intersects(px.borderAreas[i]))
            p.drawLine(px.border[i]);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < kBoxes; ++k) {
        const Box b = shape1Box(k);
        const uint8_t owner = game_.BoxOwner()[b.row][b.col];
        if (owner == 0 || !region.intersects(px.markerAreas[k]))
            continue;
        p.setBrush(ownerColour(owner));
        p.drawEllipse(px.markers[k]);
    }
}

bool BoardView::secondPressOfDoubleClick(const QMouseEvent* event)
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    const bool second = lastButton_ == event->button() &&
                        event->timestamp() - lastPressTime_ < quint64(hints->mouseDoubleClickInterval()) &&
                        (event->position() - lastPressPlace_).manhattanLength() <= hints->mouseDoubleClickDistance();
    // A third press starts afresh, as the platform counts it.
    lastButton_ = second ? Qt::NoButton : event->button();
    lastPressTime_ = event->timestamp();
    lastPressPlace_ = event->position();
    return second;
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    if (secondPressOfDoubleClick(event))
        return;
    const QPointF t = Twips::toTwips(event->position());
    emit mouseDown(event->button(), event->modifiers(), t.x(), t.y());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent*)
{
    // Already passed over as the second press.
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF t = Twips::toTwips(event->position());
    emit pointerAt(t.x(), t.y());
}

void BoardView::leaveEvent(QEvent*) { emit pointerLeft(); }

}  // namespace tromel
