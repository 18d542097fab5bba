#include "board/BoardView.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include "board/Module1.h"
#include "platform/Look.h"
#include "platform/Twips.h"

namespace tromel {

namespace {
constexpr int kEdgeWidth = 2;    // pixels
constexpr int kBorderWidth = 6;  // pixels

void drawSegment(QPainter& p, const Segment& s)
{
    p.drawLine(Twips::toPixels(s.x1, s.y1), Twips::toPixels(s.x2, s.y2));
}
}  // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("client"));
    look::paintBlack(this);
    look::placeTwips(this, 0, 0, 6330, 5055);
    setAllEdges(look::kNavy);
}

void BoardView::setLine1Colour(int k, const QColor& colour)
{
    if (!isLine1Index(k))
        return;
    line1_[k] = colour;
    update();
}

void BoardView::setLine2Colour(int k, const QColor& colour)
{
    if (!isLine2Index(k))
        return;
    line2_[k] = colour;
    update();
}

void BoardView::setEdgeColour(EdgeKind kind, int k, const QColor& colour)
{
    if (kind == EdgeKind::Vertical)
        setLine1Colour(k, colour);
    else
        setLine2Colour(k, colour);
}

void BoardView::setAllEdges(const QColor& colour)
{
    for (int k : line1Indices())
        line1_[k] = colour;
    for (int k : line2Indices())
        line2_[k] = colour;
    update();
}

void BoardView::showShape1(int k, const QColor& fill)
{
    if (k < 0 || k >= kBoxes)
        return;
    shape1_[k] = fill;
    shape1Visible_[k] = true;
    update();
}

void BoardView::hideAllShapes()
{
    shape1Visible_.fill(false);
    update();
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(look::kNavy, kEdgeWidth, Qt::SolidLine, Qt::FlatCap);
    for (int k : line1Indices()) {
        pen.setColor(line1_[k]);
        p.setPen(pen);
        drawSegment(p, line1Segment(k));
    }
    for (int k : line2Indices()) {
        pen.setColor(line2_[k]);
        p.setPen(pen);
        drawSegment(p, line2Segment(k));
    }
    p.setPen(QPen(look::kGreen, kBorderWidth, Qt::SolidLine, Qt::SquareCap));
    for (const Segment& s : {kLine4, kLine3, kLine5, kLine6})
        drawSegment(p, s);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < kBoxes; ++k) {
        if (!shape1Visible_[k])
            continue;
        const Rect r = shape1Rect(k);
        p.setBrush(shape1_[k]);
        p.drawEllipse(QRectF(Twips::toPixels(r.left, r.top), Twips::toPixels(r.left + r.width, r.top + r.height)));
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

}  // namespace tromel
