#include "palette/Palette.h"

#include <algorithm>

namespace tromel::colour {

namespace {
constexpr double kFreeLeast = 3, kFreeMost = 4, kAidsLeast = 4.5;

// A colour as each eye sees it.
struct Seen {
    Rgb rgb;
    std::array<Lab, kVisions.size()> lab;
};

Seen seenByAll(const Rgb& c)
{
    Seen s{c, {}};
    for (std::size_t v = 0; v < kVisions.size(); ++v)
        s.lab[v] = seen(c, kVisions[v]);
    return s;
}

// The least difference of two colours over every kind of sight.
double least(const Seen& x, const Seen& y)
{
    double d = deltaE76(x.lab[0], y.lab[0]);
    for (std::size_t v = 1; v < kVisions.size(); ++v)
        d = std::min(d, deltaE76(x.lab[v], y.lab[v]));
    return d;
}

// The colours of three hex digits within a range of contrast on black.
std::vector<Seen> candidates(double leastContrast, double mostContrast)
{
    std::vector<Seen> found;
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17) {
                const Rgb c{r, g, b};
                const double k = contrast(c, kBlack);
                if (k >= leastContrast && k <= mostContrast)
                    found.push_back(seenByAll(c));
            }
    return found;
}
}  // namespace

std::vector<Pair> pairsOnTheBoard(const Palette& p)
{
    return {
        {"free", "drawn", p.free, kDrawn},  {"free", "pointer", p.free, kPointer}, {"halo", "drawn", p.halo, kDrawn},
        {"halo", "free", p.halo, p.free},   {"hint", "drawn", p.hint, kDrawn},     {"hint", "free", p.hint, p.free},
        {"hint", "pointer", p.hint, kPointer}, {"halo", "hint", p.halo, p.hint},
    };
}

Palette choosePalette()
{
    const std::vector<Seen> frees = candidates(kFreeLeast, kFreeMost);
    const std::vector<Seen> aids = candidates(kAidsLeast, 21);
    const Seen drawn = seenByAll(kDrawn), pointer = seenByAll(kPointer);
    std::vector<double> fromDrawn, fromPointer;
    for (const Seen& a : aids) {
        fromDrawn.push_back(least(a, drawn));
        fromPointer.push_back(least(a, pointer));
    }
    // Each loop stops short of what cannot beat the best so far.
    Palette best{};
    double bestLeast = -1;
    std::vector<double> fromFree(aids.size());
    for (const Seen& free : frees) {
        const double freeLeast = std::min(least(free, drawn), least(free, pointer));
        if (freeLeast <= bestLeast)
            continue;
        for (std::size_t i = 0; i < aids.size(); ++i)
            fromFree[i] = least(free, aids[i]);
        for (std::size_t halo = 0; halo < aids.size(); ++halo) {
            const double haloLeast = std::min({freeLeast, fromDrawn[halo], fromFree[halo]});
            if (haloLeast <= bestLeast)
                continue;
            for (std::size_t hint = 0; hint < aids.size(); ++hint) {
                double all = std::min({haloLeast, fromDrawn[hint], fromFree[hint], fromPointer[hint]});
                if (all <= bestLeast)
                    continue;
                all = std::min(all, least(aids[halo], aids[hint]));
                if (all > bestLeast) {
                    bestLeast = all;
                    best = {free.rgb, aids[halo].rgb, aids[hint].rgb};
                }
            }
        }
    }
    return best;
}

}  // namespace tromel::colour
