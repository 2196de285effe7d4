// The charts of --plot read back from their pixels: axes, ticks and where the curve runs, for
// the values along a line through a field known in closed form; and the line's CSV.
#include "drawing/Chart.h"
#include "output/PngFile.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::Image;
using corvane_view::ReadPng;
using corvane_view::Rgb;

bool Is(const unsigned char* p, const Rgb& c) {
    return p[0] == c[0] && p[1] == c[1] && p[2] == c[2];
}

const Rgb kInk{30, 30, 30};

TEST(Plot, LineChartHasItsAxesTicksAndTheCurveWhereTheValuesAre) {
    // The view "Height" is z: along the vertical line from z 0 to 10 the value is the distance.
    const std::string png = OutputPath("line.png"), csv = OutputPath("line.csv");
    const RunResult run =
        RunViewer({ModelPath("block-views.msh"), "--plot-line", "20,10,0:20,10,10", "--plot", png,
                   "--plot-csv", csv, "--size", "800x500", "-q", "-o", OutputPath("model.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image image = ReadPng(png);
    ASSERT_EQ(image.width, 800);
    // The x axis: the row with the longest run of ink; the y axis: the column.
    int axisRow = 0, axisColumn = 0, longest = 0, tallest = 0;
    for (int y = 0; y < image.height; ++y) {
        int run = 0;
        for (int x = 0; x < image.width; ++x) {
            run = Is(image.At(x, y), kInk) ? run + 1 : 0;
            if (run > longest) longest = run, axisRow = y;
        }
    }
    for (int x = 0; x < image.width; ++x) {
        int run = 0;
        for (int y = 0; y < image.height; ++y) {
            run = Is(image.At(x, y), kInk) ? run + 1 : 0;
            if (run > tallest) tallest = run, axisColumn = x;
        }
    }
    ASSERT_GT(longest, image.width / 2);
    ASSERT_GT(tallest, image.height / 2);
    // The axes' far ends (the curve may cover their common corner).
    int right = image.width - 1;
    while (right > axisColumn && !Is(image.At(right, axisRow), kInk)) --right;
    int top = 0;
    while (top < axisRow && !Is(image.At(axisColumn, top), kInk)) ++top;
    // The ticks below the x axis: 0, 2, ..., 10, evenly spaced, the first on the y axis.
    std::vector<int> ticks;
    for (int x = axisColumn; x <= right; ++x) {
        if (Is(image.At(x, axisRow + 2), kInk)) ticks.push_back(x);
    }
    ASSERT_EQ(ticks.size(), 6u);
    EXPECT_EQ(ticks.front(), axisColumn);
    EXPECT_NEAR(ticks.back(), right, 1);
    // The curve is the diagonal of the plot: value = distance, both axes 0 to 10.
    const Rgb curve = corvane_view::SeriesColor(0);
    int checked = 0;
    for (int x = axisColumn + (right - axisColumn) / 5; x < axisColumn + (right - axisColumn) / 2;
         x += 7) {
        double sum = 0.0;
        int count = 0;
        for (int y = top; y < axisRow; ++y) {
            if (Is(image.At(x, y), curve)) sum += y, ++count;
        }
        ASSERT_GT(count, 0) << "no curve at column " << x;
        const double expected =
            axisRow - double(x - axisColumn) / (right - axisColumn) * (axisRow - top);
        EXPECT_NEAR(sum / count, expected, 2.5) << "column " << x;
        ++checked;
    }
    EXPECT_GT(checked, 5);

    std::ifstream lines(csv);
    std::string header, row, last;
    std::getline(lines, header);
    EXPECT_EQ(header, "distance,x,y,z,value");
    int rows = 0;
    for (; std::getline(lines, row); ++rows) last = row;
    EXPECT_GT(rows, 100);
    EXPECT_EQ(last.substr(0, 3), "10,");
}

TEST(Plot, StepsChartDrawsACurvePerProbeAndNamesOneWithoutValues) {
    const std::string png = OutputPath("steps.png");
    const RunResult run =
        RunViewer({ModelPath("block-sensor.msh"), "--probe", "10,5,2.5", "--probe", "80,0,0",
                   "--plot", png, "--size", "640x400", "-q", "-o", OutputPath("model.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image image = ReadPng(png);
    long colors[3] = {0, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            for (int s = 0; s < 3; ++s)
                colors[s] += Is(image.At(x, y), corvane_view::SeriesColor(s));
        }
    }
    EXPECT_GT(colors[0], 300) << "the probe's curve and its key";
    EXPECT_LT(colors[1], 150) << "the probe outside has its key's swatch only";
    EXPECT_GT(colors[2], 300) << "the sensor node's curve";
}

}  // namespace
}  // namespace corvane_view_test
