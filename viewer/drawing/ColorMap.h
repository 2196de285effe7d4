// The colour map of result contours, shared by the faces (as a one-dimensional texture) and the
// legend bar: a map (rainbow, viridis, grey), in bands or continuous, over a linear or
// logarithmic scale, with a colour of its own for values under and over the range, and the
// colours that carry no value (no value, items without the result, their markers), which no
// band of the map has.
#ifndef CORVANE_VIEW_COLOR_MAP_H
#define CORVANE_VIEW_COLOR_MAP_H

#include "base/ColorScale.h"
#include "base/Rgb.h"
#include "base/ShowableValue.h"

#include <vector>

namespace corvane_view {

class ColorMap {
public:
    static constexpr int kMinBands = 2;
    static constexpr int kMaxBands = 64;

    explicit ColorMap(int bands = 12);
    explicit ColorMap(const ColorScale& scale);

    const ColorScale& Scale() const { return m_scale; }
    bool Continuous() const { return m_scale.continuous; }
    bool Logarithmic() const { return m_scale.logarithmic; }
    int Bands() const { return static_cast<int>(m_bands.size()); }
    // The colour of band b (0 is the minimum).
    const Rgb& Band(int b) const { return m_bands[b]; }
    // The colour at a position 0 to 1 (clamped): its band, or the smooth map's colour there.
    Rgb At(double t) const;
    // Where a value lies in [min, max], 0 to 1 (clamped), by its logarithm on a logarithmic
    // scale; the middle when the range is a single value (or not positive on a log scale).
    double Position(double value, double min, double max) const;
    // The value at a position 0 to 1 of [min, max]: the inverse of Position.
    double ValueAt(double position, double min, double max) const;
    // Whether the scale can span [min, max]: a logarithmic one needs min above 0.
    bool Spans(double min, double max) const;

    // The texture the faces are coloured through: the under-range texel, the map's texels
    // (BodyTexels() of them, a whole number per band) and the over-range texel.
    int BodyTexels() const { return m_bodyTexels; }
    // The colour of texel i of the body.
    Rgb BodyTexel(int i) const;
    // The texture coordinate of a value: inside the body for a value in [min, max], on the
    // under- or over-range texel outside it; a face between two values crosses the edge where
    // the value does.
    float TexCoord(double value, double min, double max) const;

    // Values below and above the range: colours no band of the map has.
    const Rgb& Under() const { return m_under; }
    const Rgb& Over() const { return m_over; }
    // The colour of a node whose value cannot be shown (above the library's cap, or NaN).
    const Rgb& NoValueColor() const { return m_noValue; }
    // A colour no band has, for items that do not carry the result shown: the model colour
    // nearly desaturated and lightened (towards a pale tint under the grey map), so that a
    // hint of the item remains.
    Rgb Neutral(const Rgb& model) const;
    // The colour of node markers of items that do not carry the result.
    const Rgb& NeutralMarker() const { return m_neutralMarker; }

private:
    ColorScale m_scale;
    std::vector<Rgb> m_bands;
    int m_bodyTexels = 0;
    Rgb m_under{}, m_over{}, m_noValue{}, m_neutralTint{}, m_neutralMarker{};
    double m_neutralHue = 0.0, m_neutralPull = 0.0;
};

}  // namespace corvane_view

#endif
