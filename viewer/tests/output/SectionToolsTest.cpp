// Slices and iso-surfaces offscreen, on the block whose view "Height" is each node's z (0 to 10):
// the colours at known points of the picture, the scene's active tool while each is used, and
// the options' refusals.
#include "drawing/ColorMap.h"
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::ColorMap;
using corvane_view::Image;
using corvane_view::ReadPng;
using corvane_view::Rgb;

// Draws the block from the top, small, with the tool's options; the result goes to name.
RunResult DrawBlockFromTop(const std::string& name, std::vector<std::string> tool) {
    std::vector<std::string> arguments = {ModelPath("block-views.msh"),
                                          "--view",
                                          "top",
                                          "--size",
                                          "200x150",
                                          "--supersample",
                                          "1",
                                          "--no-legend",
                                          "-o",
                                          OutputPath(name)};
    arguments.insert(arguments.end(), tool.begin(), tool.end());
    return RunViewer(arguments);
}

TEST(SectionTools, SliceShowsTheValueOnItsPlaneAndTheSceneFiltersTheOtherTools) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        double value;  // of the topmost slice, of the range 0 to 10
    };
    const Case cases[] = {
        {"slice-one.png", {"--slice", "z:45%"}, 0.45},
        {"slice-im.png", {"--slice", "z:4.5", "--path", "im"}, 0.45},
        {"slice-count.png", {"--slice", "z:#4"}, 0.8},  // planes at 2, 4, 6 and 8
        {"slice-list.png", {"--slice", "z:1,6.5", "--slice", "z:3"}, 0.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = DrawBlockFromTop(c.name, c.options);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Image image = ReadPng(OutputPath(c.name));
        EXPECT_TRUE(NearColor(image.At(100, 75), ColorMap(12).At(c.value), 3));
        // While slicing, the scene reports clipping and iso-surfaces as unsupported.
        EXPECT_NE(run.output.find("clipping no, slicing yes, iso-surface no"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("active tool   slicing"), std::string::npos) << run.output;
    }
}

TEST(SectionTools, IsoSurfaceShowsItsValueWhereTheFieldTakesIt) {
    const RunResult run = DrawBlockFromTop("iso.png", {"--iso", "4.5,20", "--lighting", "flat"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image image = ReadPng(OutputPath("iso.png"));
    EXPECT_TRUE(NearColor(image.At(100, 75), ColorMap(12).At(0.45), 3));
    EXPECT_NE(run.output.find("clipping no, slicing no, iso-surface yes"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("--iso: 20 lies outside the result's range"), std::string::npos)
        << run.output;

    // Four values spread over 0 to 10: 2, 4, 6 and 8; from the top the highest shows.
    const RunResult count =
        DrawBlockFromTop("iso-count.png", {"--iso-count", "4", "--lighting", "flat"});
    ASSERT_EQ(count.exitCode, 0) << count.output;
    EXPECT_TRUE(
        NearColor(ReadPng(OutputPath("iso-count.png")).At(100, 75), ColorMap(12).At(0.8), 3));
}

TEST(SectionTools, ToolsTheSceneRefusesOrThatContradictStopWithAReason) {
    struct Case {
        std::vector<std::string> options;
        const char* message;
    };
    const Case cases[] = {
        {{"--slice", "z:5", "--clip", "z:5"}, "--clip and --slice are section tools"},
        {{"--iso", "1", "--iso-count", "2"}, "--iso and --iso-count are section tools"},
        {{"--slice", "w:3"}, "--slice: "},
        {{"--slice", "z:#0"}, "--slice: '#0' is no plane count"},
        {{"--iso", "1,x"}, "--iso: 'x' is not a value"},
        {{"--iso", "1", "--no-result"}, "--iso: the scene does not allow iso-surfaces"},
        {{"--slice", "z:5", "--analysis", "0"}, "--slice: the scene does not allow slicing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> arguments = {ModelPath("block-views.msh"), "-q"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const RunResult run = RunViewer(arguments);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace corvane_view_test
