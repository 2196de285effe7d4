// Files nobody here wrote: a selection of gmsh's own tutorials and demos (Debian's gmsh-doc),
// drawn with the viewer's defaults. Each ends in a picture that shows the model or in one clear
// error. survey.py beside this file runs all of them and writes the table in docs/viewer.md.
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

namespace fs = std::filesystem;

const fs::path kGmshDoc = "/usr/share/doc/gmsh-doc/doc/gmsh";

// Copies a file of gmsh-doc into the output folder, unpacking it when Debian gzipped it.
void CopyUnpacked(const fs::path& folder, const std::string& name, const fs::path& target) {
    fs::create_directories(target);
    if (fs::exists(folder / name)) {
        fs::copy_file(folder / name, target / name, fs::copy_options::overwrite_existing);
        return;
    }
    gzFile packed = gzopen((folder / (name + ".gz")).c_str(), "rb");
    ASSERT_NE(packed, nullptr) << "gmsh-doc has no " << (folder / name);
    std::ofstream out(target / name, std::ios::binary);
    char buffer[1 << 16];
    for (int read; (read = gzread(packed, buffer, sizeof buffer)) > 0;) out.write(buffer, read);
    gzclose(packed);
}

struct Example {
    const char* folder;
    const char* file;
    std::vector<const char*> alsoNeeds;  // files it merges or includes
    int order;
    const char* says;  // part of what the viewer says; for a failure, its error
    int exitCode;
    std::vector<const char*> arguments = {};  // given after the file
};

void PrintTo(const Example& example, std::ostream* out) {
    *out << example.folder << "/" << example.file << " at order " << example.order;
}

class GmshDocExample : public ::testing::TestWithParam<Example> {};

TEST_P(GmshDocExample, EndsInAPictureOrOneClearError) {
    const Example& example = GetParam();
    if (!fs::is_directory(kGmshDoc)) GTEST_SKIP() << "gmsh-doc is not installed";
    const fs::path target = OutputPath("gmsh-doc") + "/" + example.folder;
    CopyUnpacked(kGmshDoc / example.folder, example.file, target);
    for (const char* other : example.alsoNeeds)
        CopyUnpacked(kGmshDoc / example.folder, other, target);
    std::string model = example.file;
    if (example.order == 2) {
        // Meshed at second order: the same geometry, with the order set before it is meshed.
        model = "order2-" + model;
        std::ofstream(target / model)
            << "Mesh.ElementOrder = 2;\nInclude \"" << example.file << "\";\nSetOrder 2;\n";
    }
    const std::string picture = (target / (model + ".png")).string();
    std::vector<std::string> arguments = {model, "--size", "200x150", "-o", picture};
    arguments.insert(arguments.end(), example.arguments.begin(), example.arguments.end());
    const RunResult run = RunViewer(arguments, target.string());
    EXPECT_EQ(run.exitCode, example.exitCode) << run.output;
    EXPECT_NE(run.output.find(example.says), std::string::npos) << run.output;
    if (example.exitCode != 0) {
        EXPECT_EQ(run.output.find("error:"), run.output.rfind("error:")) << "one error";
        return;
    }
    const corvane_view::Image image = corvane_view::ReadPng(picture);
    EXPECT_GT(MeasureCoverage(image).pixels, image.width * image.height / 50) << "blank";
}

std::string Name(const ::testing::TestParamInfo<Example>& info) {
    std::string name;
    for (const char* c = info.param.file; *c != '.'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    name += "_order" + std::to_string(info.param.order);
    for (const char* argument : info.param.arguments) {
        name += '_';
        for (const char* c = argument; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Viewer, GmshDocExample,
    ::testing::Values(
        // Groups named freely: drawn as Plastic with one warning.
        Example{"tutorial", "t1.geo", {}, 1, "warning: physical groups that name no item type", 0},
        Example{"tutorial", "t1.geo", {}, 2, "Tri ", 0},
        // Embedded points and curves: a node meshset and lines drawn by the viewer.
        Example{"tutorial", "t15.geo", {"t1.geo"}, 1, "drawn by the viewer itself", 0},
        // An STL surface classified into a geometry whose volume holds no elements.
        Example{"tutorial", "t13.geo", {"t13_data.stl"}, 1, "no physical groups", 0},
        Example{"tutorial", "t21.geo", {}, 1, "'Left', 'Right'", 0},
        // Boolean operations on OpenCASCADE solids, meshed at both orders.
        Example{"demos/boolean", "boolean.geo", {}, 2, "Tet ", 0},
        // List-based views: placed with nodes of their own and drawn as the result, every
        // step; the views the plugins of t9 make; text alone leaves the model without result.
        Example{"tutorial",
                "t9.geo",
                {"view3.pos"},
                1,
                "0 'A 3D scalar field' List, 1 step(s), list-based",
                0},
        Example{"tutorial",
                "t9.geo",
                {"view3.pos"},
                1,
                "A 3D scalar field_Levelset (view 2",
                0,
                {"--result-view", "2"}},
        Example{"tutorial",
                "t8.geo",
                {"t1.geo", "view1.pos", "view4.pos"},
                1,
                "Result     A scalar field (view 0, step 0, list values",
                0},
        Example{"tutorial", "t4.geo", {}, 1, "0 'comments' List, 1 step(s) (not selectable", 0},
        Example{"tutorial", "view1.pos", {}, 1, "(view 0, step 4, list values", 0, {"--step", "4"}},
        Example{"tutorial", "view2.pos", {}, 1, "A vector field (magnitude)", 0, {"--arrows"}},
        Example{"tutorial", "view3.pos", {}, 1, "active tool   iso-surface", 0, {"--iso", "0.67"}},
        Example{"tutorial", "view4.pos", {}, 1, "list-based, placed", 0},
        Example{"tutorial", "view5.msh", {}, 1, "Nodal scalar map", 0}),
    Name);

// gmsh's 1D demos, drawn from above: the lines are at least 2 pixels of at least 3:1 contrast
// with the background wide, in their item colours and in result colours, on a light background
// and a dark one.
TEST(GmshDocLines, OneDimensionalDemosStandOutFromTheBackground) {
    if (!fs::is_directory(kGmshDoc)) GTEST_SKIP() << "gmsh-doc is not installed";
    struct Demo {
        const char* folder;
        const char* file;
        std::vector<const char*> alsoNeeds;
    };
    const Demo demos[] = {
        {"demos/simple_geo",
         "tower.geo",
         {"tower.i1", "tower.i2", "tower.i3", "tower.i4", "tower.i5"}},
        {"demos/boolean", "spline.geo", {}},
    };
    for (const Demo& demo : demos) {
        const fs::path target = OutputPath("lines") + "/" + demo.folder;
        CopyUnpacked(kGmshDoc / demo.folder, demo.file, target);
        for (const char* other : demo.alsoNeeds)
            CopyUnpacked(kGmshDoc / demo.folder, other, target);
        for (const std::vector<std::string>& options :
             {std::vector<std::string>{}, {"--background", "202020"}}) {
            SCOPED_TRACE(std::string(demo.file) + (options.empty() ? "" : " on dark"));
            const std::string picture =
                (target / (std::string(demo.file) + (options.empty() ? "" : "-dark") + ".png"))
                    .string();
            std::vector<std::string> arguments = {demo.file, "--view",  "top",
                                                  "--size",  "300x220", "--no-legend",
                                                  "-q",      "-o",      picture};
            arguments.insert(arguments.end(), options.begin(), options.end());
            const RunResult run = RunViewer(arguments, target.string());
            ASSERT_EQ(run.exitCode, 0) << run.output;
            ContrastingPixels pixels = MeasureContrasting(corvane_view::ReadPng(picture));
            EXPECT_GT(pixels.perColumn.size(), 30u);  // the lines span part of the picture
            EXPECT_GE(pixels.MedianWidth(), 2);
        }
    }
}

}  // namespace
}  // namespace corvane_view_test
