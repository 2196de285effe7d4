// A vector result's component per node and its glyphs: single arrows from the node along the
// vector, double-headed ones centred on it for directions without sign.
#include "drawing/VectorField.h"
#include "input/ResultChoice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane_view {
namespace {

TEST(VectorField, ComponentsOfEachNodeAndNoValueWithoutAVector) {
    const std::vector<double> vectors = {3, -4, 12, std::nan(""), 0, 0};
    EXPECT_EQ(VectorComponentOf(vectors, 1, CorvaneDrawIt::VectorComponentMagnitude), 13.0);
    EXPECT_EQ(VectorComponentOf(vectors, 1, CorvaneDrawIt::VectorComponentX), 3.0);
    EXPECT_EQ(VectorComponentOf(vectors, 1, CorvaneDrawIt::VectorComponentY), -4.0);
    EXPECT_EQ(VectorComponentOf(vectors, 1, CorvaneDrawIt::VectorComponentZ), 12.0);
    EXPECT_EQ(VectorComponentOf(vectors, 2, CorvaneDrawIt::VectorComponentX), kNoValue);
    EXPECT_EQ(VectorComponentOf(vectors, 0, CorvaneDrawIt::VectorComponentX), kNoValue);
    EXPECT_EQ(VectorComponentOf(vectors, 3, CorvaneDrawIt::VectorComponentX), kNoValue);

    // Only the nodes of the meshset's elements and points are written.
    const unsigned int tri[3] = {1, 2, 5};  // node 5 lies past the values: left out
    const std::vector<const unsigned int*> tris = {tri, nullptr};
    ShapeLists lists{};
    lists[kShapeTri] = &tris;
    std::vector<double> values = {-1, -1, -1};
    const std::vector<unsigned int> points = {3};
    const std::vector<double> more = {3, -4, 12, std::nan(""), 0, 0, 0, 0, 2};
    WriteVectorComponent(lists, &points, nullptr, more, CorvaneDrawIt::VectorComponentZ, values);
    EXPECT_EQ(values, (std::vector<double>{12, kNoValue, 2}));
}

TEST(VectorField, GlyphsPointAlongTheVectorOrBothWaysForADirection) {
    const double node[3] = {1, 2, 3};
    const NodeLookup lookup = [&](unsigned int h) -> const double* {
        return h == 1 ? node : nullptr;
    };
    const std::vector<double> vectors = {0, 2, 0};
    DrawContext context;
    for (const bool both : {false, true}) {
        SCOPED_TRACE(both ? "double-headed" : "arrow");
        context.principalDirections = both;
        DrawBatch shafts, heads;
        AppendArrows({1}, 1, lookup, vectors, 1.5, context, shafts, heads);
        ASSERT_EQ(shafts.vertices.size(), both ? 4u : 2u);
        // The cones' tips: 1.5 times the vector from the node, or half of it each way.
        std::vector<double> tips;
        for (std::size_t i = 0; i < heads.vertices.size(); i += 3) {
            tips.push_back(heads.vertices[i].position[1]);
        }
        const double reach = both ? 1.5 : 3.0;
        EXPECT_NEAR(*std::max_element(tips.begin(), tips.end()), 2 + reach, 1e-6);
        EXPECT_NEAR(*std::min_element(tips.begin(), tips.end()), both ? 2 - reach : 2 + reach,
                    1e-6);
        for (const BatchVertex& v : shafts.vertices) {
            EXPECT_FLOAT_EQ(v.position[0], 1.0f);  // along y only
            EXPECT_FLOAT_EQ(v.position[2], 3.0f);
        }
    }
}

}  // namespace
}  // namespace corvane_view
