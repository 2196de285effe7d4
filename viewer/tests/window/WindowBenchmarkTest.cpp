// The window's benchmark takes the path a user's turn takes: a scripted orbit draws the kept
// batches (the sample's point markers, which face the camera, turned with the view rather than
// painted again), and the same turn is timed offscreen through EGL beside it.
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace corvane_view_test {
namespace {

using corvane_view::Image;
using corvane_view::ReadPng;

#define SKIP_WITHOUT_DISPLAY() \
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed"

// The model's part of an 800 x 600 window: right of the panels, left of the legend, above
// the status line.
Image ViewPart(const Image& image) {
    const int x0 = 250, x1 = 672, y1 = 572;
    Image out(x1 - x0, y1);
    for (int y = 0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) std::copy_n(image.At(x, y), 4, out.At(x - x0, y));
    }
    return out;
}

TEST(WindowBenchmark, ScriptedOrbitKeepsTheBatchesAndIsTimedOffscreenToo) {
    SKIP_WITHOUT_DISPLAY();
    const std::string script = OutputPath("benchmark.txt");
    std::ofstream(script) << "benchmark 6\nbenchmark 6 anew\nbenchmark 3 offscreen\n";
    const RunResult run = RunViewerOnVirtualDisplay(
        {"--script", script, "--size", "640x480", "--no-report", "--computed-result"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("benchmark orbit at 640 x 480: 6 frames"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("new vertices a frame; batches built 0 times"), std::string::npos)
        << "a scripted orbit rebuilt the batches\n"
        << run.output;
    EXPECT_NE(run.output.find("batches built anew, at 640 x 480: 6 frames"), std::string::npos);
    EXPECT_NE(run.output.find("batches built 6 times"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("benchmark orbit offscreen at "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("3 frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("through the EGL"), std::string::npos) << run.output;
}

TEST(WindowBenchmark, UnknownModeNamesTheLine) {
    SKIP_WITHOUT_DISPLAY();
    const std::string script = OutputPath("bad-mode.txt");
    std::ofstream(script) << "orbit 5 0\nbenchmark 6 twice\n";
    const RunResult run = RunViewerOnVirtualDisplay({"--script", script, "-q"});
    EXPECT_EQ(run.exitCode, 5) << run.output;
    EXPECT_NE(run.output.find(script + ":2: usage: benchmark FRAMES [anew|offscreen]"),
              std::string::npos)
        << run.output;
}

// Turned with the view, the kept markers are where a frame painted anew puts them.
TEST(WindowBenchmark, KeptMarkersFaceTheTurnedCameraAsNewOnesDo) {
    SKIP_WITHOUT_DISPLAY();
    const std::string kept = OutputPath("kept.png"), built = OutputPath("built.png");
    const std::string script = OutputPath("turn.txt");
    // "set bands 12" changes nothing drawn but builds the batches anew.
    std::ofstream(script) << "orbit 30 20\nfit\nscreenshot " << kept
                          << "\nset bands 12\nscreenshot " << built << '\n';
    const RunResult run = RunViewerOnVirtualDisplay(
        {"--script", script, "--size", "800x600", "--computed-result", "--show-all", "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image a = ViewPart(ReadPng(kept)), b = ViewPart(ReadPng(built));
    EXPECT_GT(MeasureCoverage(a).pixels, a.width * a.height / 20);
    EXPECT_LT(DifferingFraction(a, b, 8) * a.width * a.height, 10.0);
}

}  // namespace
}  // namespace corvane_view_test
