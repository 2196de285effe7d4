// The colour map of result contours: a rainbow from blue (minimum) to red (maximum) in a number
// of equal bands, shared by the faces (as a one-dimensional texture) and the legend bar.
#ifndef CORVANE_VIEW_COLOR_MAP_H
#define CORVANE_VIEW_COLOR_MAP_H

#include "base/Rgb.h"

#include <vector>

namespace corvane_view {

class ColorMap {
public:
    static constexpr int kMinBands = 2;
    static constexpr int kMaxBands = 64;

    explicit ColorMap(int bands = 12);

    int Bands() const { return static_cast<int>(m_bands.size()); }
    // The colour of band b (0 is the minimum).
    const Rgb& Band(int b) const { return m_bands[b]; }
    // The band colour at a position 0 to 1 (clamped).
    const Rgb& At(double t) const;
    // Where a value lies in [min, max], 0 to 1; the middle when the range is a single value.
    static double Position(double value, double min, double max);
    // The colour of a node whose value cannot be shown (above the library's cap, or NaN).
    static Rgb NoValueColor() { return {150, 150, 150}; }
    // A colour no band has, for items that do not carry the result shown: the model colour
    // nearly desaturated and lightened, so that a hint of the item remains.
    static Rgb Neutral(const Rgb& model);
    // The colour of node markers of items that do not carry the result: a dark grey.
    static Rgb NeutralMarker() { return {35, 35, 35}; }

private:
    std::vector<Rgb> m_bands;
};

// The values the library leaves out of every range: at or above its cap, or not a number.
bool IsShowableValue(double value);

}  // namespace corvane_view

#endif
