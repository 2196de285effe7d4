// Every setting a script's "set" changes shows in the window at once, and a later "set" takes it
// back: the picture after the undoing "set" is the picture before the first one.
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::Image;
using corvane_view::ReadPng;

// The model's part of a 900 x 700 window: right of the panels, left of the legend, above the
// status line.
Image ViewPart(const Image& image) {
    // The margins are fixed pixels, not fractions: a 900 x 700 picture leaves columns 360 to 699
    // and rows 0 to 659, so 340 x 660. The picture must be wider than 560 and higher than 40 for
    // anything to remain.
    const int x0 = 360, x1 = image.width - 200, y1 = image.height - 40;
    Image out(x1 - x0, y1);
    for (int y = 0; y < y1; ++y) {
        // Four bytes are copied per pixel, though DifferingFraction compares just the first three.
        for (int x = x0; x < x1; ++x) std::copy_n(image.At(x, y), 4, out.At(x - x0, y));
    }
    return out;
}

// One row of the test. The name goes into two file names, so it must be unique among the rows, or
// a later screenshot would overwrite an earlier one.
struct Toggle {
    const char* name;
    const char* set;
    const char* undo;
};

// The rows run in order in one window, so each undo must bring back the starting state: what it
// leaves behind would also show in the rows after it.
const Toggle kToggles[] = {
    {"zoom", "set zoom 2", "set zoom default"},
    {"azimuth", "set azimuth 60", "set azimuth 0"},
    {"elevation", "set elevation -40", "set elevation default"},
    {"view", "set view top", "set view iso"},
    {"focus", "set focus ColdRunner", "set focus default"},
    {"lighting", "set lighting off", "set lighting default"},
    {"model-colors", "set model-colors", "set model-colors off"},
    {"range", "set range 0:0.3", "set range default"},
    {"bands", "set bands 4", "set bands default"},
    {"result", "set no-result", "set computed-result"},
    {"visibility", "set hide CoolantChannel,ColdRunner", "set show CoolantChannel,ColdRunner"},
    {"clip", "set clip y:0", "set clip default"},
    {"representation", "set representation shading", "set representation default"},
    {"background", "set background 202020", "set background default"},
};

TEST(WindowLiveSettings, EachSettingShowsAndALaterSetTakesItBack) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    // Joining an empty name leaves a trailing separator, so file names can be appended directly.
    const std::string directory = OutputPath("");
    std::ofstream script(directory + "live.txt");
    script << "screenshot " << directory << "base.png\n";
    for (const Toggle& toggle : kToggles) {
        script << toggle.set << "\nscreenshot " << directory << toggle.name << "-set.png\n"
               << toggle.undo << "\nscreenshot " << directory << toggle.name << "-undone.png\n";
    }
    // The resize comes last because DifferingFraction gives 1.0 for pictures of unequal size.
    script << "set size 640x480\nscreenshot " << directory << "small.png\n";
    // Closing flushes the script to disk before the viewer, a separate process, reads it.
    script.close();
    const RunResult run =
        RunViewerOnVirtualDisplay({"--script", directory + "live.txt", "--size", "900x700", "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image base = ViewPart(ReadPng(directory + "base.png"));
    for (const Toggle& toggle : kToggles) {
        SCOPED_TRACE(toggle.set);
        const std::string name = toggle.name;
        // Of the 224400 pixels compared, a set must change more than 2244 and an undo may leave at
        // most 224 different. A channel that is off by 8 still counts as equal, one off by 9 does
        // not.
        EXPECT_GT(DifferingFraction(base, ViewPart(ReadPng(directory + name + "-set.png")), 8),
                  0.01);
        EXPECT_LT(DifferingFraction(base, ViewPart(ReadPng(directory + name + "-undone.png")), 8),
                  0.001)
            << "'" << toggle.undo << "' did not take it back";
    }
    const Image small = ReadPng(directory + "small.png");
    EXPECT_EQ(small.width, 640);
    EXPECT_EQ(small.height, 480);
}

TEST(WindowLiveSettings, WhatCannotChangeLiveStopsTheScriptSayingWhy) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string script = OutputPath("not-live.txt");
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the run.
    std::ofstream(script) << "set zoom 1.5\nset perspective\n";
    const RunResult run = RunViewerOnVirtualDisplay({"--script", script, "-q"});
    EXPECT_EQ(run.exitCode, 5) << run.output;
    EXPECT_NE(run.output.find("not-live.txt:2: --perspective cannot change in a running window"),
              std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace corvane_view_test
