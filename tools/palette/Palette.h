#pragma once
// The board's contrast colours, chosen by search: the free edge, the last
// turn's halo and the hint's mark, beside the colours that stay (black, the
// green of drawn edges, the light blue of the pointer's edge). Of the 4096
// colours written with three hex digits, the free edge takes one of 3 : 1 to
// 4 : 1 on black, which the non-text minimum asks and which keeps it dimmer
// than the drawn edges, and the halo and the hint one of at least 4.5 : 1.
// The choice is the one whose least CIE76 difference, to a normal eye and in
// each of the three simulated dichromacies, over the pairs of colours that
// meet on the board, is largest; the first such in the order searched.

#include <vector>

#include "palette/ColourVision.h"

namespace tromel::colour {

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kDrawn{0, 255, 0};
inline constexpr Rgb kPointer{128, 128, 255};

struct Palette {
    Rgb free, halo, hint;
};

// The pairs the search keeps apart, by name.
struct Pair {
    const char* first;
    const char* second;
    Rgb a, b;
};
std::vector<Pair> pairsOnTheBoard(const Palette& p);

Palette choosePalette();

}  // namespace tromel::colour
