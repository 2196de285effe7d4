// The overlay drawn on the finished picture: the legend bar of the result colour map with round
// tick values and the result's title, and a caption naming the model, the result and its step.
// Every text is measured before it is drawn, so that nothing is clipped at any picture size.
#ifndef CORVANE_VIEW_LEGEND_H
#define CORVANE_VIEW_LEGEND_H

#include "base/Image.h"
#include "drawing/ColorMap.h"
#include "drawing/TextRenderer.h"

#include <string>
#include <vector>

namespace corvane_view {

struct LegendContent {
    std::string title;     // the result's name: "Filling time [s]", the view's name
    std::string subtitle;  // the step and time, or empty
    double min = 0.0;
    double max = 0.0;  // equal to min for a constant field: one label
    // The range is fixed: values may lie outside it, so the legend shows the under- and
    // over-range colours as triangles below and above the bar.
    bool outOfRangeMarks = false;
};

// One labelled tick of the legend bar: its value, its place on the bar (0 at the bottom, 1 at
// the top) and its text.
struct LegendTick {
    double value = 0.0;
    double position = 0.0;
    std::string label;
};

// The ticks of the bar, at most maxCount: on band edges for a banded map (every k-th edge,
// the ends always), on round values (1, 2 or 5 times a power of ten; on a logarithmic scale,
// those within each decade) for a continuous one.
std::vector<LegendTick> LegendTicks(const ColorMap& map, double min, double max, int maxCount);

// Where the legend goes: the font size and the strip at the right of the picture that holds it.
struct LegendLayout {
    int width = 0;  // of the strip, 0 for no legend
    int font = 0;   // pixel height of the title; labels are 4/5 of it
};

// Chooses the largest font, up to one that suits the picture's height, at which the title, the
// subtitle and the labels fit a strip of at most half the picture's width.
LegendLayout LayoutLegend(int imageWidth, int imageHeight, const ColorMap& map,
                          const LegendContent& content, TextRenderer& text);

// Draws the legend into the strip at the right of the image.
void DrawLegend(Image& image, const ColorMap& map, const LegendContent& content,
                const LegendLayout& layout, TextRenderer& text, const Rgb& textColor);

// Draws a line of caption at the bottom left: its parts joined by " | ", in a font small enough
// to fit the width left of the legend strip (legendWidth, 0 for none); parts that do not fit
// even at the smallest font are left out from the end.
void DrawCaption(Image& image, const std::vector<std::string>& parts, int legendWidth,
                 TextRenderer& text, const Rgb& textColor);

// Tick values from min to max, at most maxCount of them, on a round step (1, 2 or 5 times a
// power of ten); one value for a range that is a single value.
std::vector<double> NiceTicks(double min, double max, int maxCount);
// A tick value written with as many decimals as its step needs: 0.2, 0.25, 1500.
std::string FormatTick(double value, double step);

// The text colour that stands out from a background: dark on light, light on dark.
Rgb TextColorFor(const Rgb& background);

// A value as the report writes it: up to five significant digits.
std::string FormatValue(double value);

}  // namespace corvane_view

#endif
