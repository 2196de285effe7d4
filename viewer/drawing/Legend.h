// The overlay drawn on the finished picture: the legend bar of the result colour map with the
// minimum, the maximum and intermediate values as text and the result's title, and a caption
// naming the model and how it was drawn.
#ifndef CORVANE_VIEW_LEGEND_H
#define CORVANE_VIEW_LEGEND_H

#include "drawing/ColorMap.h"
#include "drawing/TextRenderer.h"
#include "output/Image.h"

#include <string>

namespace corvane_view {

struct LegendContent {
    std::string title;     // the result's name
    std::string subtitle;  // its analysis and result codes
    double min = 0.0;
    double max = 0.0;
};

// The width the legend takes at the right of a picture of this size.
int LegendWidth(int imageWidth, int imageHeight);

// Draws the legend into the strip of LegendWidth at the right of the image.
void DrawLegend(Image& image, const ColorMap& map, const LegendContent& content, TextRenderer& text,
                const unsigned char textColor[3]);

// Draws a line of caption at the bottom left of the image.
void DrawCaption(Image& image, const std::string& caption, TextRenderer& text,
                 const unsigned char textColor[3]);

// A value as the legend writes it: up to five significant digits.
std::string FormatValue(double value);

}  // namespace corvane_view

#endif
