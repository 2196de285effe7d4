// Slicing and iso-surfaces in the window, as a script drives them on a virtual display: the
// block of the test models with its view "Height" (each node's z, 0 to 10), seen from the top;
// the deformed shape changed live and following the step shown, seen from the front.
#include "drawing/ColorMap.h"
#include "output/PngFile.h"
#include "run/ViewerSession.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"
#include "window/LiveSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace corvane_view_test {
namespace {

using corvane_view::ColorMap;
using corvane_view::Image;
using corvane_view::ReadPng;
using corvane_view::Rgb;

// Pixels of the colour of 45 % of the range in the part of the window right of the panels.
long BandPixels(const Image& image) {
    const Rgb band = ColorMap(12).At(0.45);
    long count = 0;
    for (int y = 0; y < 900; ++y) {
        for (int x = 345; x < 1100; ++x) {
            const unsigned char* p = image.At(x, y);
            bool near = true;
            for (int k = 0; k < 3; ++k) near = near && std::abs(int(p[k]) - int(band[k])) <= 3;
            count += near ? 1 : 0;
        }
    }
    return count;
}

TEST(WindowTools, SlicesAndIsoSurfacesComeAndGoLive) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string dir = OutputPath("");
    const std::string script = dir + "tools.txt";
    std::ofstream(script) << "view top\n"
                             "slice z:45%\n"
                             "screenshot " +
                                 dir +
                                 "slice.png\n"
                                 "iso 4.5,20\n"
                                 "screenshot " +
                                 dir +
                                 "iso.png\n"
                                 "iso off\n"
                                 "screenshot " +
                                 dir +
                                 "none.png\n"
                                 "slice w:3\n";
    const RunResult run =
        RunViewerOnVirtualDisplay({ModelPath("block-views.msh"), "--script", script, "--size",
                                   "1280x960", "--lighting", "flat", "-q"});
    // The last line is refused with the reason, after the others ran.
    EXPECT_EQ(run.exitCode, 5) << run.output;
    EXPECT_NE(run.output.find("tools.txt:8: cannot slice"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("iso: 20 lies outside"), std::string::npos) << run.output;
    const long area = 755L * 900;
    EXPECT_GT(BandPixels(ReadPng(dir + "slice.png")), area / 20);
    EXPECT_GT(BandPixels(ReadPng(dir + "iso.png")), area / 20);
    // Without a tool the top face shows the top's value, not 4.5.
    EXPECT_LT(BandPixels(ReadPng(dir + "none.png")), area / 200);
}

TEST(WindowTools, VectorComponentAndArrowsChangeLive) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string dir = OutputPath("");
    const std::string script = dir + "vectors.txt";
    std::ofstream(script) << "set result-view 1\n"
                             "screenshot " +
                                 dir +
                                 "magnitude.png\n"
                                 "set component x\n"
                                 "screenshot " +
                                 dir +
                                 "x.png\n"
                                 "set component z\n"
                                 "set arrows\n"
                                 "screenshot " +
                                 dir + "arrows.png\n";
    const RunResult run = RunViewerOnVirtualDisplay(
        {ModelPath("block-vectors.msh"), "--script", script, "--size", "1280x960", "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // x is 0 everywhere: one colour, unlike the magnitude's bands; the arrows add pixels.
    const Image magnitude = ReadPng(dir + "magnitude.png"), x = ReadPng(dir + "x.png"),
                arrows = ReadPng(dir + "arrows.png");
    long differing = 0, arrowPixels = 0;
    for (int py = 0; py < 900; ++py) {
        for (int px = 345; px < 1100; ++px) {
            differing += !std::equal(magnitude.At(px, py), magnitude.At(px, py) + 3, x.At(px, py));
            arrowPixels +=
                !std::equal(magnitude.At(px, py), magnitude.At(px, py) + 3, arrows.At(px, py));
        }
    }
    EXPECT_GT(differing, 10000);
    EXPECT_GT(arrowPixels, 1000);
}

// Height over width of what is drawn right of the panels (the view's corner is background).
double DrawnHeightOverWidth(const Image& shot) {
    Image view(1100 - 345, 900);
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) std::copy_n(shot.At(345 + x, y), 4, view.At(x, y));
    }
    const Coverage c = MeasureCoverage(view);
    return double(c.maxY - c.minY + 1) / double(c.maxX - c.minX + 1);
}

TEST(WindowTools, TheDeformedShapeChangesLiveAndGoesBack) {
    // The block's "Displacement" (0, 0, x / 4) lifts its end x = 40 by 10 at scale 1: seen from
    // the front, the 40 x 10 block becomes 40 x 20.
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string dir = OutputPath("");
    const std::string script = dir + "deform.txt";
    std::ofstream(script) << "view front\n"
                             "set deform 1:1\n"
                             "screenshot " +
                                 dir +
                                 "deformed.png\n"
                                 "set deform default\n"
                                 "screenshot " +
                                 dir +
                                 "undeformed.png\n"
                                 "set deform 0\n";
    const RunResult run = RunViewerOnVirtualDisplay(
        {ModelPath("block-vectors.msh"), "--script", script, "--size", "1280x960", "-q"});
    // The last line is refused: "Height" is no vector view; the nodes stay as they were.
    EXPECT_EQ(run.exitCode, 5) << run.output;
    EXPECT_NE(run.output.find("view 0 'Height' is no node-based vector view"), std::string::npos)
        << run.output;
    EXPECT_NEAR(DrawnHeightOverWidth(ReadPng(dir + "deformed.png")), 20.0 / 40.0, 0.03);
    EXPECT_NEAR(DrawnHeightOverWidth(ReadPng(dir + "undeformed.png")), 10.0 / 40.0, 0.03);
}

TEST(WindowTools, TheDeformationFollowsTheStepShown) {
    // "Warpage" lifts the end x = 40 by 10 (s + 1) at step s; at scale 0.4 the 40 x 10 block is
    // 14, 18 and 22 high from the front as the steps of the result "Growing" go by.
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string dir = OutputPath("");
    const std::string script = dir + "steps.txt";
    std::ofstream(script) << "view front\n"
                             "set deform 1:0.4\n"
                             "screenshot " +
                                 dir +
                                 "step0.png\n"
                                 "step\n"
                                 "step\n"
                                 "screenshot " +
                                 dir + "step2.png\n";
    const RunResult run = RunViewerOnVirtualDisplay(
        {ModelPath("block-warping.msh"), "--script", script, "--size", "1280x960", "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NEAR(DrawnHeightOverWidth(ReadPng(dir + "step0.png")), 14.0 / 40.0, 0.03);
    EXPECT_NEAR(DrawnHeightOverWidth(ReadPng(dir + "step2.png")), 22.0 / 40.0, 0.03);
}

TEST(WindowTools, AChosenDeformScaleStaysWhileTheStepsChange) {
    // Chosen on step 0 (the end x = 40 lifted by 10), the scale stays at step 2 (lifted by 30),
    // so that the steps compare; every node moves from where it was loaded.
    corvane_view::ViewerOptions options;
    options.modelPath = ModelPath("block-warping.msh");
    options.deform = "1";
    corvane_view::ViewerSession session(options, nullptr, true);
    const double scale = session.deformScale;
    EXPECT_GT(scale, 0.0);
    corvane_view::ViewerOptions stepped = options;
    stepped.resultStep = 2;
    corvane_view::ApplyLiveSettings(session, options, stepped);
    EXPECT_DOUBLE_EQ(session.deformScale, scale);
    std::size_t ends = 0;
    for (unsigned int node = 1; node <= session.database->NodeCount(); ++node) {
        const double* rest = &session.restNodes[3 * (node - 1)];
        if (rest[0] != 40.0) continue;
        ++ends;
        EXPECT_NEAR(session.database->NodeCoordinates(node)[2] - rest[2], 30.0 * scale, 1e-9);
    }
    EXPECT_GT(ends, 0u);
}

}  // namespace
}  // namespace corvane_view_test
