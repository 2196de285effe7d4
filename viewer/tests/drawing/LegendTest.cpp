// The legend's numbers and fit: round ticks for awkward ranges, one label for a constant field,
// and every text inside its strip at any picture size.
#include "drawing/FontChoice.h"
#include "drawing/Legend.h"

#include <gtest/gtest.h>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

TEST(Legend, TicksAreRoundAndWrittenWithTheDigitsTheirStepNeeds) {
    struct Case {
        double min, max;
        // Guides the step and is no hard cap: 0 to 0.82155 gets step 0.2 for 6 and 0.1 for 11, yet
        // 0.31 to 0.39 asks for 3 and expects 4 labels.
        int maxCount;
        std::vector<std::string> labels;
    };
    for (const Case& c : {
             Case{0.0, 0.82155, 6, {"0.0", "0.2", "0.4", "0.6", "0.8"}},
             Case{
                 0.0, 0.82155, 11, {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"}},
             Case{-3.7, 12.2, 5, {"0", "5", "10"}},
             Case{217.3, 231.9, 4, {"220", "225", "230"}},
             Case{1e-6, 9e-6, 5, {"2e-06", "4e-06", "6e-06", "8e-06"}},
             // Between two ticks of the coarser step: the finer one, for two ticks at least.
             Case{0.31, 0.39, 3, {"0.32", "0.34", "0.36", "0.38"}},
             Case{4.25, 4.25, 8, {"4.25"}},  // a constant field: one label
             Case{0.0, 1.0, 2, {"0", "1"}},
         }) {
        SCOPED_TRACE(std::to_string(c.min) + " .. " + std::to_string(c.max));
        const std::vector<double> ticks = NiceTicks(c.min, c.max, c.maxCount);
        // FormatTick takes its digits from the step, so 0 is written "0.0" at step 0.2 but "0" at
        // step 1. A lone tick has no neighbour to measure from and passes 0, which must still give
        // "4.25".
        const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 0.0;
        std::vector<std::string> labels;
        for (double tick : ticks) {
            // The slack lets a tick computed as a multiple of the step miss an end of the range by
            // rounding.
            EXPECT_GE(tick, c.min - 1e-12);
            EXPECT_LE(tick, c.max + 1e-12);
            labels.push_back(FormatTick(tick, step));
        }
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(Legend, TextColourStandsOutFromTheBackground) {
    for (const Rgb& background : {Rgb{232, 236, 242}, Rgb{255, 255, 0}, Rgb{20, 24, 28},
                                  Rgb{0, 0, 160}, Rgb{128, 128, 128}}) {
        const Rgb text = TextColorFor(background);
        // The weights add up to 1, so luminance runs from 0 to 255. Grey 128 is the tightest case:
        // black text is 128 away and white 127, both above the 90 asked for.
        auto luminance = [](const Rgb& c) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; };
        EXPECT_GT(std::abs(luminance(text) - luminance(background)), 90.0)
            << int(background[0]) << "," << int(background[1]) << "," << int(background[2]);
    }
}

TEST(Legend, EveryTextFitsItsStripAtAnyPictureSize) {
    TextRenderer text(ChooseFontFile(""));
    // The layout below measures text, so without a usable font the test ends here.
    ASSERT_TRUE(text.Ready()) << text.Problem();
    LegendContent content;
    content.title = "Temperature at the end of packing [C]";
    content.subtitle = "step 12 of 40, time 3.25";
    content.min = 0.000123;
    content.max = 0.82155;
    for (const auto& size : {std::make_pair(200, 800), std::make_pair(160, 120),
                             std::make_pair(1280, 960), std::make_pair(3000, 200)}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        const LegendLayout layout =
            LayoutLegend(size.first, size.second, ColorMap(12), content, text);
        EXPECT_LE(layout.width, size.first);
        // The font size counts twice: as the size the title is measured at, and as the margin
        // added to its width.
        EXPECT_LE(layout.font + text.Measure(content.title, layout.font), layout.width);
        // Narrow pictures may give the legend more than half their width; 1280 allows at most 640.
        if (size.first >= 400) {
            EXPECT_LE(layout.width, size.first / 2);
        }
    }
}

}  // namespace
}  // namespace corvane_view_test
