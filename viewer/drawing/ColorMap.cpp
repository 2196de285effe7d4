#include "drawing/ColorMap.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

// Control points of each map, evenly spaced from minimum to maximum, and the colours of its
// own that no band has: under and over the range, no value, the tint of neutral items and the
// markers of items without the result.
struct MapColors {
    std::vector<Rgb> points;
    Rgb under, over, noValue, neutralTint, neutralMarker;
    double neutralHue;   // share of the model colour neutral items keep
    double neutralPull;  // how far their luminance is pulled towards the tint
};

const MapColors& ColorsOf(ColorMapKind kind) {
    static const MapColors kRainbow{{{0, 0, 255},
                                     {0, 128, 255},
                                     {0, 255, 255},
                                     {0, 255, 128},
                                     {0, 255, 0},
                                     {128, 255, 0},
                                     {255, 255, 0},
                                     {255, 128, 0},
                                     {255, 0, 0}},
                                    {70, 0, 110},
                                    {255, 0, 255},
                                    {150, 150, 150},
                                    {215, 215, 215},
                                    {35, 35, 35},
                                    0.15,
                                    0.5};
    // Viridis, sampled at ninths.
    static const MapColors kViridis{{{68, 1, 84},
                                     {72, 36, 117},
                                     {65, 68, 135},
                                     {53, 95, 141},
                                     {42, 120, 142},
                                     {33, 145, 140},
                                     {34, 168, 132},
                                     {68, 191, 112},
                                     {122, 209, 81},
                                     {189, 223, 38},
                                     {253, 231, 37}},
                                    {0, 0, 0},
                                    {255, 0, 90},
                                    {150, 150, 150},
                                    {215, 215, 215},
                                    {35, 35, 35},
                                    0.15,
                                    0.5};
    // Grey: no-value and neutral colours take a hue, since every grey is a band.
    static const MapColors kGrey{{{20, 20, 20}, {245, 245, 245}},
                                 {20, 60, 220},
                                 {220, 30, 30},
                                 {190, 150, 90},
                                 {240, 200, 130},
                                 {110, 60, 20},
                                 0.05,
                                 0.7};
    switch (kind) {
        case ColorMapKind::Viridis:
            return kViridis;
        case ColorMapKind::Grey:
            return kGrey;
        case ColorMapKind::Rainbow:
            break;
    }
    return kRainbow;
}

// Texels of the body at least: the filling front and a continuous map step by 1/1024.
constexpr int kMinBodyTexels = 1024;
// How far outside the range a texture coordinate goes: far enough that a face from a value
// well outside to one inside crosses the edge where the value does, near enough for float.
constexpr double kFarOutside = 1000.0;

Rgb Interpolate(const std::vector<Rgb>& points, double t) {
    const int count = static_cast<int>(points.size());
    const double x = std::clamp(t, 0.0, 1.0) * (count - 1);
    const int i = std::min(static_cast<int>(x), count - 2);
    const double f = x - i;
    Rgb c{};
    for (int k = 0; k < 3; ++k) {
        c[k] = static_cast<unsigned char>(
            std::lround(points[i][k] * (1.0 - f) + points[i + 1][k] * f));
    }
    return c;
}

}  // namespace

ColorMap::ColorMap(int bands)
    : ColorMap([bands] {
          ColorScale scale;
          scale.bands = bands;
          return scale;
      }()) {}

ColorMap::ColorMap(const ColorScale& scale) : m_scale(scale) {
    m_scale.bands = std::clamp(scale.bands, kMinBands, kMaxBands);
    const MapColors& colors = ColorsOf(scale.map);
    const int bands = m_scale.bands;
    for (int b = 0; b < bands; ++b) {
        const double t = double(b) / (bands - 1);
        m_bands.push_back(Interpolate(colors.points, scale.reversed ? 1.0 - t : t));
    }
    m_bodyTexels =
        scale.continuous ? kMinBodyTexels : bands * ((kMinBodyTexels + bands - 1) / bands);
    m_under = colors.under;
    m_over = colors.over;
    m_noValue = colors.noValue;
    m_neutralTint = colors.neutralTint;
    m_neutralMarker = colors.neutralMarker;
    m_neutralHue = colors.neutralHue;
    m_neutralPull = colors.neutralPull;
}

Rgb ColorMap::At(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    if (m_scale.continuous) {
        return Interpolate(ColorsOf(m_scale.map).points, m_scale.reversed ? 1.0 - t : t);
    }
    const int b = static_cast<int>(t * Bands());
    return m_bands[std::min(b, Bands() - 1)];
}

bool ColorMap::Spans(double min, double max) const {
    return !m_scale.logarithmic || (min > 0.0 && max > 0.0);
}

double ColorMap::Position(double value, double min, double max) const {
    if (!(max > min) || !Spans(min, max)) return 0.5;
    double t = 0.0;
    if (m_scale.logarithmic) {
        t = value > 0.0 ? std::log(value / min) / std::log(max / min) : 0.0;
    } else {
        t = (value - min) / (max - min);
    }
    return std::clamp(t, 0.0, 1.0);
}

double ColorMap::ValueAt(double position, double min, double max) const {
    if (m_scale.logarithmic && Spans(min, max)) return min * std::pow(max / min, position);
    return min + (max - min) * position;
}

Rgb ColorMap::BodyTexel(int i) const { return At((i + 0.5) / m_bodyTexels); }

float ColorMap::TexCoord(double value, double min, double max) const {
    const double n = m_bodyTexels;
    double t = 0.5;
    if (max > min && Spans(min, max)) {
        if (!m_scale.logarithmic) {
            t = (value - min) / (max - min);
        } else {
            t = value > 0.0 ? std::log(value / min) / std::log(max / min) : -kFarOutside;
        }
        if (value < min || value > max) {
            t = std::clamp(t, -kFarOutside, 1.0 + kFarOutside);
        } else {
            // A quarter texel inside the body's ends, so that a face all at the minimum or the
            // maximum never touches the under- or over-range texel.
            t = std::clamp(t, 0.25 / n, 1.0 - 0.25 / n);
        }
        if (!std::isfinite(t)) t = 0.5;  // a value that is not a number: drawn untextured
    }
    return static_cast<float>((1.0 + t * n) / (n + 2.0));
}

Rgb ColorMap::Neutral(const Rgb& model) const {
    const double keptHue = m_neutralHue;
    const double luminance = 0.299 * model[0] + 0.587 * model[1] + 0.114 * model[2];
    Rgb neutral{};
    for (int k = 0; k < 3; ++k) {
        const double pulled = (1.0 - m_neutralPull) * luminance + m_neutralPull * m_neutralTint[k];
        neutral[k] =
            static_cast<unsigned char>(std::lround(pulled * (1.0 - keptHue) + model[k] * keptHue));
    }
    return neutral;
}

}  // namespace corvane_view
