#pragma once
// The board's two sets of colours and the marks painted in them. The
// described set keeps the navy lattice, the yellow halo and the orange hint;
// the contrast set ("Контрастные цвета") gives free edges 3 : 1 on black and
// keeps the halo, the hint and the drawn edges apart in all three kinds of
// colour blindness, and marks player 1's boxes with a cross. Its colours
// are the ones tools/palette computes. Drawn edges, the border, the
// pointer's edge, the dots and the owners' colours are the same in both.

#include <array>
#include <cstdint>

#include <QColor>
#include <QRectF>

class QPainter;

namespace tromel::boardlook {

struct Colours {
    QColor free;
    QColor halo;  // over black, under the edge
    QColor hint;
    bool ownersByShape = false;  // player 1's boxes crossed, player 2's a disc
};
const Colours& colours(bool contrast);

inline const QColor kDot{190, 190, 190};

QColor ownerColour(uint8_t owner);
// A box's owner in its marker's place: a disc, or a cross for player 1 when owners go by shape.
void paintOwner(QPainter& p, const QRectF& marker, uint8_t owner, bool byShape);

// The hint's mark over the band of an edge: three dashes wider than the
// edge, the middle one on the edge's middle, none at its ends, where the
// dots lie.
std::array<QRectF, 3> hintDashes(const QRectF& edge, bool vertical, double times);

}  // namespace tromel::boardlook
