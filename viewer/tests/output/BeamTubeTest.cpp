// Beams drawn as tubes of their diameter: seen from the front, the beam-fed plate's runner is a
// vertical band as wide as its diameter (from the view "diameter", --beam-diameter or the item
// type's default), in the item colour or coloured by the filling time along it, and a line
// again with --beam-diameter 0.
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

// The front view of the beam-fed plate: the plate edge-on across the bottom, the beam rising
// from its middle.
corvane_view::Image BeamFront(const std::string& name, const std::vector<std::string>& options) {
    const std::string picture = OutputPath(name + ".png");
    std::vector<std::string> arguments = {ModelPath("beam-feed.msh"),
                                          "--view",
                                          "front",
                                          "--size",
                                          "300x300",
                                          "--no-legend",
                                          "-q",
                                          "-o",
                                          picture};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const RunResult run = RunViewer(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return corvane_view::ReadPng(picture);
}

// The run of pixels other than the background through the picture's middle column in row y.
struct Run {
    int from = 0, to = -1;
    int Width() const { return to - from + 1; }
};
Run RunThroughMiddle(const corvane_view::Image& image, int y) {
    const unsigned char* background = image.At(0, 0);
    auto differs = [&](int x) {
        const unsigned char* p = image.At(x, y);
        return !std::equal(p, p + 3, background);
    };
    Run run;
    const int middle = image.width / 2;
    if (!differs(middle)) return run;
    run.from = run.to = middle;
    while (run.from > 0 && differs(run.from - 1)) --run.from;
    while (run.to + 1 < image.width && differs(run.to + 1)) ++run.to;
    return run;
}

// The beam's width at half its height as a fraction of the plate's (10 model units), and the
// colour at its axis at a fraction of the way down.
double WidthOverPlate(const corvane_view::Image& image) {
    const Coverage model = MeasureCoverage(image);
    const Run run = RunThroughMiddle(image, (model.minY + model.maxY) / 2);
    return double(run.Width()) / (model.maxX - model.minX + 1);
}
const unsigned char* AxisColour(const corvane_view::Image& image, double down) {
    const Coverage model = MeasureCoverage(image);
    return image.At(image.width / 2, model.minY + int(down * (model.maxY - model.minY)));
}

TEST(BeamTubes, TheRunnerIsATubeOfItsDiameterFromTheViewTheOptionOrTheDefault) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        double diameter;  // model units; the plate is 10 wide
    };
    const std::string view = ModelPath("beam-feed-diameter.msh");  // 3 on every beam element
    const Case cases[] = {
        // A cold runner's default: 3 % of the model's diagonal (10 x 10 x 10).
        {"default", {}, 0.03 * 17.3205},
        {"by item type", {"--beam-diameter", "ColdRunner=2"}, 2.0},
        {"the later choice wins",
         {"--beam-diameter", "ColdRunner=2", "--beam-diameter", "ColdRunner=1.5"},
         1.5},
        {"bare for every beam", {"--beam-diameter", "2.5"}, 2.5},
        {"from the view", {"--merge", view}, 3.0},
        {"the view over the option", {"--merge", view, "--beam-diameter", "ColdRunner=1"}, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const corvane_view::Image image = BeamFront(std::string("tube-") + c.name, c.options);
        EXPECT_NEAR(WidthOverPlate(image), c.diameter / 10.0, 0.02);
        // In the item colour, lit: the runner's blue.
        const unsigned char* p = AxisColour(image, 0.5);
        EXPECT_GT(p[2], p[0] + 40);
        EXPECT_GT(p[2], p[1] + 40);
    }
}

TEST(BeamTubes, ZeroDiameterKeepsTheRunnerALineNarrowerThanItsTube) {
    const corvane_view::Image line = BeamFront("tube-zero", {"--beam-diameter", "0"});
    const corvane_view::Image zeroForType =
        BeamFront("tube-zero-type", {"--beam-diameter", "ColdRunner=0"});
    const corvane_view::Image tube = BeamFront("tube-one", {"--beam-diameter", "ColdRunner=1"});
    const Coverage model = MeasureCoverage(tube);
    const int y = (model.minY + model.maxY) / 2;
    const int lineWidth = RunThroughMiddle(line, y).Width();
    EXPECT_GE(lineWidth, 2);
    EXPECT_LE(lineWidth, 6);
    EXPECT_EQ(RunThroughMiddle(zeroForType, y).Width(), lineWidth);
    EXPECT_GT(RunThroughMiddle(tube, y).Width(), 3 * lineWidth);
}

TEST(BeamTubes, TheReportGivesTheTubesAndTheirDiameterAndNamesUnmatchedChoices) {
    const RunResult tubes =
        RunViewer({ModelPath("beam-feed.msh"), "--merge", ModelPath("beam-feed-diameter.msh"),
                   "--size", "100x100", "-o", OutputPath("tube-report.png")});
    ASSERT_EQ(tubes.exitCode, 0) << tubes.output;
    EXPECT_NE(tubes.output.find("tubes         10 segment(s), diameter 3\n"), std::string::npos)
        << tubes.output;
    // The diameters are model data: no result the model opens with, nor a view passed over.
    EXPECT_NE(tubes.output.find("Result     none"), std::string::npos) << tubes.output;
    EXPECT_EQ(tubes.output.find("under a tenth"), std::string::npos) << tubes.output;
    const RunResult lines = RunViewer({ModelPath("beam-feed.msh"), "--beam-diameter", "0", "--size",
                                       "100x100", "-o", OutputPath("line-report.png")});
    ASSERT_EQ(lines.exitCode, 0) << lines.output;
    EXPECT_EQ(lines.output.find("tubes "), std::string::npos) << lines.output;
    // A name that matches nothing with line elements is warned about, not ignored silently.
    const RunResult unknown =
        RunViewer({ModelPath("beam-feed.msh"), "--beam-diameter", "Plastic=2", "--beam-diameter",
                   "Runnr=2", "--size", "100x100", "-q", "-o", OutputPath("unknown-report.png")});
    ASSERT_EQ(unknown.exitCode, 0) << unknown.output;
    EXPECT_NE(unknown.output.find("--beam-diameter: 'Plastic' names no physical group or item "
                                  "type with line elements"),
              std::string::npos)
        << unknown.output;
    EXPECT_NE(unknown.output.find("'Runnr' names no"), std::string::npos) << unknown.output;
}

// The filling runs down the beam from its top: blue (earliest) at the top, green (later) where
// it enters the plate, on the tube's own pixels.
TEST(BeamTubes, TheTubeIsColouredByTheResultAlongTheBeam) {
    for (const char* path : {"gpu", "im"}) {
        SCOPED_TRACE(path);
        const corvane_view::Image image =
            BeamFront(std::string("tube-result-") + path,
                      {"--computed-result", "--beam-diameter", "2", "--path", path});
        EXPECT_NEAR(WidthOverPlate(image), 0.2, 0.02);
        const unsigned char* top = AxisColour(image, 0.15);
        EXPECT_GT(top[2], top[0] + 60);
        EXPECT_GT(top[2], top[1] + 60);
        const unsigned char* bottom = AxisColour(image, 0.9);
        EXPECT_GT(bottom[1], bottom[0] + 40);
        EXPECT_GT(bottom[1], bottom[2] + 40);
    }
}

}  // namespace
}  // namespace corvane_view_test
