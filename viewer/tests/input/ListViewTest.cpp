// List-based views written here in gmsh's parsed format: each element keeps nodes of its own,
// so a jump in the values across an edge stays a jump, while nodes where every step gives the
// same value are welded into one.
#include "drawing/ColorMap.h"
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace corvane_view_test {
namespace {

using corvane_view::ColorMap;
using corvane_view::Image;
using corvane_view::ReadPng;

bool Near(const unsigned char* p, const corvane_view::Rgb& c) { return NearColor(p, c, 3); }

TEST(ListView, AJumpAcrossAnEdgeStaysAJump) {
    // Two triangles of the unit square meet along its diagonal: one at 0, the other at 10.
    const std::string pos = OutputPath("jump.pos");
    std::ofstream(pos) << "View \"Jump\" {\n"
                          "ST(0,0,0, 1,0,0, 0,1,0){0,0,0};\n"
                          "ST(1,0,0, 1,1,0, 0,1,0){10,10,10};\n"
                          "};\n";
    const std::string png = OutputPath("jump.png");
    const RunResult run = RunViewer({pos, "--view", "top", "--size", "200x200", "--supersample",
                                     "1", "--no-legend", "--lighting", "flat", "-o", png});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("6 of 6 nodes with a value"), std::string::npos) << run.output;
    const Image image = ReadPng(png);
    const ColorMap map(12);
    // Beside the diagonal on both sides: the end colours, no band between them anywhere.
    EXPECT_TRUE(Near(image.At(80, 120), map.At(0.0)));  // lower left triangle, x + y < 1
    EXPECT_TRUE(Near(image.At(120, 80), map.At(1.0)));  // upper right triangle
    long middle = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) middle += Near(image.At(x, y), map.At(0.5)) ? 1 : 0;
    }
    EXPECT_EQ(middle, 0);
}

TEST(ListView, NodesWithTheSameValuesAtEveryStepAreWelded) {
    // Two steps; the shared nodes agree at both, so the square has 4 nodes, not 6. A third
    // triangle agrees at the first step only: its nodes stay its own.
    const std::string pos = OutputPath("weld.pos");
    std::ofstream(pos) << "View \"Weld\" {\n"
                          "ST(0,0,0, 1,0,0, 0,1,0){0,1,2, 0,2,4};\n"
                          "ST(1,0,0, 1,1,0, 0,1,0){1,3,2, 2,6,4};\n"
                          "ST(1,0,0, 2,0,0, 1,1,0){1,3,3, 5,5,5};\n"
                          "};\n";
    const RunResult run = RunViewer({pos, "--step", "1", "-o", OutputPath("weld.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("2 step(s), list-based, placed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("7 of 7 nodes with a value"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("value range   0 .. 6"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace corvane_view_test
