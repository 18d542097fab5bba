#include "board/BoardLook.h"

#include <QPainter>

#include "platform/Look.h"

namespace tromel::boardlook {

namespace {
// Pixels of the 100 % board along an edge of 24: dashes of 4 from 4 to 20,
// 2 apart, so that the dots at its ends cover none of them.
constexpr double kDashStarts[] = {4, 10, 16};
constexpr double kDashLength = 4;
constexpr double kHintWidth = 6;  // across: three times an edge's
}  // namespace

const Colours& colours(bool contrast)
{
    // Yellow at three-quarter strength, strong enough to find on a full board at a glance.
    static const Colours described{look::kNavy, QColor(255, 255, 0, 191), QColor(255, 140, 0), false};
    // tools/palette: each colour at least ΔE 53 (CIE76) from every other it meets, in every kind of sight.
    static const Colours contrasting{QColor(0xaa, 0x33, 0x22), QColor(0x44, 0x66, 0xff), QColor(0xff, 0xbb, 0xcc),
                                     true};
    return contrast ? contrasting : described;
}

QColor ownerColour(uint8_t owner) { return owner == 1 ? look::kRed : look::kMagenta; }

void paintOwner(QPainter& p, const QRectF& marker, uint8_t owner, bool byShape)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (byShape && owner == 1) {
        // As wide a stroke as the disc's quarter, kept inside the marker's square.
        const double width = marker.width() / 4;
        p.setPen(QPen(ownerColour(owner), width, Qt::SolidLine, Qt::FlatCap));
        const QRectF r = marker.adjusted(width / 3, width / 3, -width / 3, -width / 3);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(ownerColour(owner));
        p.drawEllipse(marker);
    }
    p.restore();
}

std::array<QRectF, 3> hintDashes(const QRectF& edge, bool vertical, double times)
{
    const double halfWidth = kHintWidth * times / 2;
    const QPointF middle = edge.center();
    std::array<QRectF, 3> dashes;
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        const double from = kDashStarts[i] * times, to = from + kDashLength * times;
        dashes[i] = vertical ? QRectF(QPointF(middle.x() - halfWidth, edge.top() + from),
                                      QPointF(middle.x() + halfWidth, edge.top() + to))
                             : QRectF(QPointF(edge.left() + from, middle.y() - halfWidth),
                                      QPointF(edge.left() + to, middle.y() + halfWidth));
    }
    return dashes;
}

}  // namespace tromel::boardlook
