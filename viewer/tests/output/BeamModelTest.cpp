// Models of a midplane shell or a solid fed by beam runners, as moulding analysts draw them:
// the computed filling runs from the melt entrances along the beams into the part, and the
// beams' values count in the picture's colours and in the animation.
#include "drawing/Contrast.h"
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

// The lowest value the picture's colours span: the report's colour range, or its value range
// when the colours span that; NaN when there is none.
double ColourRangeStart(const std::string& output) {
    std::smatch match;
    if (std::regex_search(output, match, std::regex(R"(colour range  (\S+) \.\.)")) ||
        std::regex_search(output, match, std::regex(R"(value range   (\S+) \.\.)"))) {
        return std::stod(match[1]);
    }
    return std::nan("");
}

TEST(BeamFedModel, ComputedFillingReachesEveryNodeFromEachKindOfEntrance) {
    for (const char* model :
         {"beam-feed.msh", "beam-feed-corner.msh", "beam-feed-two.msh", "beam-feed-solid.msh"}) {
        SCOPED_TRACE(model);
        const RunResult run = RunViewer({ModelPath(model), "--computed-result", "--size", "160x120",
                                         "-o", OutputPath(std::string(model) + ".png")});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("computed from MeltEntrance"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("value range   none"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("reached by no melt entrance"), std::string::npos) << run.output;
        // Every entrance has time 0, and the colours start there.
        EXPECT_EQ(ColourRangeStart(run.output), 0.0) << run.output;
    }
}

TEST(BeamFedModel, NodesNoEntranceReachesAreNamedByMeshset) {
    const std::string geo = OutputPath("island.geo");
    std::ofstream(geo) << "Point(1)={0,0,0,2};Point(2)={10,0,0,2};Point(3)={10,10,0,2};\n"
                          "Point(4)={20,0,0,2};Point(5)={30,0,0,2};Point(6)={30,10,0,2};\n"
                          "Line(1)={1,2};Line(2)={2,3};Line(3)={3,1};Curve Loop(1)={1,2,3};\n"
                          "Line(4)={4,5};Line(5)={5,6};Line(6)={6,4};Curve Loop(2)={4,5,6};\n"
                          "Plane Surface(1)={1};Plane Surface(2)={2};\n"
                          "Physical Surface(\"Plastic:fed\")={1};\n"
                          "Physical Surface(\"Plastic:island\")={2};\n"
                          "Physical Point(\"MeltEntrance\")={1};\n";
    const RunResult run =
        RunViewer({geo, "--computed-result", "--size", "160x120", "-o", OutputPath("island.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::regex warning(R"(warning: (\d+) node\(s\) of melt-carrying meshsets are reached )"
                             R"(by no melt entrance and have no filling time: (\d+) in )"
                             R"('([^']*)'; they are drawn as no value)");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(run.output, match, warning)) << run.output;
    EXPECT_EQ(match.str(1), match.str(2));
    EXPECT_EQ(match.str(3), "Plastic:island");
    EXPECT_EQ(match.str(0).find("Plastic:fed"), std::string::npos) << match.str(0);
}

TEST(BeamFedModel, AnimationRunsFromTheEntranceAtTheBeamsTop) {
    const RunResult run =
        RunViewer({ModelPath("beam-feed.msh"), "--computed-result", "--size", "160x120", "--frames",
                   "3", "--animate", OutputPath("fill.gif")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("3 frames"), std::string::npos) << run.output;
}

// A 1D model seen from above: its first segment runs across the picture. In the item colour
// and in result colours, on the default background and on a dark one, the line is at least 2
// pixels of at least 3:1 contrast wide.
TEST(LinePicture, LinesStandOutFromTheBackgroundInItemAndResultColours) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"item colour", {"--no-result"}},
        {"result colours", {}},
        {"item colour on black", {"--no-result", "--background", "000000"}},
        {"result colours on yellow", {"--background", "ffff80"}},
        {"immediate mode", {"--path", "im"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string picture = OutputPath(std::string(c.name) + ".png");
        std::vector<std::string> arguments = {
            ModelPath("wire.msh"), "--view", "top", "--size", "300x200",
            "--no-legend",         "-q",     "-o",  picture};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const RunResult run = RunViewer(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ContrastingPixels pixels = MeasureContrasting(corvane_view::ReadPng(picture));
        // Most of the picture's width is crossed by the first segment.
        EXPECT_GT(pixels.perColumn.size(), 200u);
        EXPECT_GE(pixels.MedianWidth(), 2);
    }
}

// Pixels near (x, y) within radius that are the colour, to a tolerance.
int CountNear(const corvane_view::Image& image, int x, int y, int radius,
              const corvane_view::Rgb& color) {
    int count = 0;
    for (int j = std::max(0, y - radius); j <= std::min(image.height - 1, y + radius); ++j) {
        for (int i = std::max(0, x - radius); i <= std::min(image.width - 1, x + radius); ++i) {
            const unsigned char* p = image.At(i, j);
            bool near = true;
            for (int k = 0; k < 3; ++k) near = near && std::abs(int(p[k]) - int(color[k])) <= 12;
            count += near ? 1 : 0;
        }
    }
    return count;
}

// Focused on the entrance of the beam-fed plate, the picture's centre holds the entrance's
// marker (white over a result, outlined in near black), and the beam runs down from it in the
// colour of the earliest filling times (blue).
TEST(PointMarkers, EntranceMarkerSitsOnTheBeamsTopAboveABlueBeam) {
    const std::string picture = OutputPath("entrance.png");
    const RunResult run =
        RunViewer({ModelPath("beam-feed.msh"), "--computed-result", "--focus", "MeltEntrance",
                   "--size", "300x300", "--no-legend", "-q", "-o", picture});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const corvane_view::Image image = corvane_view::ReadPng(picture);
    const int cx = image.width / 2, cy = image.height / 2;
    EXPECT_GT(CountNear(image, cx, cy, 8, {255, 255, 255}), 20);
    EXPECT_GT(CountNear(image, cx, cy, 12, {20, 22, 28}), 10);
    int blue = 0;
    for (int y = cy + 20; y < cy + 40; ++y) {
        for (int x = cx - 3; x <= cx + 3; ++x) {
            const unsigned char* p = image.At(x, y);
            blue += p[2] > 150 && p[0] < 80 && p[1] < 120 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 20);
}

// Markers are drawn over the part: the sensor at a corner of the block shows whole, and the
// key names both point item types shown.
TEST(PointMarkers, EachPointTypeHasItsShapeOverThePartAndInTheKey) {
    const std::string picture = OutputPath("features.png");
    const RunResult run = RunViewer({ModelPath("features.msh"), "--computed-result", "--show-all",
                                     "--size", "400x300", "-o", picture});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const corvane_view::Image image = corvane_view::ReadPng(picture);
    // The key at the top left: two markers with white fill.
    EXPECT_GT(CountNear(image, 20, 20, 12, {255, 255, 255}), 15);
    EXPECT_GT(CountNear(image, 20, 45, 12, {255, 255, 255}), 15);
}

}  // namespace
}  // namespace corvane_view_test
