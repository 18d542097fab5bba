#pragma once
// How far apart two screen colours look, to a normal eye and to the three
// kinds of colour blindness: the relative luminance and contrast ratio of
// WCAG 2, the dichromacies simulated as Machado, Oliveira and Fernandes
// (2009) give them at severity 1.0, CIELAB under D65, and the differences
// CIE76 (the distance in CIELAB) and CIEDE2000. Colours are sRGB, 0–255 a
// channel.

#include <array>

namespace tromel::colour {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct Lab {
    double L = 0, a = 0, b = 0;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                Vision::Tritanopia};
const char* name(Vision v);

// WCAG 2: 0 for black, 1 for white.
double luminance(const Rgb& c);
// (lighter + 0.05) / (darker + 0.05): 1 to 21.
double contrast(const Rgb& a, const Rgb& b);

// The colour as an eye of that kind sees it, in CIELAB: the simulation
// works on linear light and clamps to the screen's gamut.
Lab seen(const Rgb& c, Vision v);
double deltaE76(const Lab& x, const Lab& y);
double deltaE2000(const Lab& x, const Lab& y);
// The difference of the two as that eye sees them.
double difference76(const Rgb& a, const Rgb& b, Vision v);
double difference2000(const Rgb& a, const Rgb& b, Vision v);

}  // namespace tromel::colour
