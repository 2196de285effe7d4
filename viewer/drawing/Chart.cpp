/*
 * Lays out and paints a line chart into part of an image. DrawChart first finds the range of the
 * valid samples, lets AxisRange widen it to round ticks, and measures the y labels to place the
 * plot rectangle. Everything after that goes through px and py, which map values to pixels by the
 * finished ChartFrame. Painting runs from back to front, grid, axes, curves and then the key,
 * because each step covers what lies beneath it.
 */
#include "drawing/Chart.h"

#include "drawing/Legend.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane_view {
namespace {

constexpr Rgb kInk{30, 30, 30};
constexpr Rgb kGrid{225, 225, 225};
constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kSeriesColors[] = {{31, 119, 180},  {255, 127, 14}, {44, 160, 44},   {214, 39, 40},
                                 {148, 103, 189}, {140, 86, 75},  {227, 119, 194}, {23, 190, 207}};

// The axis's ends: the round ticks just outside the data, so that every sample is inside.
void AxisRange(double lo, double hi, double& min, double& max, std::vector<double>& ticks) {
    // A single value has no extent, so it is padded: 5 becomes 4.5 to 5.5, and 0 becomes -1 to 1.
    if (!(hi > lo)) {
        const double pad = lo != 0.0 ? std::fabs(lo) * 0.1 : 1.0;
        lo -= pad;
        hi += pad;
    }
    ticks = NiceTicks(lo, hi, 7);
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : (hi - lo);
    // Adds a step where the ticks stop short of the data: with ticks 2, 4, 6, 8 for data from 0.3
    // to 9.6, the axis runs from 0 to 10. The small tolerance keeps a rounding error from adding
    // an empty step.
    min = ticks.front() > lo + step * 1e-9 ? ticks.front() - step : ticks.front();
    max = ticks.back() < hi - step * 1e-9 ? ticks.back() + step : ticks.back();
    // An end that was moved out becomes a tick too, so the axis begins and ends on a labelled
    // value.
    if (min < ticks.front()) ticks.insert(ticks.begin(), min);
    if (max > ticks.back()) ticks.push_back(max);
}

// A line two pixels wide from (x0, y0) to (x1, y1).
void DrawLine(Image& image, double x0, double y0, double x1, double y1, const Rgb& color) {
    // One stamp per pixel along the longer direction leaves no holes: (0, 0) to (10, 4) takes 11
    // stamps, the sixth at (5, 2). Coinciding ends give zero steps and a single stamp.
    const int steps = static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps > 0 ? double(i) / steps : 0.0;
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        image.Fill(x, y, 2, 2, color.data());
    }
}

}  // namespace

Rgb SeriesColor(std::size_t i) {
    // Wraps round after eight colours, so series 8 looks like series 0.
    return kSeriesColors[i % (sizeof(kSeriesColors) / sizeof(kSeriesColors[0]))];
}

ChartFrame DrawChart(Image& image, int x, int y, int width, int height, const ChartContent& content,
                     TextRenderer& text) {
    image.Fill(x, y, width, height, kPaper.data());
    // Margins and text sizes all derive from this one: a chart 440 pixels high gets font 20 and
    // labels of 16.
    const int font = std::clamp(height / 22, 10, 24);
    const int label = std::max(8, font * 4 / 5);
    // Starting from inverted infinities lets the first sample replace both ends, and leaves hi
    // below lo when there is none, which the checks below turn into 0 to 1.
    double xLo = std::numeric_limits<double>::infinity(), xHi = -xLo, yLo = xLo, yHi = -xLo;
    for (const ChartSeries& series : content.series) {
        for (std::size_t i = 0; i < series.x.size(); ++i) {
            // A flag list shorter than the samples counts the rest as valid; the drawing loop
            // follows the same rule.
            if (i < series.valid.size() && !series.valid[i]) continue;
            xLo = std::min(xLo, series.x[i]);
            xHi = std::max(xHi, series.x[i]);
            yLo = std::min(yLo, series.y[i]);
            yHi = std::max(yHi, series.y[i]);
        }
    }
    if (!(xHi >= xLo)) xLo = 0.0, xHi = 1.0;
    // Only ever widens the range: samples from 2 to 8 with a span of 0 to 10 give 0 to 10.
    if (content.xTo > content.xFrom) {
        xLo = std::min(xLo, content.xFrom);
        xHi = std::max(xHi, content.xTo);
    }
    if (!(yHi >= yLo)) yLo = 0.0, yHi = 1.0;
    ChartFrame frame;
    AxisRange(xLo, xHi, frame.xMin, frame.xMax, frame.xTicks);
    AxisRange(yLo, yHi, frame.yMin, frame.yMax, frame.yTicks);
    const double yStep = frame.yTicks.size() > 1 ? frame.yTicks[1] - frame.yTicks[0] : 0.0;
    const double xStep = frame.xTicks.size() > 1 ? frame.xTicks[1] - frame.xTicks[0] : 0.0;
    int yLabels = 0;
    // The widest y label sets the left margin, so the y ticks must be settled before the frame is
    // placed.
    for (double tick : frame.yTicks)
        yLabels = std::max(yLabels, text.Measure(FormatTick(tick, yStep), label));

    frame.left = x + font * 2 + yLabels + font / 2;
    frame.top = y + font * 13 / 4;  // the title, then the y axis title above the plot
    // The floor of 10 pixels keeps the plot's size positive when the margins use up a small
    // rectangle.
    frame.width = std::max(10, x + width - font * 3 / 2 - frame.left);
    frame.height = std::max(10, y + height - font * 4 - frame.top);
    auto px = [&](double v) {
        return frame.left + (v - frame.xMin) / (frame.xMax - frame.xMin) * frame.width;
    };
    // Rows count downwards in the image, so the value is subtracted from the bottom edge: yMin
    // lands on top + height and yMax on top.
    auto py = [&](double v) {
        return frame.top + frame.height -
               (v - frame.yMin) / (frame.yMax - frame.yMin) * frame.height;
    };

    text.Draw(image, content.title, frame.left, y + font * 3 / 2, font, kInk.data());
    // Grid and ticks.
    for (double tick : frame.xTicks) {
        const int at = static_cast<int>(std::lround(px(tick)));
        image.Fill(at, frame.top, 1, frame.height, kGrid.data());
        image.Fill(at, frame.top + frame.height, 1, font / 3 + 2, kInk.data());
        const std::string name = FormatTick(tick, xStep);
        text.Draw(image, name, at - text.Measure(name, label) / 2,
                  frame.top + frame.height + font / 3 + 2 + label, label, kInk.data());
    }
    for (double tick : frame.yTicks) {
        const int at = static_cast<int>(std::lround(py(tick)));
        image.Fill(frame.left, at, frame.width, 1, kGrid.data());
        image.Fill(frame.left - font / 3 - 2, at, font / 3 + 2, 1, kInk.data());
        const std::string name = FormatTick(tick, yStep);
        text.Draw(image, name, frame.left - font / 3 - 5 - text.Measure(name, label),
                  at + label * 2 / 5, label, kInk.data());
    }
    // The axes along the bottom and the left of the plot.
    image.Fill(frame.left, frame.top + frame.height, frame.width + 1, 1, kInk.data());
    // The extra pixel reaches the row of the x axis, so the two lines meet in the corner.
    image.Fill(frame.left, frame.top, 1, frame.height + 1, kInk.data());
    text.Draw(image, content.xTitle,
              frame.left + (frame.width - text.Measure(content.xTitle, font)) / 2,
              y + height - font, font, kInk.data());
    // The y title above the axis, where it reads without turning.
    text.Draw(image, content.yTitle, x + font / 2, frame.top - font / 2, label, kInk.data());

    for (std::size_t s = 0; s < content.series.size(); ++s) {
        const ChartSeries& series = content.series[s];
        const Rgb color = SeriesColor(s);
        for (std::size_t i = 0; i < series.x.size(); ++i) {
            const bool valid = i >= series.valid.size() || series.valid[i];
            if (!valid) continue;
            if (content.markPoints) {
                image.Fill(static_cast<int>(px(series.x[i])) - 3,
                           static_cast<int>(py(series.y[i])) - 3, 7, 7, color.data());
            }
            const bool nextValid =
                i + 1 < series.x.size() && (i + 1 >= series.valid.size() || series.valid[i + 1]);
            // A piece is drawn only between two valid neighbours. With flags 1, 0, 1, 1 the only
            // line runs from sample 2 to sample 3, and sample 0 shows only if points are marked.
            if (nextValid) {
                DrawLine(image, px(series.x[i]), py(series.y[i]), px(series.x[i + 1]),
                         py(series.y[i + 1]), color);
            }
        }
    }
    // The key, at the plot's top right.
    int keyWidth = 0;
    for (const ChartSeries& series : content.series)
        keyWidth = std::max(keyWidth, text.Measure(series.name, label));
    if (!content.series.empty()) {
        const int row = label * 3 / 2;
        const int boxWidth = keyWidth + font * 3;
        const int boxHeight = row * static_cast<int>(content.series.size()) + label / 2;
        // The corner whose box covers the fewest samples.
        int bx = 0, by = 0;
        long fewest = -1;
        // Tried in the order top right, top left, bottom right, bottom left. The strict comparison
        // below keeps the earlier corner on a tie.
        for (int corner = 0; corner < 4; ++corner) {
            const int cx = corner % 2 == 0 ? frame.left + frame.width - boxWidth - font / 2
                                           : frame.left + font / 2;
            const int cy =
                corner < 2 ? frame.top + font / 2 : frame.top + frame.height - boxHeight - font / 2;
            long covered = 0;
            for (const ChartSeries& series : content.series) {
                for (std::size_t i = 0; i < series.x.size(); ++i) {
                    const double sx = px(series.x[i]), sy = py(series.y[i]);
                    // Adds 1 for a sample inside the box or within 4 pixels of it, which leaves
                    // room for the curve's thickness and the point marks.
                    covered += sx >= cx - 4 && sx <= cx + boxWidth + 4 && sy >= cy - 4 &&
                               sy <= cy + boxHeight + 4;
                }
            }
            if (fewest < 0 || covered < fewest) fewest = covered, bx = cx, by = cy;
        }
        // The paper box drawn over this slightly larger ink box leaves a border one pixel wide.
        image.Fill(bx - 1, by - 1, boxWidth + 2, boxHeight + 2, kInk.data());
        image.Fill(bx, by, boxWidth, boxHeight, kPaper.data());
        for (std::size_t s = 0; s < content.series.size(); ++s) {
            const int baseline = by + row * static_cast<int>(s + 1);
            image.Fill(bx + label / 2, baseline - label / 2, font * 3 / 2, 3,
                       SeriesColor(s).data());
            text.Draw(image, content.series[s].name, bx + label / 2 + font * 2, baseline, label,
                      kInk.data());
        }
    }
    return frame;
}

}  // namespace corvane_view
