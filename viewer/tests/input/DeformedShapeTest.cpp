// The deformed shape: the block moved by its view "Displacement", (0, 0, x / 4), which lifts the
// end x = 40 by 10 (the block's own height) at scale 1. Seen from the front, the picture's
// extent shows where the moved nodes went.
#include "input/Deformation.h"
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::ReadPng;

TEST(DeformedShape, NodesMoveByTheVectorViewTimesTheScale) {
    struct Case {
        const char* name;
        const char* deform;
        double heightOverWidth;  // of the deformed block seen from the front
        const char* report;
    };
    const Case cases[] = {
        {"deform-none.png", nullptr, 10.0 / 40.0, nullptr},
        {"deform-1.png", "1:1", 20.0 / 40.0, "times 1 (the largest displacement, 10, drawn as 10)"},
        {"deform-2.png", "1:2", 30.0 / 40.0, "times 2 "},
        // Chosen: the largest displacement is a tenth of the diagonal, sqrt(40^2+20^2+10^2).
        {"deform-auto.png", "1", (10.0 + 4.58258) / 40.0, "times 0.458258 (chosen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {ModelPath("block-vectors.msh"),
                                              "--view",
                                              "front",
                                              "--size",
                                              "400x300",
                                              "--no-legend",
                                              "-o",
                                              OutputPath(c.name)};
        if (c.deform != nullptr) arguments.insert(arguments.end(), {"--deform", c.deform});
        const RunResult run = RunViewer(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Coverage coverage = MeasureCoverage(ReadPng(OutputPath(c.name)));
        const double ratio =
            double(coverage.maxY - coverage.minY + 1) / double(coverage.maxX - coverage.minX + 1);
        EXPECT_NEAR(ratio, c.heightOverWidth, 0.02);
        if (c.report != nullptr) {
            EXPECT_NE(run.output.find(c.report), std::string::npos) << run.output;
        }
    }
}

TEST(DeformedShape, TheStepShownIsTheOneThatDeforms) {
    // "Warpage" lifts the end x = 40 by 10 (s + 1) at step s: at step 2 and scale 0.4, by 12.
    const RunResult run = RunViewer({ModelPath("block-warping.msh"), "--step", "2", "--deform",
                                     "1:0.4", "--view", "front", "--size", "400x300", "--no-legend",
                                     "-o", OutputPath("deform-step.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Coverage coverage = MeasureCoverage(ReadPng(OutputPath("deform-step.png")));
    const double ratio =
        double(coverage.maxY - coverage.minY + 1) / double(coverage.maxX - coverage.minX + 1);
    EXPECT_NEAR(ratio, 22.0 / 40.0, 0.02);
    EXPECT_NE(run.output.find("the largest displacement, 30, drawn as 12"), std::string::npos)
        << run.output;
}

TEST(DeformedShape, TheUndeformedOutlineShowsOnRequest) {
    // The outline's dark grey (60, 60, 60) is no colour of the map nor of the model's edges.
    const auto outlinePixels = [](const std::string& name, std::vector<std::string> extra) {
        const corvane_view::Image image =
            RenderPicture({ModelPath("block-vectors.msh"), "--deform", "1:1", "--view", "front",
                           "--size", "400x300", "--no-legend"},
                          extra, name);
        long count = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const unsigned char* p = image.At(x, y);
                count +=
                    std::abs(p[0] - 60) < 12 && std::abs(p[1] - 60) < 12 && std::abs(p[2] - 60) < 12
                        ? 1
                        : 0;
            }
        }
        return count;
    };
    // Below the sheared block, its old lower edge and right end are left as lines.
    EXPECT_GT(outlinePixels("undeformed.png", {"--undeformed"}), 300);
    EXPECT_LT(outlinePixels("deformed-only.png", {}), 30);
}

TEST(DeformedShape, BadRequestsStopWithTheReason) {
    struct Case {
        const char* deform;
        const char* message;
    };
    const Case cases[] = {
        {"0", "--deform: view 0 'Height' is no node-based vector view"},
        {"7", "--deform: the files hold no view 7"},
        {"x", "--deform: 'x' is no view index"},
        {"1:big", "--deform: 'big' is no scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deform);
        const RunResult run =
            RunViewer({ModelPath("block-vectors.msh"), "--deform", c.deform, "-q"});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace corvane_view_test
