// Models as other programs write them: groups named freely, points and lines, models without
// groups, and views that are partial, element-based or hold values that are no numbers.
#include "drawing/GroupColors.h"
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

// The report's lines from "Model" to "Scene", without the file name and settings that differ.
std::string MeshsetLines(const RunResult& run) {
    const std::size_t begin = run.output.find("Meshsets by item type");
    const std::size_t end = run.output.find("Scene\n", begin);
    if (begin == std::string::npos || end == std::string::npos) return "";
    return run.output.substr(begin, end - begin);
}

TEST(ModelInput, ElementsInNoPhysicalGroupAreDrawnAlikeInEveryFileFormat) {
    // gmsh writes physical tag 0 for "no physical group": in msh 2.2 the volume's tetrahedra
    // then hold tag 0, in msh 4.1 the volume is in a group of tag 0. Either way they are the
    // meshset of no physical group, beside the wall.
    const RunResult text22 = RunModel("tag0-22.msh");
    ASSERT_EQ(text22.exitCode, 0) << text22.output;
    EXPECT_TRUE(Says(text22, "#0 'wall'  visible, Tri ")) << text22.output;
    EXPECT_TRUE(Says(text22, "#1 '(no physical group, volumes)'  visible, Tet ")) << text22.output;
    EXPECT_TRUE(Says(text22, "Left out   no element\n")) << text22.output;
    for (const char* file : {"tag0-41.msh", "tag0-binary.msh"}) {
        SCOPED_TRACE(file);
        const RunResult run = RunModel(file);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(MeshsetLines(run), MeshsetLines(text22));
        EXPECT_TRUE(Says(run, "Left out   no element\n")) << run.output;
    }
    // Meshed here, the box's other five faces and its edges are in no group and lie on the
    // volume's skin: counted as left out, and the meshsets are those of the files.
    const RunResult geometry = RunModel("tag0.geo");
    ASSERT_EQ(geometry.exitCode, 0) << geometry.output;
    EXPECT_EQ(MeshsetLines(geometry), MeshsetLines(text22));
    EXPECT_TRUE(Says(geometry,
                     "element(s) in no physical group, on the faces, edges or corners "
                     "of elements of a higher dimension: drawn as part of those"))
        << geometry.output;
}

TEST(ModelInput, AnElementInTwoGroupsCountsOnceInEachWhateverTheFormat) {
    const RunResult text22 = RunModel("two-groups-22.msh");
    const RunResult text41 = RunModel("two-groups-41.msh");
    ASSERT_EQ(text22.exitCode, 0) << text22.output;
    EXPECT_EQ(MeshsetLines(text22), MeshsetLines(text41));
    EXPECT_TRUE(Says(text41, "'inlet'  visible, Tri ")) << text41.output;
}

TEST(ModelInput, SkinElementsWithoutTopologyAreLeftOutAndCounted) {
    // msh 2.2 with every element: the skin quadrangles, edges and corners of the hexahedra are
    // entities of their own, with nothing to say they bound the volume.
    const RunResult run = RunModel("hex-skin-22.msh");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Says(run, "1 meshset(s)")) << run.output;
    EXPECT_TRUE(Says(run, "#0 '(no physical group, volumes)'  visible, Hex 64\n")) << run.output;
    // 6 x 16 quadrangles, 12 x 4 line segments, 8 corner points.
    EXPECT_TRUE(Says(run, "Left out   152 element(s) in no physical group")) << run.output;
}

TEST(ModelInput, ShellTrianglesWoundAgainstEachOtherShowNoEdgeBetweenThem) {
    // Feature edges alone, seen from above: the plate's outline is drawn, its diagonal (where
    // the two triangles, wound in opposite senses, meet flat) is not.
    const RunResult run = RunModel("plate-mixed.geo", {"--view", "top", "--representation",
                                                       "feature-edge", "--size", "200x200"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const corvane_view::Image image = corvane_view::ReadPng(OutputPath("plate-mixed.geo.png"));
    const unsigned char* background = image.At(2, 2);
    int drawn = 0;
    // The middle half of the diagonal, well away from the outline.
    for (int i = 70; i <= 130; ++i) {
        for (int d = -2; d <= 2; ++d) {
            const unsigned char* pixel = image.At(i, 200 - 1 - i + d);
            const unsigned char* mirror = image.At(i, i + d);
            for (int k = 0; k < 3; ++k) {
                drawn += pixel[k] != background[k] || mirror[k] != background[k] ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(drawn, 0);
    EXPECT_GT(MeasureCoverage(image).WidthFraction(image), 0.8);  // the outline is there
}

TEST(ModelInput, AFlatModelIsSeenSquareOnUnlessAViewIsGiven) {
    const RunResult flat = RunModel("shell-quads.msh");
    ASSERT_EQ(flat.exitCode, 0) << flat.output;
    EXPECT_TRUE(Says(flat, "  view          top (the model lies in the plane z = 0)\n"))
        << flat.output;
    const corvane_view::Image image = corvane_view::ReadPng(OutputPath("shell-quads.msh.png"));
    EXPECT_GT(MeasureCoverage(image).WidthFraction(image), 0.6);  // not a sliver
    const RunResult given = RunModel("shell-quads.msh", {"--view", "iso"});
    EXPECT_TRUE(Says(given, "  view          iso (--view)\n")) << given.output;
    const RunResult solid = RunModel("block-plain.msh");
    EXPECT_TRUE(Says(solid, "  view          iso (the default)\n")) << solid.output;
}

// How often a colour occurs exactly in the picture.
int CountColor(const corvane_view::Image& image, const corvane_view::Rgb& color) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = image.At(x, y);
            count += p[0] == color[0] && p[1] == color[1] && p[2] == color[2] ? 1 : 0;
        }
    }
    return count;
}

TEST(ModelInput, GroupsOfOneItemTypeAreToldApartAndWallsInsideVolumesShow) {
    // Three groups drawn as Plastic: the volume keeps the item colour, the others take shades,
    // and the key shows a swatch of each.
    const RunResult run = RunModel("sphere-channel.geo", {"--size", "400x300"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const corvane_view::Image image = corvane_view::ReadPng(OutputPath("sphere-channel.geo.png"));
    const corvane_view::Rgb plastic = {255, 255, 198};
    for (int shade = 0; shade < 3; ++shade) {
        SCOPED_TRACE(shade);
        EXPECT_GE(CountColor(image, corvane_view::ItemColorShade(plastic, shade)), 25);
    }
    // The sphere's wall lies inside the fluid volume: the volume is drawn see-through.
    EXPECT_TRUE(Says(run, "  inner walls   volumes see-through: 'sphere' lies inside one"))
        << run.output;
    const RunResult opaque =
        RunModel("sphere-channel.geo",
                 {"--size", "400x300", "--inner-walls", "off", "-o", OutputPath("opaque.png")});
    ASSERT_EQ(opaque.exitCode, 0) << opaque.output;
    EXPECT_TRUE(Says(opaque, "  inner walls   volumes opaque\n")) << opaque.output;
    EXPECT_GT(DifferingFraction(image, corvane_view::ReadPng(OutputPath("opaque.png")), 30), 0.1);
    // A wall on the volume's face shows anyway: the volume stays opaque.
    const RunResult face = RunModel("tag0-41.msh");
    EXPECT_TRUE(Says(face, "  inner walls   volumes opaque\n")) << face.output;
}

TEST(ModelInput, DimensionChoosesHowFarAGeometryIsMeshed) {
    struct Case {
        const char* dimension;
        const char* meshset;  // the report's line of the channel's meshset, or of its walls
    };
    // The channel's groups are a volume and two surfaces; meshed up to surfaces, the volume's
    // group holds nothing and the walls are all there is.
    for (const Case& c : {Case{"3", "'fluid'  visible, Tet "}, Case{"2", "'sphere'  visible, Tri "},
                          Case{"1", "(no physical group, lines)'  visible, no elements"}}) {
        SCOPED_TRACE(c.dimension);
        const RunResult run = RunModel("sphere-channel.geo", {"--dimension", c.dimension});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Says(run, c.meshset)) << run.output;
        if (std::string(c.dimension) != "3") {
            EXPECT_FALSE(Says(run, "Tet ")) << run.output;
        }
    }
    const RunResult mesh = RunModel("tag0-41.msh", {"--dimension", "2"});
    EXPECT_TRUE(Says(mesh, "warning: --dimension meshes a geometry;")) << mesh.output;
    EXPECT_TRUE(Says(mesh, "Tet ")) << mesh.output;
}

TEST(ModelInput, AViewOnAFewNodesIsNotTheResultShownByDefault) {
    const RunResult run = RunModel("block-sparse.msh");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Says(run, "Result     Height (view 1,")) << run.output;
    EXPECT_TRUE(Says(run,
                     "warning: 1 view(s) with values on under a tenth of the mesh, not "
                     "shown unless asked for with --result-view N: 0 'Sparse' (3 of "))
        << run.output;
    const RunResult asked = RunModel("block-sparse.msh", {"--result-view", "0"});
    EXPECT_TRUE(Says(asked, "Result     Sparse (view 0,")) << asked.output;
    EXPECT_FALSE(Says(asked, "under a tenth")) << asked.output;
}

}  // namespace
}  // namespace corvane_view_test
