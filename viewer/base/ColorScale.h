// How result values become colours: which colour map, in which direction, in bands or
// continuous, spaced linearly or logarithmically (their names: ColorScaleNames.h).
#ifndef CORVANE_VIEW_COLOR_SCALE_H
#define CORVANE_VIEW_COLOR_SCALE_H

namespace corvane_view {

enum class ColorMapKind {
    Rainbow,  // blue, cyan, green, yellow, red
    Viridis,  // dark violet to yellow, perceptually uniform, readable in grey too
    Grey      // black to white
};

struct ColorScale {
    ColorMapKind map = ColorMapKind::Rainbow;
    bool reversed = false;     // the map's last colour at the minimum
    bool continuous = false;   // a smooth map instead of bands
    bool logarithmic = false;  // positions by the logarithm of the value (a positive range only)
    int bands = 12;
};

}  // namespace corvane_view

#endif
