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
    const RunResult run = RunViewer({model, "--size", "200x150", "-o", picture}, target.string());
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
    return name + "_order" + std::to_string(info.param.order);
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
        // Post-processing only: no mesh and no geometry.
        Example{"tutorial", "t9.geo", {"view3.pos"}, 1, "holds neither a mesh nor a geometry", 2}),
    Name);

}  // namespace
}  // namespace corvane_view_test
