// An ElementData view drawn per element: the block's view "Step" is 0 on the elements whose
// centre lies at x < 20 and 10 on the others, a jump the picture must keep; averaged to the
// nodes on request, it is smeared over a band of middle colours.
#include "drawing/ColorMap.h"
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::ColorMap;
using corvane_view::Image;
using corvane_view::ReadPng;

bool Near(const unsigned char* p, const corvane_view::Rgb& c) { return NearColor(p, c, 3); }

// Pixels in the colours of the middle of the range (the bands from 0.25 to 0.75).
long MiddlePixels(const Image& image) {
    const ColorMap map(12);
    long count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width * 3 / 4; ++x) {  // left of the legend
            for (double t = 0.29; t < 0.75; t += 1.0 / 12) {
                if (Near(image.At(x, y), map.At(t))) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

TEST(ElementValues, EachElementShowsItsOwnValueUnlessAveraged) {
    const auto draw = [](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> arguments = {ModelPath("block-element-step.msh"),
                                              "--view",
                                              "front",
                                              "--size",
                                              "400x300",
                                              "--lighting",
                                              "flat",
                                              "-o",
                                              OutputPath(name)};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        RunResult run = RunViewer(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    };
    const RunResult own = draw("own.png", {});
    EXPECT_NE(own.output.find("element values, each element's own"), std::string::npos)
        << own.output;
    const Image image = ReadPng(OutputPath("own.png"));
    const ColorMap map(12);
    EXPECT_TRUE(Near(image.At(60, 150), map.At(0.0)));   // x about 5
    EXPECT_TRUE(Near(image.At(290, 150), map.At(1.0)));  // x about 35
    EXPECT_EQ(MiddlePixels(image), 0);

    const RunResult averaged = draw("averaged.png", {"--average-elements"});
    EXPECT_NE(averaged.output.find("element values averaged to the nodes"), std::string::npos)
        << averaged.output;
    EXPECT_GT(MiddlePixels(ReadPng(OutputPath("averaged.png"))), 200);
}

}  // namespace
}  // namespace corvane_view_test
