// A saved session is a script of the window's own commands: replayed with --script, or opened
// with --session and real input, it gives the picture the window had when it was saved.
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::Image;
using corvane_view::ReadPng;

// The model's part of a 1000 x 750 window, without the panels and the status line.
Image ViewPart(const Image& image) {
    const int x0 = 320, x1 = 800, y1 = 700;
    Image out(x1 - x0, y1);
    for (int y = 0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) std::copy_n(image.At(x, y), 4, out.At(x - x0, y));
    }
    return out;
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Orange pixels right of the panels: the plate in the colour the user chose.
long OrangePixels(const Image& image) {
    long orange = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 320; x < image.width; ++x) {
            const unsigned char* p = image.At(x, y);
            orange += p[0] > 150 && p[1] > 60 && p[1] < 160 && p[2] < 60;
        }
    }
    return orange;
}

TEST(WindowSession, SavedSessionReplaysToTheSamePicture) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string directory = OutputPath("");
    const std::string saved = directory + "saved-session.txt";
    std::ofstream(directory + "make.txt")
        << "orbit 35 -20\nzoom 1.4 600 400\nset lighting flat\nset bands 7\nclip y:0\n"
           "hide MeltEntrance\nscreenshot "
        << directory << "original.png\nscreenshot " << directory << "small.png 700x500\n";
    const RunResult made = RunViewerOnVirtualDisplay(
        {"--script", directory + "make.txt", "--size", "1000x750", "-q", "--save-session", saved});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::string session = ReadText(saved);
    for (const char* line : {"set size 1000x750\n", "set lighting flat\n", "set bands 7\n",
                             "hide MeltEntrance\n", "clip 0,0,0:0,1,0\n", "camera "}) {
        EXPECT_NE(session.find(line), std::string::npos) << line << " is not in\n" << session;
    }
    const Image small = ReadPng(directory + "small.png");
    EXPECT_EQ(small.width, 700);
    EXPECT_EQ(small.height, 500);

    // Replayed under another command line: the session sets everything itself.
    std::ofstream(directory + "replay.txt")
        << session << "screenshot " << directory << "replayed.png\n";
    const RunResult replayed = RunViewerOnVirtualDisplay(
        {"--script", directory + "replay.txt", "--size", "640x480", "--lighting", "off", "-q"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const Image original = ViewPart(ReadPng(directory + "original.png"));
    EXPECT_GT(MeasureCoverage(original).pixels, original.width * original.height / 5);
    EXPECT_LT(DifferingFraction(original, ViewPart(ReadPng(directory + "replayed.png")), 8), 0.001);

    // Opened with --session, the window is as it was, for the user to go on.
    if (!HasXdotool()) return;
    const std::string shots = directory + "opened";
    std::filesystem::create_directories(shots);
    const RunResult opened = RunWindowWithInput(
        "key s;key Escape", {"--session", saved, "--no-report", "-o", shots + "/shot.png"});
    ASSERT_EQ(opened.exitCode, 0) << opened.output;
    EXPECT_LT(DifferingFraction(original, ViewPart(ReadPng(shots + "/shot-001.png")), 8), 0.001);
}

// Colours changed in the window (the Item types panel and "color" set them through one path)
// and the background are saved, and the replay draws the model and its colour key in them.
TEST(WindowSession, SavedSessionCarriesTheColoursChangedInTheWindow) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string directory = OutputPath("");
    const std::string saved = directory + "colours-session.txt";
    std::ofstream(directory + "make.txt")
        << "color Plastic Model ff8000\ncolor CoolantChannel#0 Model 20c020\n"
           "color ColdRunner#2 Edge ffffff\nset background 303040\nscreenshot "
        << directory << "original.png\n";
    const RunResult made =
        RunViewerOnVirtualDisplay({"--script", directory + "make.txt", "--size", "1000x750",
                                   "--no-result", "-q", "--save-session", saved});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::string session = ReadText(saved);
    for (const char* line :
         {"color Plastic#0 Model ff8000\n", "color CoolantChannel#0 Model 20c020\n",
          "color ColdRunner#2 Edge ffffff\n", "set background 303040\n"}) {
        EXPECT_NE(session.find(line), std::string::npos) << line << " is not in\n" << session;
    }
    std::ofstream(directory + "replay.txt")
        << session << "screenshot " << directory << "replayed.png\n";
    const RunResult replayed = RunViewerOnVirtualDisplay(
        {"--script", directory + "replay.txt", "--size", "640x480", "-q"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const Image original = ReadPng(directory + "original.png");
    const Image again = ReadPng(directory + "replayed.png");
    // The orange plate is there, and the picture right of the panels is the same.
    EXPECT_GT(OrangePixels(original), 5000);
    EXPECT_LT(DifferingFraction(ViewPart(original), ViewPart(again), 8), 0.001);
}

// A colour chosen with the mouse and keys in the Item types panel's own colour picker is
// saved with the session, and the replay draws the model in it. The clicks are at the places
// the panels have in a 1000 x 750 window: the headers of the first four panels, which close so
// that the Item types panel moves up, the Plastic row's model colour, and the picker's hex field.
// The pauses let the picker open and its field take the keys also when a loaded machine draws
// frames slowly: a click that comes before the picker's first frame falls through it.
TEST(WindowSession, ColourChosenInThePanelsPickerIsSavedAndReplayed) {
    if (!HasVirtualDisplay() || !HasXdotool()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    const std::string directory = OutputPath("");
    const std::string shots = directory + "picked";
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    const std::string saved = directory + "picked-session.txt";
    const RunResult picked = RunWindowWithInput(
        "mousemove --window %W 60 53;click 1;mousemove --window %W 60 76;click 1;"
        "mousemove --window %W 60 99;click 1;mousemove --window %W 60 122;click 1;"
        "mousemove --window %W 95 237;click 1;sleep 1;mousemove --window %W 122 545;click 1;"
        "sleep 1;key ctrl+a;type --delay 50 ff8000;key Return;sleep 1;"
        "mousemove --window %W 900 680;click 1;"
        "key s;key Escape",
        {"--window", "--no-result", "--size", "1000x750", "--no-report", "-o", shots + "/shot.png",
         "--save-session", saved});
    ASSERT_EQ(picked.exitCode, 0) << picked.output;
    const std::string session = ReadText(saved);
    EXPECT_NE(session.find("color Plastic#0 Model ff8000\n"), std::string::npos) << session;
    const Image shot = ReadPng(shots + "/shot-001.png");
    EXPECT_GT(OrangePixels(shot), 5000);

    std::ofstream(directory + "picked-replay.txt")
        << session << "screenshot " << directory << "picked-replayed.png\n";
    const RunResult replayed = RunViewerOnVirtualDisplay(
        {"--script", directory + "picked-replay.txt", "--size", "640x480", "-q"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_LT(
        DifferingFraction(ViewPart(shot), ViewPart(ReadPng(directory + "picked-replayed.png")), 8),
        0.001);
}

// A free section plane set up with the mouse and keys in the Section panel: ticked on, its
// plane starts across x through the middle of the model; "free" chosen stays chosen, and the
// azimuth typed turns the normal about the middle. The session saves that plane and its replay
// draws the same cut. The clicks are at the places the panels have in a 1000 x 750 window, with
// the Result and Display panels closed.
TEST(WindowSession, FreePlaneSetInTheSectionPanelIsSavedAndReplayed) {
    if (!HasVirtualDisplay() || !HasXdotool()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    const std::string directory = OutputPath("");
    const std::string shots = directory + "free-plane";
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    const std::string saved = directory + "free-plane-session.txt";
    const RunResult set = RunWindowWithInput(
        "mousemove --window %W 60 53;click 1;mousemove --window %W 60 76;click 1;"
        "mousemove --window %W 18 122;click 1;mousemove --window %W 90 203;click 1;"
        "mousemove --window %W 40 278;click 1;mousemove --window %W 50 226;keydown ctrl;click 1;"
        "keyup ctrl;key ctrl+a;type 45;key Return;mousemove --window %W 900 680;key s;key Escape",
        {ModelPath("block-vectors.msh"), "--window", "--size", "1000x750", "--no-report", "-o",
         shots + "/shot.png", "--save-session", saved});
    ASSERT_EQ(set.exitCode, 0) << set.output;
    const std::string session = ReadText(saved);
    // clip X,Y,Z:NX,NY,NZ: the normal at 45 degrees in the x-y plane, through the box's middle
    // (20, 10, 5).
    const std::size_t at = session.find("clip ");
    ASSERT_NE(at, std::string::npos) << session;
    double point[3] = {}, normal[3] = {};
    ASSERT_EQ(std::sscanf(session.c_str() + at, "clip %lf,%lf,%lf:%lf,%lf,%lf", &point[0],
                          &point[1], &point[2], &normal[0], &normal[1], &normal[2]),
              6)
        << session;
    EXPECT_NEAR(normal[0], std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(normal[1], std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(normal[2], 0.0, 1e-6);
    EXPECT_NEAR(point[0] * normal[0] + point[1] * normal[1], (20.0 + 10.0) * std::sqrt(0.5), 1e-4);

    std::ofstream(directory + "free-plane-replay.txt")
        << session << "screenshot " << directory << "free-plane-replayed.png\n";
    const RunResult replayed =
        RunViewerOnVirtualDisplay({ModelPath("block-vectors.msh"), "--script",
                                   directory + "free-plane-replay.txt", "--size", "640x480", "-q"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_LT(DifferingFraction(ViewPart(ReadPng(shots + "/shot-001.png")),
                                ViewPart(ReadPng(directory + "free-plane-replayed.png")), 8),
              0.001);
}

// Opened with a session that slices across x, the Slicing panel shows those planes: typing
// another count into its planes slider spreads that many across x, not across the panel's
// default axis. The planes slider's place is that of a 1000 x 750 window with the Result and
// Display panels closed.
TEST(WindowSession, OpenedSessionsSlicesAreWhereTheSlicingPanelGoesOn) {
    if (!HasVirtualDisplay() || !HasXdotool()) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    const std::string directory = OutputPath("");
    const std::string shots = directory + "slices";
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    std::ofstream(directory + "slices-open.txt") << "slice x:#3\n";
    const std::string saved = directory + "slices-session.txt";
    const RunResult run = RunWindowWithInput(
        "mousemove --window %W 60 53;click 1;mousemove --window %W 60 76;click 1;"
        "mousemove --window %W 100 195;keydown ctrl;click 1;keyup ctrl;key ctrl+a;type 4;"
        "key Return;key Escape",
        {ModelPath("block-vectors.msh"), "--session", directory + "slices-open.txt", "--size",
         "1000x750", "--no-report", "-o", shots + "/shot.png", "--save-session", saved});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string session = ReadText(saved);
    EXPECT_NE(session.find("slice x:8,16,24,32\n"), std::string::npos) << session;
}

// The part of a 1000 x 750 window that shows the model and the legend, without the panels and
// the status line (whose frame rate changes from run to run).
Image ViewAndLegend(const Image& image) {
    const int x0 = 300, y1 = 720;
    Image out(image.width - x0, y1);
    for (int y = 0; y < y1; ++y) {
        for (int x = x0; x < image.width; ++x) std::copy_n(image.At(x, y), 4, out.At(x - x0, y));
    }
    return out;
}

// The first word of two sessions that differs, numbers within rounding of each other
// counting as the same (a plane's normal made unit length again moves its last digits);
// empty when there is none.
std::string SessionDifference(std::string a, std::string b) {
    for (std::string* text : {&a, &b})
        std::replace_if(
            text->begin(), text->end(), [](char c) { return c == ',' || c == ':'; }, ' ');
    std::istringstream left(a), right(b);
    std::string x, y;
    while (true) {
        const bool more = static_cast<bool>(left >> x), moreRight = static_cast<bool>(right >> y);
        if (!more || !moreRight) return more == moreRight ? "" : "one session is longer";
        if (x == y) continue;
        char *endX = nullptr, *endY = nullptr;
        const double u = std::strtod(x.c_str(), &endX), v = std::strtod(y.c_str(), &endY);
        if (*endX != '\0' || *endY != '\0' || std::abs(u - v) > 1e-12 * std::max(1.0, std::abs(u)))
            return x + " against " + y;
    }
}

// Each setting a user can change in the window, changed on its own: the picture shows the
// change, the saved session names it, and the session replayed in a window opened at another
// size under another command line draws the same picture.
TEST(WindowSession, EverySettingChangedInTheWindowIsSavedAndReplayed) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    struct Case {
        const char* name;
        const char* model;  // empty: the sample
        const char* change;
        const char* saved;  // a line of the session
        bool shows = true;  // the change shows in the picture
    };
    const Case cases[] = {
        {"one meshset hidden", "", "hide ColdRunner#1\n", "hide ColdRunner#1\n"},
        {"one meshset of a hidden item type shown", "", "hide ColdRunner\nshow ColdRunner#2\n",
         "hide ColdRunner#0,ColdRunner#1\n"},
        {"slices", "block-vectors.msh", "slice x:#3\n", "slice x:10,20,30\n"},
        {"free slice planes", "block-vectors.msh", "slice 10,0,0:1,0,1 30,10,0:0,1,0\n",
         "0,10,0:0,1,0\n"},
        {"iso-surfaces", "block-vectors.msh", "iso 2.5,7\n", "iso 2.5,7\n"},
        {"pinned probe", "block-vectors.msh", "probe 560 300\n", "probe clear\nprobe "},
        {"min and max marked", "block-vectors.msh", "set locate-extremes on\n",
         "set locate-extremes on\n"},
        {"vector component and arrows", "block-vectors.msh",
         "set result-view 1\nset component z\nset arrows on\nset arrow-length 0.2\n",
         "set arrow-length 0.2"},
        {"deformed shape", "block-vectors.msh", "set deform 1:2\nset undeformed on\n",
         "set deform 1:2\n"},
        {"plot line", "block-vectors.msh", "set plot-line 0,0,0:40,20,10\n",
         "set plot-line 0,0,0:40,20,10\n"},
        {"animation speeds", "", "animate speed 0.5\nanimate step-rate 4\n",
         "animate speed 0.5\nanimate step-rate 4\n", false},
    };
    const std::string directory = OutputPath("");
    std::map<std::string, Image> unchanged;  // by model
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prefix = directory + "case" + std::to_string(++number) + "-";
        std::vector<std::string> model;
        if (*c.model != '\0') model.push_back(ModelPath(c.model));
        auto run = [&](const std::string& name, const std::string& script,
                       std::vector<std::string> arguments) {
            std::ofstream(prefix + name + ".txt")
                << script << "screenshot " << prefix << name << ".png\n";
            arguments.insert(arguments.begin(), model.begin(), model.end());
            arguments.insert(arguments.end(), {"--script", prefix + name + ".txt", "-q"});
            const RunResult result = RunViewerOnVirtualDisplay(arguments);
            EXPECT_EQ(result.exitCode, 0) << result.output;
            return ViewAndLegend(ReadPng(prefix + name + ".png"));
        };
        if (unchanged.count(c.model) == 0) {
            unchanged[c.model] = run("unchanged", "", {"--size", "1000x750"});
        }
        const std::string saved = prefix + "session.txt";
        const Image changed =
            run("changed", c.change, {"--size", "1000x750", "--save-session", saved});
        const std::string session = ReadText(saved);
        EXPECT_NE(session.find(c.saved), std::string::npos) << c.saved << " is not in\n" << session;
        if (c.shows) {
            EXPECT_GT(DifferingFraction(changed, unchanged[c.model], 8), 0.0005)
                << "the change does not show";
        }
        const std::string again = prefix + "replayed-session.txt";
        const Image replayed =
            run("replayed", session,
                {"--size", "640x480", "--lighting", "off", "--show-all", "--save-session", again});
        EXPECT_LT(DifferingFraction(changed, replayed, 8), 0.0001) << session;
        // Saved again after the replay, the session is the same: every setting came back.
        EXPECT_EQ(SessionDifference(ReadText(again), session), "") << session;
    }
}

}  // namespace
}  // namespace corvane_view_test
