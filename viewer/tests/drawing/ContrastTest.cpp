// Contrast of lines and markers with the background.
#include "drawing/Contrast.h"

#include <gtest/gtest.h>

namespace corvane_view_test {
namespace {

using corvane_view::ContrastRatio;
using corvane_view::Rgb;

TEST(Contrast, RatioRunsFromOneForEqualColoursToTwentyOneForBlackOnWhite) {
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({232, 236, 242}, {232, 236, 242}), 1.0, 1e-12);
    // The pale line colour of the 1D demos on the default background: hardly to be seen.
    EXPECT_LT(ContrastRatio({255, 255, 198}, {232, 236, 242}), 1.2);
}

// Colours too close to the background are moved just far enough, keeping their hue; colours
// with enough contrast stay as they are.
TEST(Contrast, WithContrastReachesTheRatioOnLightAndDarkBackgrounds) {
    struct Case {
        Rgb color, background;
    };
    const Case cases[] = {
        {{255, 255, 198}, {232, 236, 242}},  // pale yellow on the default background
        {{150, 150, 150}, {232, 236, 242}},  // the no-value grey
        {{20, 20, 60}, {0, 0, 0}},           // dark blue on black
        {{128, 128, 128}, {118, 118, 118}},  // grey on a grey near the middle
    };
    for (const Case& c : cases) {
        const Rgb moved = corvane_view::WithContrast(c.color, c.background);
        EXPECT_GE(ContrastRatio(moved, c.background), 3.0);
        EXPECT_GE(ContrastRatio(corvane_view::CasingColor(c.background), c.background), 3.0);
    }
    const Rgb yellow = corvane_view::WithContrast({255, 255, 198}, {232, 236, 242});
    EXPECT_GT(yellow[0], yellow[2]);  // still yellowish
    const Rgb dark = {20, 40, 90};
    EXPECT_EQ(corvane_view::WithContrast(dark, {232, 236, 242}), dark);
}

}  // namespace
}  // namespace corvane_view_test
