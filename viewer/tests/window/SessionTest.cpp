// A saved session is a script of the window's own commands: replayed with --script, or opened
// with --session and real input, it gives the picture the window had when it was saved.
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
    long orange = 0;
    for (int y = 0; y < original.height; ++y) {
        for (int x = 320; x < original.width; ++x) {
            const unsigned char* p = original.At(x, y);
            orange += p[0] > 150 && p[1] > 60 && p[1] < 160 && p[2] < 60;
        }
    }
    EXPECT_GT(orange, 5000);
    EXPECT_LT(DifferingFraction(ViewPart(original), ViewPart(again), 8), 0.001);
}

}  // namespace
}  // namespace corvane_view_test
