// Contrast between colours as screen readers of pictures measure it: the ratio of the relative
// luminances (sRGB, plus 0.05 each), from 1 (the same) to 21 (black on white). Lines and markers
// that must stand out from the background are brought to a minimum ratio.
#ifndef CORVANE_VIEW_CONTRAST_H
#define CORVANE_VIEW_CONTRAST_H

#include "base/Rgb.h"

namespace corvane_view {

// The ratio that lines and markers keep with the background.
constexpr double kMinimumContrast = 3.0;

double RelativeLuminance(const Rgb& color);
double ContrastRatio(const Rgb& a, const Rgb& b);
// The colour itself when it has the ratio with the background; otherwise the colour mixed
// towards black (on a light background) or white (on a dark one) just far enough, so that its
// hue still shows. Where no mix reaches the ratio, the end colour.
Rgb WithContrast(const Rgb& color, const Rgb& background, double ratio = kMinimumContrast);
// A colour with the ratio against the background for the casing drawn around lines whose
// colour carries a value and cannot change: a dark grey on light backgrounds, a light one on
// dark backgrounds.
Rgb CasingColor(const Rgb& background);

}  // namespace corvane_view

#endif
