// Computes the board's contrast colours (palette/Palette.h) and prints them,
// with each one's contrast on black and, for every pair the search keeps
// apart, the CIE76 and the CIEDE2000 differences to a normal eye and in each
// simulated dichromacy. The board's contrast set (src/board/BoardLook.cpp)
// is this choice. Usage: palette

#include <cstdio>

#include "palette/Palette.h"

using namespace tromel::colour;

namespace {
void printColour(const char* name, const Rgb& c)
{
    std::printf("%-8s #%02x%02x%02x  (%3d, %3d, %3d)  %5.2f : 1 on black\n", name, c.r, c.g, c.b, c.r, c.g, c.b,
                contrast(c, kBlack));
}
}  // namespace

int main()
{
    const Palette p = choosePalette();
    printColour("free", p.free);
    printColour("halo", p.halo);
    printColour("hint", p.hint);
    printColour("drawn", kDrawn);
    printColour("pointer", kPointer);
    std::printf("\nCIE76 / CIEDE2000");
    for (Vision v : kVisions)
        std::printf("  %-18s", name(v));
    std::printf("\n");
    double least76 = 1e9;
    for (const Pair& pair : pairsOnTheBoard(p)) {
        std::printf("%-5s - %-7s  ", pair.first, pair.second);
        for (Vision v : kVisions) {
            const double d76 = difference76(pair.a, pair.b, v);
            least76 = std::min(least76, d76);
            std::printf("  %6.1f / %5.1f     ", d76, difference2000(pair.a, pair.b, v));
        }
        std::printf("\n");
    }
    std::printf("\nleast CIE76 difference %.1f\n", least76);
    return 0;
}
