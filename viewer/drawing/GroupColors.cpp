#include "drawing/GroupColors.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

struct Hsl {
    double h, s, l;  // hue in degrees 0 .. 360, saturation and lightness 0 .. 1
};

Hsl ToHsl(const Rgb& c) {
    const double r = c[0] / 255.0, g = c[1] / 255.0, b = c[2] / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    Hsl out{0.0, 0.0, 0.5 * (hi + lo)};
    const double d = hi - lo;
    if (d <= 0.0) return out;
    out.s = d / (1.0 - std::abs(2.0 * out.l - 1.0));
    if (hi == r) {
        out.h = 60.0 * std::fmod((g - b) / d + 6.0, 6.0);
    } else if (hi == g) {
        out.h = 60.0 * ((b - r) / d + 2.0);
    } else {
        out.h = 60.0 * ((r - g) / d + 4.0);
    }
    return out;
}

Rgb FromHsl(Hsl c) {
    c.h = std::fmod(std::fmod(c.h, 360.0) + 360.0, 360.0);
    c.s = std::clamp(c.s, 0.0, 1.0);
    c.l = std::clamp(c.l, 0.0, 1.0);
    const double chroma = (1.0 - std::abs(2.0 * c.l - 1.0)) * c.s;
    const double x = chroma * (1.0 - std::abs(std::fmod(c.h / 60.0, 2.0) - 1.0));
    const double m = c.l - 0.5 * chroma;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(c.h / 60.0)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    auto byte = [](double v) {
        return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    return {byte(r + m), byte(g + m), byte(b + m)};
}

// The shades after the item colour itself: a hue turn in degrees and a lightness, chosen so
// that neighbours in the list differ in both and none strays far from the item's hue.
struct Shade {
    double hueTurn;
    double lightness;
};
constexpr Shade kShades[] = {
    {16.0, 0.62}, {-16.0, 0.46}, {30.0, 0.74}, {-30.0, 0.56}, {8.0, 0.40}, {-24.0, 0.68},
    {24.0, 0.50}, {-8.0, 0.80},  {38.0, 0.44}, {-38.0, 0.64}, {0.0, 0.54},
};
constexpr int kShadeCount = static_cast<int>(sizeof(kShades) / sizeof(kShades[0]));

// A pale item colour (the part's) has too little colour to vary: its shades take at least this
// saturation. A grey one (saturation below kGrey) stays grey and varies in lightness only.
constexpr double kMinShadeSaturation = 0.55;
constexpr double kMaxShadeSaturation = 0.85;
constexpr double kGrey = 0.08;
// Line elements keep this much of their colour's lightness.
constexpr double kLineLightness = 0.3;

}  // namespace

Rgb ItemColorShade(const Rgb& itemColor, int index) {
    if (index <= 0) return itemColor;
    const Hsl base = ToHsl(itemColor);
    // Past the table, the same shades again with the hue turned a little further and the
    // lightness a little lower each round (a grey has only its lightness to change).
    const Shade& shade = kShades[(index - 1) % kShadeCount];
    const double round = static_cast<double>((index - 1) / kShadeCount);
    Hsl out = base;
    out.h = base.h + shade.hueTurn + 5.0 * round;
    out.s = base.s < kGrey ? base.s : std::clamp(base.s, kMinShadeSaturation, kMaxShadeSaturation);
    out.l = shade.lightness - 0.03 * std::fmod(round, 4.0);
    return FromHsl(out);
}

Rgb LineElementColor(const Rgb& model) {
    Hsl c = ToHsl(model);
    c.l = std::min(c.l, 1.0) * kLineLightness;
    c.s = c.s < kGrey ? c.s : std::max(c.s, kMinShadeSaturation);
    return FromHsl(c);
}

}  // namespace corvane_view
