// A line chart drawn into a picture: axes with round ticks and their labels, the axes' titles
// (with their units), one curve per series in a colour of its own (points marked, gaps where a
// sample has no value) and a key naming the series, in the plot's corner with the fewest
// samples.
#ifndef CORVANE_VIEW_CHART_H
#define CORVANE_VIEW_CHART_H

#include "base/Image.h"
#include "base/Rgb.h"
#include "drawing/TextRenderer.h"

#include <string>
#include <vector>

namespace corvane_view {

struct ChartSeries {
    std::string name;
    std::vector<double> x, y;
    std::vector<bool> valid;  // per sample; a curve breaks where a sample is not valid
};

struct ChartContent {
    std::string title;
    std::string xTitle;       // "time", "distance along the line"
    std::string yTitle;       // the result with its unit: "Filling time [s]"
    bool markPoints = false;  // a square at every sample (few samples: steps)
    // The x axis spans at least this (a line's whole length, gaps included) when to > from.
    double xFrom = 0.0, xTo = 0.0;
    std::vector<ChartSeries> series;
};

// The rectangle the curves are drawn in, output pixels of the picture, and the values at its
// edges: what a reader of the picture needs to turn pixels back into values.
struct ChartFrame {
    int left = 0, top = 0, width = 0, height = 0;
    double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 1.0;
    std::vector<double> xTicks, yTicks;
};

// The colour of series i: a fixed cycle of distinct colours, none of them grey.
Rgb SeriesColor(std::size_t i);

// Lays out and draws the chart into the rectangle (x, y, width, height) of the image, which it
// first fills white. Returns where the curves went.
ChartFrame DrawChart(Image& image, int x, int y, int width, int height, const ChartContent& content,
                     TextRenderer& text);

}  // namespace corvane_view

#endif
