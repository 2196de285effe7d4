#include "drawing/ColorMap.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

// Control points of the rainbow, evenly spaced from minimum to maximum.
constexpr Rgb kRainbow[] = {{0, 0, 255},   {0, 128, 255}, {0, 255, 255}, {0, 255, 128}, {0, 255, 0},
                            {128, 255, 0}, {255, 255, 0}, {255, 128, 0}, {255, 0, 0}};
constexpr int kRainbowCount = sizeof(kRainbow) / sizeof(kRainbow[0]);

// The cap above which the library leaves result values out of its ranges.
constexpr double kResultValueCap = 999999999999.99;

Rgb Interpolate(double t) {
    const double x = std::clamp(t, 0.0, 1.0) * (kRainbowCount - 1);
    const int i = std::min(static_cast<int>(x), kRainbowCount - 2);
    const double f = x - i;
    Rgb c{};
    for (int k = 0; k < 3; ++k) {
        c[k] = static_cast<unsigned char>(
            std::lround(kRainbow[i][k] * (1.0 - f) + kRainbow[i + 1][k] * f));
    }
    return c;
}

}  // namespace

ColorMap::ColorMap(int bands) {
    bands = std::clamp(bands, kMinBands, kMaxBands);
    for (int b = 0; b < bands; ++b) m_bands.push_back(Interpolate(double(b) / (bands - 1)));
}

const Rgb& ColorMap::At(double t) const {
    const int b = static_cast<int>(std::clamp(t, 0.0, 1.0) * Bands());
    return m_bands[std::min(b, Bands() - 1)];
}

double ColorMap::Position(double value, double min, double max) {
    if (!(max > min)) return 0.5;
    return std::clamp((value - min) / (max - min), 0.0, 1.0);
}

Rgb ColorMap::Neutral(const Rgb& model) {
    constexpr double kKeptHue = 0.15;   // share of the model colour kept
    constexpr double kLightGrey = 215;  // the grey the luminance is pulled towards, halfway
    const double luminance = 0.299 * model[0] + 0.587 * model[1] + 0.114 * model[2];
    const double grey = 0.5 * luminance + 0.5 * kLightGrey;
    Rgb neutral{};
    for (int k = 0; k < 3; ++k) {
        neutral[k] =
            static_cast<unsigned char>(std::lround(grey * (1.0 - kKeptHue) + model[k] * kKeptHue));
    }
    return neutral;
}

bool IsShowableValue(double value) { return std::isfinite(value) && value < kResultValueCap; }

}  // namespace corvane_view
