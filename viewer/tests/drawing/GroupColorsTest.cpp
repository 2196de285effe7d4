// The shades that tell meshsets of one item type apart, and line elements that read on faces.
#include "drawing/GroupColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

double Luminance(const Rgb& c) {
    auto linear = [](unsigned char v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]);
}

double Contrast(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Distance(const Rgb& a, const Rgb& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

TEST(GroupColors, EachMeshsetOfAnItemTypeHasItsOwnStableShade) {
    // The part's pale yellow, a saturated blue, and a grey, as the item defaults have them.
    for (const Rgb item : {Rgb{255, 255, 198}, Rgb{0, 90, 255}, Rgb{150, 150, 150}}) {
        SCOPED_TRACE(int(item[2]));
        EXPECT_EQ(ItemColorShade(item, 0), item);
        // A grey has only its lightness to vary: a dozen shades of it are told apart, of a
        // colour two dozen.
        const bool grey = item[0] == item[2];
        std::vector<Rgb> shades;
        for (int i = 0; i < (grey ? 12 : 24); ++i) shades.push_back(ItemColorShade(item, i));
        for (std::size_t i = 0; i < shades.size(); ++i) {
            EXPECT_EQ(ItemColorShade(item, static_cast<int>(i)), shades[i]);  // the same again
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_GT(Distance(shades[i], shades[j]), 6) << i << " and " << j;
            }
        }
        if (grey) {
            for (const Rgb& shade : shades) EXPECT_EQ(shade[0], shade[2]);
        }
    }
}

TEST(GroupColors, LineElementsStandOutFromFacesOfTheirColour) {
    for (const Rgb model : {Rgb{255, 255, 198}, Rgb{255, 255, 255}, Rgb{120, 200, 255}}) {
        const Rgb line = LineElementColor(model);
        EXPECT_GT(Contrast(line, model), 3.0) << int(model[2]);
    }
}

}  // namespace
}  // namespace corvane_view_test
