// The colour scale: which texel a value lands on (its band, or the under- and over-range
// colours), the logarithmic scale's band edges and ticks, and the colours that carry no value,
// which must never look like a band of the legend.
#include "drawing/ColorMap.h"
#include "drawing/Legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

constexpr int kUnder = -1, kOver = 1000;

// What a texture coordinate shows, the texture clamped to its edge: kUnder, a band, or kOver.
int BandOf(const ColorMap& map, float coordinate) {
    const int n = map.BodyTexels();
    const int texel =
        std::clamp(static_cast<int>(std::floor(double(coordinate) * (n + 2))), 0, n + 1);
    if (texel == 0) return kUnder;
    if (texel == n + 1) return kOver;
    return (texel - 1) / (n / map.Bands());
}

int Distance(const Rgb& a, const Rgb& b) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(a[k]) - int(b[k])));
    return d;
}

ColorScale Scale(ColorMapKind kind, bool continuous, bool logarithmic = false) {
    ColorScale scale;
    scale.map = kind;
    scale.continuous = continuous;
    scale.logarithmic = logarithmic;
    scale.bands = 10;
    return scale;
}

TEST(ColorMap, ValuesLandOnTheirBandAndOutsideTheRangeOnTheirOwnColours) {
    const ColorMap map(Scale(ColorMapKind::Rainbow, false));
    struct Case {
        double value;
        int band;
    };
    for (const Case& c :
         {Case{0.0, 0}, Case{0.05, 0}, Case{0.15, 1}, Case{0.95, 9}, Case{1.0, 9},
          Case{-0.01, kUnder}, Case{-1e9, kUnder}, Case{1.01, kOver}, Case{1e9, kOver}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BandOf(map, map.TexCoord(c.value, 0.0, 1.0)), c.band);
    }
    // A face from -1 to 1 crosses the minimum halfway: texture coordinates are linear in value.
    const float a = map.TexCoord(-1.0, 0.0, 1.0), b = map.TexCoord(1.0, 0.0, 1.0);
    EXPECT_EQ(BandOf(map, 0.49f * a + 0.51f * b), 0);
    EXPECT_EQ(BandOf(map, 0.51f * a + 0.49f * b), kUnder);
}

TEST(ColorMap, LogarithmicScalePlacesDecadesEvenly) {
    const ColorMap map(Scale(ColorMapKind::Rainbow, false, true));
    EXPECT_NEAR(map.Position(10.0, 1.0, 1000.0), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(map.Position(100.0, 1.0, 1000.0), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(map.ValueAt(0.5, 1.0, 100.0), 10.0, 1e-9);
    EXPECT_FALSE(map.Spans(0.0, 1.0));
    EXPECT_EQ(BandOf(map, map.TexCoord(0.0, 1.0, 1000.0)), kUnder) << "0 is under the range";
    EXPECT_EQ(BandOf(map, map.TexCoord(-5.0, 1.0, 1000.0)), kUnder);
    EXPECT_EQ(BandOf(map, map.TexCoord(150.0, 1.0, 1000.0)), 7) << "log(150) / log(1000) = 0.725";
}

TEST(ColorMap, LegendTicksFallOnBandEdges) {
    // Ten log bands from 0.05 to 2: an edge every tenth of the decades, labelled to three digits.
    const ColorMap log(Scale(ColorMapKind::Rainbow, false, true));
    const std::vector<LegendTick> ticks = LegendTicks(log, 0.05, 2.0, 11);
    ASSERT_EQ(ticks.size(), 11u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(ticks[i].value, 0.05 * std::pow(40.0, i / 10.0), 1e-12);
        EXPECT_NEAR(ticks[i].position, i / 10.0, 1e-12);
    }
    EXPECT_EQ(ticks[5].label, "0.316");
    // Linear, too many edges for the labels: every second one, from end to end.
    const ColorMap linear(Scale(ColorMapKind::Rainbow, false));
    std::vector<std::string> labels;
    for (const LegendTick& tick : LegendTicks(linear, 0.0, 2.5, 6)) labels.push_back(tick.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"}));
    // An awkward range: the labels keep the digits that tell the edges apart.
    labels.clear();
    for (const LegendTick& tick : LegendTicks(linear, 0.0, 0.81268, 11)) {
        labels.push_back(tick.label);
    }
    EXPECT_EQ(labels[1], "0.081");
    EXPECT_EQ(labels.back(), "0.813");
    // Continuous on a log scale: the 1, 2 and 5 of each decade.
    const ColorMap smooth(Scale(ColorMapKind::Viridis, true, true));
    std::vector<double> values;
    for (const LegendTick& tick : LegendTicks(smooth, 0.05, 2.0, 11)) values.push_back(tick.value);
    EXPECT_EQ(values, (std::vector<double>{0.05, 0.1, 0.2, 0.5, 1.0, 2.0}));
}

TEST(ColorMap, ColoursThatCarryNoValueAreNoBandOfAnyMap) {
    const Rgb models[] = {{0, 128, 255}, {255, 255, 198}, {128, 128, 128}, {40, 200, 40}};
    for (ColorMapKind kind : {ColorMapKind::Rainbow, ColorMapKind::Viridis, ColorMapKind::Grey}) {
        for (bool continuous : {false, true}) {
            SCOPED_TRACE(std::to_string(int(kind)) + (continuous ? " continuous" : " banded"));
            const ColorMap map(Scale(kind, continuous));
            std::vector<Rgb> carryNone = {map.NoValueColor(), map.NeutralMarker(), map.Under(),
                                          map.Over()};
            for (const Rgb& model : models) carryNone.push_back(map.Neutral(model));
            for (const Rgb& c : carryNone) {
                int nearest = 255;
                for (int i = 0; i < map.BodyTexels(); ++i) {
                    nearest = std::min(nearest, Distance(c, map.BodyTexel(i)));
                }
                EXPECT_GE(nearest, 20) << int(c[0]) << "," << int(c[1]) << "," << int(c[2]);
            }
        }
    }
}

TEST(ColorMap, ReversedMapPutsTheLastColourAtTheMinimum) {
    ColorScale scale = Scale(ColorMapKind::Rainbow, false);
    const ColorMap normal(scale);
    scale.reversed = true;
    const ColorMap reversed(scale);
    EXPECT_EQ(reversed.Band(0), normal.Band(9));
    EXPECT_EQ(reversed.At(1.0), normal.At(0.0));
}

}  // namespace
}  // namespace corvane_view_test
