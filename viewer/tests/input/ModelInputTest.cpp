// Models as other programs write them: groups named freely, points and lines, models without
// groups, and views that are partial, element-based or hold values that are no numbers.
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

bool Says(const RunResult& run, const std::string& text) {
    return run.output.find(text) != std::string::npos;
}

RunResult RunModel(const std::string& model, std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {ModelPath(model), "--size", "160x120", "-o",
                                          OutputPath(model + ".png")};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunViewer(arguments);
}

TEST(ModelInput, FreeGroupNamesArePlasticWithOneWarningAndPointsAndLinesAreDrawn) {
    const RunResult run = RunModel("features.msh", {"--show-all"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Says(run,
                     "warning: physical groups that name no item type: 'My part'; drawn as "
                     "Plastic"))
        << run.output;
    // "melt entrance", "Sensor Node" and "Cold Runner:beam" are item type names.
    EXPECT_TRUE(Says(run,
                     "MeltEntrance (item type 0)\n    #0 'melt entrance'  visible, no "
                     "elements\n        nodes         1 point(s), drawn through the "
                     "library's node pipelines\n        drawn as      node"))
        << run.output;
    EXPECT_TRUE(Says(run, "SensorNode (item type 25)")) << run.output;
    EXPECT_TRUE(Says(run, "material      beam\n        lines         ")) << run.output;
    EXPECT_TRUE(Says(run, "line segment(s), drawn by the viewer itself")) << run.output;
    EXPECT_TRUE(Says(run, "pipelines IM PipelineNodeIM, GPU PipelineNodeGPU")) << run.output;
}

TEST(ModelInput, MappedGroupNamesTakeTheirItemTypeWithoutWarning) {
    const RunResult run = RunModel("features.msh", {"--group", "my PART = MoldInsert"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(Says(run, "warning")) << run.output;
    EXPECT_TRUE(Says(run, "MoldInsert (item type 13)\n    #0 'My part'")) << run.output;
}

TEST(ModelInput, MeltEntrancePointStartsTheComputedFilling) {
    const RunResult run = RunModel("features.msh", {"--computed-result"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Says(run, "computed from MeltEntrance")) << run.output;
    EXPECT_TRUE(Says(run, "value range   0 .. ")) << run.output;
}

TEST(ModelInput, ModelsWithoutGroupsDrawWhatHoldsElements) {
    // The block's skin triangles only bound its volume: one meshset of tetrahedra.
    const RunResult block = RunModel("no-groups.msh");
    ASSERT_EQ(block.exitCode, 0) << block.output;
    EXPECT_TRUE(Says(block,
                     "1 meshset(s) (no physical groups: one Plastic meshset per "
                     "dimension)"))
        << block.output;
    EXPECT_FALSE(Says(block, "Tri ")) << block.output;
    // A wire of second-order lines alone: drawn as lines, two segments per element, coloured by
    // its view although the library's range has no line in it.
    const RunResult wire = RunModel("wire.msh");
    ASSERT_EQ(wire.exitCode, 0) << wire.output;
    EXPECT_TRUE(Says(wire, "line segment(s), drawn by the viewer itself")) << wire.output;
    EXPECT_TRUE(Says(wire, "value range   none\n  colour range  0 .. 5\n")) << wire.output;
    EXPECT_FALSE(Says(wire, "warning")) << wire.output;
    const Coverage coverage = MeasureCoverage(corvane_view::ReadPng(OutputPath("wire.msh.png")));
    EXPECT_GT(coverage.WidthFraction(corvane_view::ReadPng(OutputPath("wire.msh.png"))), 0.5);
}

TEST(ModelInput, EveryViewOnTheMeshIsShownAndNoNumbersStayOutOfTheRange) {
    struct Case {
        const char* view;
        const char* how;
        const char* range;
    };
    // block-views.msh: 232 nodes; views written by the fixture in this order.
    for (const Case& c : {
             Case{"0", "node values, 232 of 232 nodes with a value", "value range   0 .. 10\n"},
             Case{"1", "element values, each element's own, 232 of 232", "1 .. 1\n"},
             Case{"2", "node values, 78 of 232 nodes with a value", "value range   0 .. 10\n"},
             Case{"3", "node values, 230 of 232 nodes with a value", "value range   0 .. 10\n"},
             Case{"4", "element node values averaged to the nodes", "value range   0 .. 10\n"},
         }) {
        SCOPED_TRACE(c.view);
        const RunResult run = RunModel("block-views.msh", {"--result-view", c.view});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Says(run, c.how)) << run.output;
        EXPECT_TRUE(Says(run, c.range)) << run.output;
    }
    const RunResult odd = RunModel("block-views.msh", {"--result-view", "3"});
    EXPECT_TRUE(Says(odd, "warning: 2 value(s) of view 3 are not finite numbers")) << odd.output;
}

TEST(ModelInput, ResultThatNoMeshsetShowsIsWarnedAboutAndAFixedRangeIsReported) {
    // Analysis 7 is valid for no item type of a solid part: no legend, but a warning.
    const RunResult none = RunModel("block-views.msh", {"--analysis", "7"});
    ASSERT_EQ(none.exitCode, 0) << none.output;
    EXPECT_TRUE(Says(none, "warning: no visible meshset shows analysis 7, result 4"))
        << none.output;
    const RunResult fixed = RunModel("block-views.msh", {"--range", "-5:20"});
    ASSERT_EQ(fixed.exitCode, 0) << fixed.output;
    EXPECT_TRUE(Says(fixed, "value range   0 .. 10\n  colour range  -5 .. 20\n")) << fixed.output;
}

}  // namespace
}  // namespace corvane_view_test
