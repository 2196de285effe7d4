// The window mode as a script drives it on a virtual display, and the offscreen section and
// animation: the block of the test models carries the view "Height", whose value is each node's
// z, so every value the viewer shows or picks can be checked against the point it belongs to.
#include "drawing/Chart.h"
#include "drawing/ColorMap.h"
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::ColorMap;
using corvane_view::Image;
using corvane_view::ReadPng;
using corvane_view::Rgb;

// The part of the window where only the model is drawn: right of the panels, left of the
// legend, above the status line.
struct Region {
    // Both ranges are half-open, so the default region is 755 x 925 pixels. The numbers fit a 1280
    // x 960 window; a session of another size needs other bounds.
    int x0 = 345, x1 = 1100, y0 = 0, y1 = 925;
};

// The test is a plain function pointer, so a lambda passed here must not capture anything. Callers
// that compare with a computed colour keep it in a static local for that reason.
long CountPixels(const Image& image, const Region& region, bool (*test)(const unsigned char*)) {
    long count = 0;
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) count += test(image.At(x, y)) ? 1 : 0;
    }
    return count;
}

Image Crop(const Image& image, const Region& region) {
    // The region's top-left corner becomes pixel (0, 0) of the crop. MeasureCoverage takes its
    // background from there, so the model must not cover that corner.
    Image out(region.x1 - region.x0, region.y1 - region.y0);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::copy_n(image.At(region.x0 + x, region.y0 + y), 4, out.At(x, y));
        }
    }
    return out;
}

struct Pick {
    bool found = false;
    std::string text;
    double z = 0.0, value = 0.0;
};

// The line "pick X Y: ... [point x y z value v]" the script's pick writes.
Pick FindPick(const std::string& output, int occurrence) {
    // The first two coordinates are matched but not captured, which leaves group 1 for the text,
    // group 2 for z and group 3 for the value. A pick line without the bracketed part does not
    // match and so is not counted as an occurrence.
    const std::regex line(R"(pick \d+ \d+: ([^\n]*) \[point \S+ \S+ (\S+) value (\S+)\])");
    Pick pick;
    auto it = std::sregex_iterator(output.begin(), output.end(), line);
    // Occurrences count from 0. With fewer matches than asked for, the iterator stops at its end
    // and the returned Pick has found still false, so callers assert found before they use the
    // numbers.
    for (int i = 0; it != std::sregex_iterator() && i < occurrence; ++i) ++it;
    if (it == std::sregex_iterator()) return pick;
    pick.found = true;
    pick.text = (*it)[1];
    pick.z = std::stod((*it)[2]);
    pick.value = std::stod((*it)[3]);
    return pick;
}

class ScriptedWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!HasVirtualDisplay()) return;
        // ctest runs each test in a process of its own, in parallel: each session writes its
        // files in the directory of its process.
        s_directory = OutputPath("");
        const std::string script = s_directory + "session.txt";
        std::ofstream(script) << "# the block from the iso view\n"
                                 "screenshot " +
                                     s_directory +
                                     "base.png\n"
                                     "pick 720 480\n"
                                     "orbit 40 0\n"
                                     "screenshot " +
                                     s_directory +
                                     "orbit.png\n"
                                     "orbit -40 0\n"
                                     "clip z:45%\n"
                                     "screenshot " +
                                     s_directory +
                                     "clip.png\n"
                                     "pick 720 480\n"
                                     "clip off\n"
                                     "hide Plastic\n"
                                     "screenshot " +
                                     s_directory +
                                     "hidden.png\n"
                                     "show Plastic\n"
                                     "animate on\n"
                                     "time 50%\n"
                                     "screenshot " +
                                     s_directory +
                                     "half.png\n"
                                     "animate off\n"
                                     "set representation wireframe\n"
                                     "set no-legend\n"
                                     "screenshot " +
                                     s_directory +
                                     "wire.png\n"
                                     "set representation result\n"
                                     "set result-view 2\n"
                                     "pick 600 400\npick 650 450\npick 700 500\n"
                                     "pick 750 450\npick 800 400\npick 680 420\n";
        s_run = new RunResult(RunViewerOnVirtualDisplay(
            {ModelPath("block-views.msh"), "--script", script, "--size", "1280x960", "-q"}));
    }
    static void TearDownTestSuite() {
        delete s_run;
        s_run = nullptr;
    }
    void SetUp() override {
        if (s_run == nullptr) GTEST_SKIP() << "xvfb-run is not installed";
        ASSERT_EQ(s_run->exitCode, 0) << s_run->output;
    }
    // A screenshot of the session by the name the script gave after its prefix: "base.png".
    static Image Shot(const std::string& name) {
        return ReadPng(s_directory + name.substr(std::string("window-").size()));
    }

    static RunResult* s_run;
    static std::string s_directory;
};
RunResult* ScriptedWindow::s_run = nullptr;
std::string ScriptedWindow::s_directory;

TEST_F(ScriptedWindow, DrawsTheModelAndRedrawsWhereTheViewTurned) {
    const Image base = Shot("window-base.png");
    ASSERT_EQ(base.width, 1280);
    const Image model = Crop(base, Region{});
    const Coverage coverage = MeasureCoverage(model);
    EXPECT_GT(coverage.pixels, model.width * model.height / 10) << "the view is nearly blank";
    EXPECT_GT(coverage.colors, 10u);
    // A pixel counts as changed when a channel differs by more than 8, and more than 5 % of the
    // region must change.
    EXPECT_GT(DifferingFraction(model, Crop(Shot("window-orbit.png"), Region{}), 8), 0.05);
}

TEST_F(ScriptedWindow, PickNamesTheMeshsetAndTheValueOfTheFieldThere) {
    const Pick pick = FindPick(s_run->output, 0);
    ASSERT_TRUE(pick.found) << s_run->output;
    EXPECT_NE(pick.text.find("Plastic 0 'test'"), std::string::npos) << pick.text;
    EXPECT_NE(pick.text.find("Height = "), std::string::npos) << pick.text;
    // The expected value comes from the picked point itself, so the test need not know where on
    // the block the pixel falls.
    EXPECT_NEAR(pick.value, pick.z, 0.02) << "the field is the height of the point";
}

TEST_F(ScriptedWindow, CutFaceIsCappedWithTheInteriorValue) {
    const Pick pick = FindPick(s_run->output, 1);
    ASSERT_TRUE(pick.found) << s_run->output;
    EXPECT_NE(pick.text.find("on the cut"), std::string::npos) << pick.text;
    // The block is 10 high, so the clip at 45 % cuts it at z = 4.5.
    EXPECT_NEAR(pick.z, 4.5, 0.01);
    EXPECT_NEAR(pick.value, 4.5, 0.02);
    // The cap is unlit: its pixels hold the colour-map band of 45 % of the range.
    static Rgb band;
    // Assigned apart from the declaration, because a static's initialiser would run only once if
    // the test were repeated in one process.
    band = ColorMap(12).At(0.45);
    auto isBand = [](const unsigned char* p) { return NearColor(p, band, 3); };
    const Region region;
    const long area = long(region.x1 - region.x0) * (region.y1 - region.y0);
    // The region has 698375 pixels, so the clipped picture needs more than 34918 in the band's
    // colour. The unclipped one must stay below 3491, which shows that the colour comes from the
    // cap.
    EXPECT_GT(CountPixels(Shot("window-clip.png"), region, isBand), area / 20);
    EXPECT_LT(CountPixels(Shot("window-base.png"), region, isBand), area / 200);
}

TEST_F(ScriptedWindow, PickOverCornersWithoutValueSaysNoValue) {
    // The view "Partial" has a value (the height) at every third node only: a face with a corner
    // without one reads "no value", never the no-value marker mixed into a number.
    int noValue = 0, valued = 0;
    for (int i = 2; i < 8; ++i) {
        const Pick pick = FindPick(s_run->output, i);
        if (pick.found) {
            ++valued;
            EXPECT_NEAR(pick.value, pick.z, 0.02) << pick.text;
        }
    }
    const std::string marker = ": no value [point";
    for (std::size_t at = s_run->output.find(marker); at != std::string::npos;
         at = s_run->output.find(marker, at + 1)) {
        ++noValue;
    }
    EXPECT_EQ(noValue + valued, 6) << s_run->output;
    EXPECT_GT(noValue, 0) << s_run->output;
}

TEST_F(ScriptedWindow, HiddenItemTypeLeavesOnlyTheBackground) {
    const Image hidden = Shot("window-hidden.png");
    const unsigned char* background = hidden.At(400, 20);
    const Rgb color{background[0], background[1], background[2]};
    // Coverage compares with the region's own corner, so zero only proves a single uniform colour.
    // The next check proves that this colour is the background.
    EXPECT_EQ(MeasureCoverage(Crop(hidden, Region{})).pixels, 0);
    EXPECT_EQ(color, (Rgb{232, 236, 242}));
}

TEST_F(ScriptedWindow, AnimationShowsOnlyWhatTheMeltHasReached) {
    // The top of the block holds the highest values (red); halfway through, it is not filled.
    auto isRed = [](const unsigned char* p) { return p[0] > 170 && p[1] < 90 && p[2] < 90; };
    const Region region;
    // Without red in the base picture, finding none at half time would prove nothing.
    EXPECT_GT(CountPixels(Shot("window-base.png"), region, isRed), 1000);
    EXPECT_EQ(CountPixels(Shot("window-half.png"), region, isRed), 0);
    EXPECT_GT(MeasureCoverage(Crop(Shot("window-half.png"), region)).pixels, 1000)
        << "the filled lower half is drawn";
}

TEST_F(ScriptedWindow, SettingsSetOneAfterAnotherAllHold) {
    // The wireframe set first still holds after the legend is turned off.
    const Image wire = Shot("window-wire.png");
    const Region region;
    EXPECT_LT(MeasureCoverage(Crop(wire, region)).pixels,
              MeasureCoverage(Crop(Shot("window-base.png"), region)).pixels / 3);
    // The legend's top band, red, is nowhere: the legend is gone.
    static Rgb top;
    // Bands count from 0, so 11 is the last of the twelve.
    top = ColorMap(12).Band(11);
    auto isTop = [](const unsigned char* p) { return NearColor(p, top, 3); };
    Region right;
    // Moves the region to the strip right of the model, 180 pixels wide, where the legend is
    // drawn; the rows stay the same.
    right.x0 = 1100, right.x1 = 1280;
    EXPECT_GT(CountPixels(Shot("window-base.png"), right, isTop), 100);
    EXPECT_EQ(CountPixels(wire, right, isTop), 0);
}

TEST(WindowScript, StepShowsTheNextTimeStepOfATransientView) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string script = OutputPath("window-steps.txt");
    std::ofstream(script) << "pick 720 480\nstep\npick 720 480\nstep 2\npick 720 480\n";
    const RunResult run =
        RunViewerOnVirtualDisplay({ModelPath("block-steps.msh"), "--script", script, "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // At step s the value is (s + 1) z; two steps on from the last of three is the first again.
    const double factors[] = {1.0, 2.0, 1.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Pick pick = FindPick(run.output, i);
        ASSERT_TRUE(pick.found) << run.output;
        EXPECT_NEAR(pick.value, factors[i] * pick.z, 0.02);
    }
}

TEST(WindowScript, SetChangesTheColourScaleAndRefusesALogScaleFromZero) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string script = OutputPath("window-scale.txt");
    const std::string shot = OutputPath("window-scale.png");
    std::ofstream(script) << "set lighting flat\nset color-map grey\nset range 3:6\n"
                             "screenshot "
                          << shot << "\nset range auto\nset scale log\n";
    const RunResult run =
        RunViewerOnVirtualDisplay({ModelPath("block-views.msh"), "--script", script, "-q"});
    EXPECT_NE(run.exitCode, 0) << run.output;  // xvfb-run may report its own code
    EXPECT_NE(run.output.find(":6: --scale log: a logarithmic scale needs a range above 0"),
              std::string::npos)
        << run.output;
    // The block's height runs from 0 to 10: under 3 and over 6 in their own colours (the grey
    // map's blue and red, shaded by the light), between in greys; the legend's triangles show
    // both colours too.
    const Image image = ReadPng(shot);
    auto isUnder = [](const unsigned char* p) { return p[2] > p[0] + 100 && p[2] > p[1] + 80; };
    auto isOver = [](const unsigned char* p) { return p[0] > p[1] + 100 && p[0] > p[2] + 100; };
    auto isGrey = [](const unsigned char* p) {
        return p[0] == p[1] && p[1] == p[2] && p[0] > 60 && p[0] < 200;
    };
    const Region region;
    const long area = long(region.x1 - region.x0) * (region.y1 - region.y0);
    EXPECT_GT(CountPixels(image, region, isUnder), area / 50);
    EXPECT_GT(CountPixels(image, region, isOver), area / 50);
    EXPECT_GT(CountPixels(image, region, isGrey), area / 50);
    Region legend;
    legend.x0 = 1100, legend.x1 = 1280;
    EXPECT_GT(CountPixels(image, legend, isUnder), 50);
    EXPECT_GT(CountPixels(image, legend, isOver), 50);
}

TEST(WindowScript, PinnedProbeFollowsTheStepsAndIsChartedOverThem) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string script = OutputPath("window-probes.txt");
    const std::string shot = OutputPath("window-probes.png");
    std::ofstream(script) << "probe 720 480\nstep\nprobe list\nset plot-line 20,10,0:20,10,10\n"
                             "screenshot "
                          << shot << "\n";
    const RunResult run =
        RunViewerOnVirtualDisplay({ModelPath("block-steps.msh"), "--script", script, "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // At step s the value is (s + 1) z.
    const std::regex line(R"(probe 1 at \(\S+, \S+, (\S+)\): Growing = (\S+))");
    std::vector<std::pair<double, double>> seen;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), line);
         it != std::sregex_iterator(); ++it) {
        seen.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    }
    ASSERT_EQ(seen.size(), 2u) << run.output;
    EXPECT_NEAR(seen[0].second, seen[0].first, 1e-6);
    EXPECT_NEAR(seen[1].second, 2.0 * seen[1].first, 1e-6);
    // The chart panel at the foot of the view draws the probe's curve over the steps and the
    // curve along the line, each in the first series colour, one chart above the other.
    static Rgb curve;
    curve = corvane_view::SeriesColor(0);
    auto isCurve = [](const unsigned char* p) { return NearColor(p, curve, 2); };
    const Image image = ReadPng(shot);
    Region lower, upper;
    lower.x0 = upper.x0 = 600, lower.x1 = upper.x1 = 1100;
    upper.y0 = 350, upper.y1 = lower.y0 = 650, lower.y1 = 925;
    EXPECT_GT(CountPixels(image, upper, isCurve), 200);
    EXPECT_GT(CountPixels(image, lower, isCurve), 200);
}

TEST(WindowScript, ExtremesAreMarkedOverTheViewOnRequest) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string script = OutputPath("window-extremes.txt");
    const std::string plain = OutputPath("plain.png"), marked = OutputPath("marked.png");
    std::ofstream(script) << "screenshot " << plain << "\nset locate-extremes\nscreenshot "
                          << marked << "\n";
    const RunResult run =
        RunViewerOnVirtualDisplay({ModelPath("block-views.msh"), "--script", script, "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The marks' label boxes are white, which neither the model nor the background is.
    auto isWhite = [](const unsigned char* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; };
    EXPECT_EQ(CountPixels(ReadPng(plain), Region{}, isWhite), 0);
    EXPECT_GT(CountPixels(ReadPng(marked), Region{}, isWhite), 200);
}

TEST(WindowScript, BadScriptStopsBeforeAnyWindowOpens) {
    const std::string script = OutputPath("window-bad.txt");
    std::ofstream(script) << "orbit 10 10\nfly away\n";
    const RunResult run = RunViewer({ModelPath("block-views.msh"), "--script", script, "-q"});
    EXPECT_EQ(run.exitCode, 5) << run.output;
    EXPECT_NE(run.output.find("window-bad.txt:2: unknown command 'fly'"), std::string::npos)
        << run.output;
}

TEST(OffscreenSection, ClipShowsTheCutFaceInTheInteriorValueColour) {
    const std::string path = OutputPath("clip-top.png");
    const RunResult run =
        RunViewer({ModelPath("block-views.msh"), "--clip", "z:45%", "--view", "top", "--size",
                   "200x150", "--supersample", "1", "--no-legend", "-q", "-o", path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image image = ReadPng(path);
    // The middle of the 200 x 150 picture looks straight down on the cut face at z = 4.5, 45 % of
    // the value range.
    EXPECT_TRUE(NearColor(image.At(100, 75), ColorMap(12).At(0.45), 3));

    const RunResult bad = RunViewer({ModelPath("block-views.msh"), "--clip", "w:3", "-q"});
    // A bad option value ends with 1, while the bad script above ends with 2.
    EXPECT_EQ(bad.exitCode, 1) << bad.output;
    EXPECT_NE(bad.output.find("--clip"), std::string::npos) << bad.output;
}

// Decodes a frame of a GIF read with DGifSlurp into RGB.
std::vector<unsigned char> FrameColors(const GifFileType* gif, int frame) {
    const SavedImage& image = gif->SavedImages[frame];
    // A frame's own colour table takes precedence over the file's shared one. With neither, the
    // result is empty.
    const ColorMapObject* map =
        image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    std::vector<unsigned char> rgb;
    const int count = image.ImageDesc.Width * image.ImageDesc.Height;
    for (int i = 0; i < count && map != nullptr; ++i) {
        const GifColorType& c = map->Colors[image.RasterBits[i]];
        rgb.insert(rgb.end(), {c.Red, c.Green, c.Blue});
    }
    return rgb;
}

TEST(OffscreenAnimation, GifHasTheAskedFramesAndTheMeltFrontMoves) {
    const std::string path = OutputPath("fill.gif");
    const RunResult run = RunViewer({ModelPath("block-views.msh"), "--animate", path, "--frames",
                                     "5", "--size", "200x150", "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    // Opening reads only the file's header; DGifSlurp loads the frames, and ImageCount and
    // SavedImages are usable after it.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->ImageCount, 5);
    EXPECT_EQ(gif->SWidth, 200);
    // EXPECT_EQ does not stop the test, so this guard keeps frame 4 from being read out of a
    // shorter file.
    if (gif->ImageCount == 5) {
        const std::vector<unsigned char> first = FrameColors(gif, 0), last = FrameColors(gif, 4);
        ASSERT_EQ(first.size(), last.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < first.size(); ++i) differing += first[i] != last[i] ? 1 : 0;
        // Counts channel values, not pixels: full 200 x 150 frames have 90000 of them, so more
        // than 1800 must differ. Two empty frames fail as well, since 0 is not greater than 0.
        EXPECT_GT(differing, first.size() / 50);
    }
    DGifCloseFile(gif, &error);

    const RunResult none =
        RunViewer({ModelPath("block-plain.msh"), "--animate", path, "--no-result", "-q"});
    EXPECT_EQ(none.exitCode, 1) << none.output;
    EXPECT_NE(none.output.find("no result to animate"), std::string::npos) << none.output;
}

}  // namespace
}  // namespace corvane_view_test
