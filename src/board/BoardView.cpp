#include "board/BoardView.h"

#include <algorithm>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>

#include "board/BoardLook.h"
#include "board/Game.h"
#include "board/Geometry.h"
#include "board/HitTest.h"
#include "board/PlayerNames.h"
#include "platform/Look.h"
#include "platform/Twips.h"

namespace tromel {

namespace {
// Pixels of the board at 100 %.
constexpr int kEdgeWidth = 2;
constexpr int kBorderWidth = 6;
constexpr int kHaloReach = 3;  // on either side of an edge
constexpr int kDotSize = 8;

std::bitset<kEdges> edgeSet(const std::vector<Edge>& edges)
{
    std::bitset<kEdges> set;
    for (const Edge& e : edges)
        set.set(innerEdgeIndex(e));
    return set;
}

// The keys that move the cursor, the keypad's among them.
std::optional<CursorStep> cursorStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return CursorStep::Left;
    case Qt::Key_Right:
        return CursorStep::Right;
    case Qt::Key_Up:
        return CursorStep::Up;
    case Qt::Key_Down:
        return CursorStep::Down;
    case Qt::Key_Home:
        return CursorStep::RowStart;
    case Qt::Key_End:
        return CursorStep::RowEnd;
    case Qt::Key_PageUp:
        return CursorStep::ColumnStart;
    case Qt::Key_PageDown:
        return CursorStep::ColumnEnd;
    default:
        return std::nullopt;
    }
}

bool choosesEdge(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }
}  // namespace

BoardView::BoardView(QWidget* parent, const Game& game)
    : QWidget(parent),
      game_(game),
      children_(this),
      size100_(Twips::rect(0, 0, 6330, 5055).size()),
      // Two at one board, where no window names them.
      sideNames_([](uint8_t side) {
          return side == 2 ? boardText(QT_TRANSLATE_NOOP("BoardSetup", "Игрок 2")) : player1Name();
      }),
      announcer_(this),
      later_(this, [this] { pass(); })
{
    installBoardAccessibility();
    setObjectName(QStringLiteral("client"));
    look::paintBlack(this);
    setMinimumSize(size100_);
    resize(size100_);
    // The pointer's edge follows the pointer without a button held.
    setMouseTracking(true);
}

const std::vector<int>& BoardView::scales()
{
    static const std::vector<int> all{100, 150, 200, 250, 300};
    return all;
}

QSize BoardView::sizeAt(int percent) const { return size100_ * percent / 100; }

QSize BoardView::sizeHint() const { return sizeAt(preferredScale_); }

void BoardView::setPreferredScale(int percent)
{
    preferredScale_ = percent;
    updateGeometry();
}

QPointF BoardView::toPixels(double x, double y) const { return origin_ + Twips::toPixels(x, y) * scale_ / 100.0; }

QPointF BoardView::toTwips(QPointF pixels) const { return Twips::toTwips((pixels - origin_) * 100.0 / scale_); }

void BoardView::resizeEvent(QResizeEvent*) { fitScale(); }

void BoardView::fitScale()
{
    int fitting = scales().front();
    for (int percent : scales()) {
        const QSize board = sizeAt(percent);
        if (board.width() <= width() && board.height() <= height())
            fitting = percent;
    }
    const QSize room = size() - sizeAt(fitting);
    const QPoint origin(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
    if (fitting == scale_ && origin == origin_ && children_.applied())
        return;
    const bool rescaled = fitting != scale_;
    scale_ = fitting;
    origin_ = origin;
    children_.apply(scale_ / 100.0, origin_);
    allChanged();
    if (rescaled)
        emit scaleShown(scale_);
}

QColor BoardView::edgeColour(const Edge& e) const
{
    if (game_.isDrawn(e))
        return look::kGreen;
    syncAids();
    if (std::find(hover_.begin(), hover_.end(), e) != hover_.end())
        return look::kLightBlue;
    const boardlook::Colours& colours = boardlook::colours(contrast_);
    return std::find(hint_.begin(), hint_.end(), e) != hint_.end() ? colours.hint : colours.free;
}

std::optional<Edge> BoardView::hint() const
{
    syncAids();
    return hint_.empty() ? std::nullopt : std::optional<Edge>(hint_.front());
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
    return boardlook::ownerColour(game_.BoxOwner()[b.row][b.col]);
}

const BoardView::Pixels& BoardView::pixels() const
{
    // Asked once a pass: a window that moves to a screen of another scale is painted at that scale.
    const double sx = Twips::perPixelX(), sy = Twips::perPixelY();
    if (sx == pixels_.twipsPerPixelX && sy == pixels_.twipsPerPixelY && scale_ == pixels_.scale &&
        origin_ == pixels_.origin)
        return pixels_;
    pixels_.twipsPerPixelX = sx;
    pixels_.twipsPerPixelY = sy;
    pixels_.scale = scale_;
    pixels_.origin = origin_;
    const double times = scale_ / 100.0;
    const auto at = [this](double x, double y) { return toPixels(x, y); };
    // What a pen of this width covers along a segment: half the width to
    // either side, and beyond its ends as far as its cap reaches.
    const auto band = [&at](const Segment& s, double width, double beyond) {
        const double across = width / 2;
        const double dx = s.x1 == s.x2 ? across : beyond, dy = s.x1 == s.x2 ? beyond : across;
        return QRectF(at(s.x1, s.y1) - QPointF(dx, dy), at(s.x2, s.y2) + QPointF(dx, dy));
    };
    for (int i = 0; i < kEdges; ++i) {
        const Segment s = segment(innerEdges()[i]);
        pixels_.edges[i] = band(s, kEdgeWidth * times, 0);
        pixels_.halos[i] = band(s, (kEdgeWidth + 2 * kHaloReach) * times, 0);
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
        // Square caps reach as far beyond the ends as to either side.
        pixels_.border[i] = band(s, kBorderWidth * times, kBorderWidth * times / 2);
        pixels_.borderAreas[i] = pixels_.border[i].toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    // The corners on the border lie under it.
    const double radius = kDotSize * times / 2;
    for (int row = 1; row < kRows; ++row) {
        for (int col = 1; col < kCols; ++col) {
            const QPointF centre = at(kBoardLeft + kCell * col, kBoardTop + kCell * row);
            const int i = (row - 1) * (kCols - 1) + (col - 1);
            pixels_.dots[i] = QRectF(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
            pixels_.dotAreas[i] = pixels_.dots[i].toAlignedRect().adjusted(-1, -1, 1, 1);
        }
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

void BoardView::setShowDots(bool on)
{
    showDots_ = on;
    allChanged();
}

void BoardView::setContrast(bool on)
{
    contrast_ = on;
    allChanged();
}

void BoardView::setHintRule(std::function<std::optional<Edge>()> hint)
{
    hintRule_ = std::move(hint);
    hintChanged();
}

void BoardView::hintChanged()
{
    aidsStale_ = true;
    later_.ask();
}

void BoardView::setHoverRule(std::function<std::vector<Edge>()> edgesAtPointer)
{
    edgesAtPointer_ = std::move(edgesAtPointer);
    hoverChanged();
}

void BoardView::setSideNames(SideNames names)
{
    sideNames_ = std::move(names);
    later_.ask();
}

QRect BoardView::edgeArea(const Edge& e) const
{
    return isInnerEdge(e) ? pixels().edgeAreas[innerEdgeIndex(e)] : QRect();
}

void BoardView::moveEdgeCursor(const Edge& e)
{
    if (e == cursor_ || !isInnerEdge(e))
        return;
    edgeChanged(cursor_);
    cursor_ = e;
    edgeCursorChanged();
}

void BoardView::showEdgeCursor(bool shown)
{
    if (shown == cursorShown_)
        return;
    cursorShown_ = shown;
    edgeCursorChanged();
}

void BoardView::edgeCursorChanged()
{
    edgeChanged(cursor_);
    hoverChanged();
}

void BoardView::chooseEdge(const Edge& e)
{
    moveEdgeCursor(e);
    emit edgeChosen(cursor_);
}

void BoardView::focusEdge(const Edge& e)
{
    moveEdgeCursor(e);
    showEdgeCursor(true);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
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
    announcer_.announceChanges();
}

void BoardView::syncAids() const
{
    if (!aidsStale_)
        return;
    aidsStale_ = false;
    static const std::vector<Edge> none;
    replace(halo_, showLastTurn_ ? game_.lastTurn(otherPlayer(game_.CurPlayer())) : none);
    replace(hover_, edgesAtPointer_ ? edgesAtPointer_() : none);
    const std::optional<Edge> hint = hintRule_ ? hintRule_() : std::nullopt;
    replace(hint_, hint ? std::vector<Edge>{*hint} : none);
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
            p.fillRect(px.halos[innerEdgeIndex(e)], boardlook::colours(contrast_).halo);
    for (int i = 0; i < kEdges; ++i)
        if (region.intersects(px.edgeAreas[i]))
            p.fillRect(px.edges[i], edgeColour(innerEdges()[i]));
    paintHint(p, region);
    for (std::size_t i = 0; i < px.border.size(); ++i)
        if (region.intersects(px.borderAreas[i]))
            p.fillRect(px.border[i], look::kGreen);
    paintDots(p, region);
    if (edgeCursorShown() && region.intersects(px.edgeAreas[innerEdgeIndex(cursor_)]))
        paintEdgeCursor(p, px);
    paintOwners(p, region);
}

void BoardView::paintHint(QPainter& p, const QRegion& region)
{
    const Pixels& px = pixels();
    for (const Edge& e : hint_) {
        const int i = innerEdgeIndex(e);
        if (!region.intersects(px.edgeAreas[i]))
            continue;
        for (const QRectF& dash : boardlook::hintDashes(px.edges[i], e.kind == EdgeKind::Vertical, scale_ / 100.0))
            p.fillRect(dash, edgeColour(e));
    }
}

void BoardView::paintDots(QPainter& p, const QRegion& region)
{
    if (!showDots_)
        return;
    // Over the lines, whole at every crossing.
    const Pixels& px = pixels();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(boardlook::kDot);
    for (int i = 0; i < kDots; ++i)
        if (region.intersects(px.dotAreas[i]))
            p.drawEllipse(px.dots[i]);
    p.restore();
}

void BoardView::paintOwners(QPainter& p, const QRegion& region)
{
    const Pixels& px = pixels();
    const bool byShape = boardlook::colours(contrast_).ownersByShape;
    for (int k = 0; k < kBoxes; ++k) {
        const Box b = shape1Box(k);
        const uint8_t owner = game_.BoxOwner()[b.row][b.col];
        if (owner != 0 && region.intersects(px.markerAreas[k]))
            boardlook::paintOwner(p, px.markers[k], owner, byShape);
    }
}

void BoardView::paintEdgeCursor(QPainter& p, const Pixels& px) const
{
    // Across, the halo's reach; along, clear of the dots at its ends. Black
    // under white dots, to be seen on black, on the halo and on every edge's colour.
    const double times = scale_ / 100.0;
    const int width = std::max(1, int(times + 0.5));
    const Segment s = segment(cursor_);
    const QRectF halo = px.halos[innerEdgeIndex(cursor_)];
    const double inset = kHaloReach * times, half = width / 2.0;
    const QRectF frame =
        s.x1 == s.x2 ? halo.adjusted(half, inset, -half, -inset) : halo.adjusted(inset, half, -inset, -half);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look::kBlack, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(frame);
    p.setPen(QPen(look::kWhite, width, Qt::DotLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(frame);
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    // With Ctrl, Alt or Shift a key is another's: the menus', the window's.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const std::optional<CursorStep> step = plain ? cursorStep(event->key()) : std::nullopt;
    const bool choose = plain && choosesEdge(event->key());
    if (!step && !choose) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!cursorShown_) {
        // A key after a click first shows where the cursor stands.
        showEdgeCursor(true);
        return;
    }
    if (step)
        moveEdgeCursor(stepCursor(cursor_, *step));
    // A held key draws once.
    else if (!event->isAutoRepeat())
        emit edgeChosen(cursor_);
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        cursorShown_ = true;
    edgeCursorChanged();
    QWidget::focusInEvent(event);
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    edgeCursorChanged();
    QWidget::focusOutEvent(event);
}

bool BoardView::focusNextPrevChild(bool next)
{
    const bool moved = QWidget::focusNextPrevChild(next);
    if (hasFocus())
        showEdgeCursor(true);
    return moved;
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
    // A click hides the cursor; the keys go on from the edge clicked.
    showEdgeCursor(false);
    if (secondPressOfDoubleClick(event))
        return;
    const QPointF t = toTwips(event->position());
    // The edge the click draws, else the first it reaches.
    const std::vector<ClickStep> steps = planClick(game_, t.x(), t.y(), {Twips::perPixelX(), Twips::perPixelY()});
    const std::vector<Edge> drawn = edgesDrawn(steps);
    if (!steps.empty())
        moveEdgeCursor(drawn.empty() ? steps.front().edge : drawn.front());
    emit mouseDown(event->button(), event->modifiers(), t.x(), t.y());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent*)
{
    // Already passed over as the second press.
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF t = toTwips(event->position());
    emit pointerAt(t.x(), t.y());
}

void BoardView::leaveEvent(QEvent*) { emit pointerLeft(); }

}  // namespace tromel
