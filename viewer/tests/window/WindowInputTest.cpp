// The window driven by real input on a virtual display (xdotool: keys, a drag, the wheel, Esc,
// the window killed or destroyed from outside), and the script's errors and stops.
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::Image;
using corvane_view::ReadPng;

#define SKIP_WITHOUT_INPUT()                                                      \
    if (!HasVirtualDisplay() || !HasXdotool()) {                                  \
        GTEST_SKIP() << "xvfb-run and xdotool are needed for the window's input"; \
    }

// The numbered screenshots the S key wrote beside the -o path "NAME.png", a fresh directory.
std::string FreshDirectory(const std::string& name) {
    const std::string directory = OutputPath(name);
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}

std::vector<std::string> WindowArguments(const std::string& directory) {
    return {ModelPath("block-views.msh"), "--window", "--size", "800x600", "--no-report", "-o",
            directory + "/shot.png"};
}

// The pixels of the view [x0, x1) x [0, y1) that differ from the background (the pixel at
// backgroundX, backgroundY), counted apart within margin of the view's edges and inside them.
struct ViewPixels {
    long inside = 0, nearEdge = 0;
};
ViewPixels DrawnInView(const Image& image, int x0, int x1, int y1, int margin, int backgroundX,
                       int backgroundY) {
    const unsigned char* background = image.At(backgroundX, backgroundY);
    ViewPixels counted;
    for (int y = 0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = image.At(x, y);
            const bool drawn = std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) +
                                   std::abs(p[2] - background[2]) >
                               30;
            const bool edge = x < x0 + margin || x >= x1 - margin || y < margin || y >= y1 - margin;
            (edge ? counted.nearEdge : counted.inside) += drawn ? 1 : 0;
        }
    }
    return counted;
}

long DifferingPixels(const Image& a, const Image& b) {
    long count = 0;
    for (int y = 0; y < std::min(a.height, b.height); ++y) {
        for (int x = 0; x < std::min(a.width, b.width); ++x) {
            const unsigned char *p = a.At(x, y), *q = b.At(x, y);
            count += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
        }
    }
    return count;
}

TEST(WindowInput, TenQuickKeyPressesAreEachTakenAndEscCloses) {
    SKIP_WITHOUT_INPUT();
    const std::string directory = FreshDirectory("window-keys");
    const RunResult run = RunWindowWithInput("key --delay 12 s s s s s s s s s s;key Escape",
                                             WindowArguments(directory));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (int i = 1; i <= 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "/shot-%03d.png", i);
        EXPECT_TRUE(std::filesystem::exists(directory + name)) << name << "\n" << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(directory + "/shot-011.png"));
    const Image shot = ReadPng(directory + "/shot-001.png");
    EXPECT_EQ(shot.width, 800);
    EXPECT_GT(MeasureCoverage(shot).colors, 20u);
}

TEST(WindowInput, DragTurnsAndWheelZoomsTheModel) {
    SKIP_WITHOUT_INPUT();
    const std::string directory = FreshDirectory("window-drag");
    const RunResult run = RunWindowWithInput(
        "key s;mousemove --window %W 560 300;mousedown 1;mousemove --window %W 620 320;"
        "mousemove --window %W 640 340;mouseup 1;key s;click 4;click 4;click 4;key s;key Escape",
        WindowArguments(directory));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image before = ReadPng(directory + "/shot-001.png");
    const Image turned = ReadPng(directory + "/shot-002.png");
    const Image zoomed = ReadPng(directory + "/shot-003.png");
    EXPECT_GT(DifferingPixels(before, turned), 2000);
    EXPECT_GT(DifferingPixels(turned, zoomed), 2000);
}

// Resized from outside down to 640 x 480, the window lays its panels out again: the model, still
// fitted to the view with F, lies between the panel strip and the legend's, and a click there
// picks it.
TEST(WindowInput, ResizedWindowKeepsTheModelInTheViewBetweenThePanels) {
    SKIP_WITHOUT_INPUT();
    const std::string directory = FreshDirectory("window-resize");
    const RunResult run = RunWindowWithInput(
        "windowsize %W 640 480;key f;key s;mousemove --window %W 395 226;click 1;key Escape",
        WindowArguments(directory));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image shot = ReadPng(directory + "/shot-001.png");
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    // The view: 250 to 540 across, above the 28-pixel status line. The block's top is red.
    const ViewPixels drawn = DrawnInView(shot, 250, 540, 452, 8, 260, 10);
    EXPECT_GT(drawn.inside, 290 * 452 / 5) << "the model does not fill the view";
    EXPECT_EQ(drawn.nearEdge, 0) << "the fitted model reaches the view's edge";
    EXPECT_NE(run.output.find("pick 395 226: Plastic 0"), std::string::npos) << run.output;
}

// Resized below 640 x 480, the settings close to a button strip and the model keeps most of the
// window; the button (and the P key) opens them and closes them again.
TEST(WindowInput, SmallWindowCollapsesTheSettingsBehindAButton) {
    SKIP_WITHOUT_INPUT();
    const std::string directory = FreshDirectory("window-small");
    const RunResult run = RunWindowWithInput(
        "windowsize %W 420 300;key f;key s;mousemove --window %W 14 14;click 1;key s;key p;"
        "mousemove --window %W 200 250;key s;key Escape",
        WindowArguments(directory));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image closed = ReadPng(directory + "/shot-001.png");
    const Image opened = ReadPng(directory + "/shot-002.png");
    const Image closedAgain = ReadPng(directory + "/shot-003.png");
    ASSERT_EQ(closed.width, 420);
    ASSERT_EQ(closed.height, 300);
    // The view from x 28 to the legend strip at 320, above the status line: the fitted block
    // fills much of it.
    EXPECT_GT(DrawnInView(closed, 28, 320, 272, 0, 32, 4).inside, 292 * 272 / 4)
        << "the model does not fill the view";
    // Opened, the settings cover the left 250 units; closed again, the view is back.
    auto leftPart = [](const Image& image) {
        Image part(220, 260);
        for (int y = 0; y < 260; ++y) {
            for (int x = 0; x < 220; ++x) std::copy_n(image.At(x + 30, y + 30), 4, part.At(x, y));
        }
        return part;
    };
    EXPECT_GT(DifferingFraction(leftPart(closed), leftPart(opened), 30), 0.3);
    EXPECT_LT(DifferingFraction(leftPart(closed), leftPart(closedAgain), 8), 0.01);
}

// Opened in a small window, the settings take the left of the view: the model shrinks into
// what is left, whole, and closed again the view frames it as before.
TEST(WindowInput, SettingsOpenedInASmallWindowKeepTheModelFramed) {
    SKIP_WITHOUT_INPUT();
    const std::string directory = FreshDirectory("window-small-framing");
    const RunResult run =
        RunWindowWithInput("windowsize %W 600 450;key f;key s;key p;key s;key p;key s;key Escape",
                           WindowArguments(directory));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image closed = ReadPng(directory + "/shot-001.png");
    const Image opened = ReadPng(directory + "/shot-002.png");
    const Image closedAgain = ReadPng(directory + "/shot-003.png");
    ASSERT_EQ(opened.width, 600);
    ASSERT_EQ(opened.height, 450);
    // The view with the settings open: from their 250 units to the legend's strip at 500,
    // above the 28-unit status line. The model fills much of it and reaches none of its edges.
    const ViewPixels drawn = DrawnInView(opened, 250, 500, 422, 4, 260, 10);
    EXPECT_GT(drawn.inside, 250 * 422 / 6) << "the model does not fill the view";
    EXPECT_EQ(drawn.nearEdge, 0) << "the model runs under the settings or out of the view";
    // Closed again: the picture right of the button strip, status line left out, as at first.
    auto viewPart = [](const Image& image) {
        Image part(470, 420);
        for (int y = 0; y < 420; ++y) {
            for (int x = 0; x < 470; ++x) std::copy_n(image.At(x + 30, y), 4, part.At(x, y));
        }
        return part;
    };
    EXPECT_LT(DifferingFraction(viewPart(closed), viewPart(closedAgain), 8), 0.0001);
}

// Taken away by another client, the window ends the viewer with exit 0 and one line, never a
// raw X error: its client killed (xdotool windowkill, xkill -id) or the window destroyed
// (xdotool windowclose), while the user has it and while a script drives it.
TEST(WindowInput, WindowTakenAwayFromOutsideEndsCleanly) {
    SKIP_WITHOUT_INPUT();
    struct Case {
        const char* name;
        const char* action;
        const char* says;
    };
    const Case cases[] = {
        {"windowkill", "windowkill %W", "display connection was closed"},
        {"xkill", "exec --sync xkill -id %W", "display connection was closed"},
        {"windowclose", "windowclose %W", "the window was taken away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string directory = FreshDirectory(std::string("window-lost-") + c.name);
        const RunResult run = RunWindowWithInput(c.action, WindowArguments(directory));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("X Error"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Assertion"), std::string::npos) << run.output;
    }
    // Destroyed while a script runs: the script stops at its line.
    const std::string directory = FreshDirectory("window-lost-script");
    const std::string script = directory + "/long.txt";
    {
        std::ofstream file(script);
        for (int i = 0; i < 20000; ++i) file << "orbit 1 0\n";
    }
    const RunResult run = RunWindowWithInput(
        "windowclose %W",
        {ModelPath("block-views.msh"), "--script", script, "--size", "640x480", "-q"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("script stopped: the window was taken away"), std::string::npos)
        << run.output;
}

TEST(WindowInput, EscStopsARunningScript) {
    SKIP_WITHOUT_INPUT();
    const std::string directory = FreshDirectory("window-script-esc");
    const std::string script = directory + "/long.txt";
    {
        std::ofstream file(script);
        for (int i = 0; i < 20000; ++i) file << "orbit 1 0\n";
        file << "screenshot " << directory << "/end.png\n";
    }
    const RunResult run = RunWindowWithInput(
        "key Escape",
        {ModelPath("block-views.msh"), "--script", script, "--size", "640x480", "-q"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("script stopped: the window was closed"), std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(directory + "/end.png"));
}

// A command that cannot run names its line, ends with the script's exit code, and nothing after
// it runs.
TEST(WindowScript, FailingCommandNamesItsLineAndStopsTheScript) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    struct Case {
        const char* command;
        const char* message;
    };
    const Case cases[] = {
        {"set result-view 5", ":2: --result-view 5"},
        {"screenshot /nonexistent-folder/x.png", ":2: cannot write '/nonexistent-folder/x.png'"},
        {"hide Plastic#1", ":2: Plastic#1: the model has 1 Plastic meshset(s)"},
        {"show Plastic,Banana#0", ":2: unknown item type 'Banana'"},
        {"probe 1,2", ":2: --probe"},
        {"animate speed 5", ":2: animate speed: give 0.01 to 2"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string directory = FreshDirectory("window-failing-" + std::to_string(index++));
        const std::string script = directory + "/failing.txt";
        std::ofstream(script) << "orbit 10 0\n"
                              << c.command << "\nscreenshot " << directory << "/after.png\n";
        const RunResult run =
            RunViewerOnVirtualDisplay({ModelPath("block-plain.msh"), "--script", script, "-q"});
        EXPECT_EQ(run.exitCode, 5) << run.output;
        EXPECT_NE(run.output.find("error: " + script + c.message), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(directory + "/after.png"));
    }
}

}  // namespace
}  // namespace corvane_view_test
