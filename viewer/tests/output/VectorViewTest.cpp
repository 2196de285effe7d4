// A vector view, on the block's "Displacement" (0, 0, x / 4): the component chosen reaches the
// library through the scene's vector component, so the range is the range of what is drawn, and
// the arrows point along the vectors, longest at the end x = 40.
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::Image;
using corvane_view::ReadPng;

TEST(VectorView, TheComponentChosenIsWhatTheSceneRangesAndTheLegendNames) {
    struct Case {
        const char* component;
        const char* range;
    };
    const Case cases[] = {
        {"magnitude", "value range   0 .. 10"},
        {"x", "value range   0 .. 0"},
        {"y", "value range   0 .. 0"},
        {"z", "value range   0 .. 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const RunResult run = RunViewer(
            {ModelPath("block-vectors.msh"), "--result-view", "1", "--component", c.component, "-o",
             OutputPath(std::string("component-") + c.component + ".png")});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.range), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(std::string("Displacement (") + c.component + ")"),
                  std::string::npos)
            << run.output;
    }
    const RunResult bad = RunViewer({ModelPath("block-vectors.msh"), "--component", "w", "-q"});
    EXPECT_EQ(bad.exitCode, 1) << bad.output;
}

TEST(VectorView, ATensorShowsItsLargestPrincipalValue) {
    // "Orientation" is diag(x / 40, 1 - x / 40, 0.1): the largest value is 1 at both ends of the
    // block and a half in its middle.
    const RunResult run = RunViewer({ModelPath("block-vectors.msh"), "--result-view", "2",
                                     "--arrows", "-o", OutputPath("tensor.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Orientation (largest principal value)"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("value range   0.5"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" .. 1\n"), std::string::npos) << run.output;
}

TEST(VectorView, ArrowsPointAlongTheVectorsAndGrowWithThem) {
    // From the front, the block is a 40 x 10 rectangle; arrows point up (+z), none at x = 0.
    const auto draw = [](const std::string& name, std::vector<std::string> extra) {
        return RenderPicture(
            {ModelPath("block-vectors.msh"), "--result-view", "1", "--view", "front",
             "--representation", "model-outline", "--size", "400x300", "--no-legend"},
            extra, name);
    };
    const Image plain = draw("arrows-none.png", {});
    const Image arrows = draw("arrows.png", {"--arrows", "--arrow-length", "0.2"});
    const Coverage block = MeasureCoverage(plain), withArrows = MeasureCoverage(arrows);
    ASSERT_GT(block.pixels, 0);
    // The longest arrow is a fifth of the diagonal (45.8), 9.2 long: the picture grows upwards
    // by about that, on the block's 10, and not downwards.
    EXPECT_NEAR(withArrows.maxY, block.maxY, 2);
    const double blockHeight = block.maxY - block.minY;
    const double rise = block.minY - withArrows.minY;
    EXPECT_NEAR(rise / blockHeight, 9.17 / 10.0, 0.12);
    // The rise of each column above the block grows with x: over the left tenth it is a tenth
    // of the right end's at most (plus the cone's width), and the tallest is at the right end.
    const unsigned char* background = arrows.At(0, 0);
    const int width = block.maxX - block.minX;
    double leftRise = 0.0, tallest = 0.0;
    int tallestX = -1;
    for (int x = block.minX; x <= block.maxX + 5 && x < arrows.width; ++x) {
        int top = block.minY;
        for (int y = withArrows.minY; y < block.minY; ++y) {
            const unsigned char* p = arrows.At(x, y);
            if (!std::equal(p, p + 3, background)) {
                top = y;
                break;
            }
        }
        const double columnRise = block.minY - top;
        if (x < block.minX + width / 10) leftRise = std::max(leftRise, columnRise);
        if (columnRise > tallest) tallest = columnRise, tallestX = x;
    }
    EXPECT_LT(leftRise, 0.15 * tallest);
    EXPECT_GT(tallestX, block.maxX - width / 10);
}

}  // namespace
}  // namespace corvane_view_test
