// Tubes built around beam segments: sides at the radius, caps at free ends, balls only where
// beams bend, lines where there is no diameter.
#include "drawing/BeamTubes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::BeamTubes;
using corvane_view::BuildBeamTubes;
using corvane_view::kTubeSides;

// Nodes 1..4: a straight run along x (1-2-3), then up from 3 to 4.
const double kNodes[][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}};
const double* Lookup(unsigned int node) {
    return node >= 1 && node <= 4 ? kNodes[node - 1] : nullptr;
}

TEST(BeamTubeGeometry, AStraightRunIsSidesAndTwoCapsWithoutAJointBall) {
    const BeamTubes tubes = BuildBeamTubes({1, 2, 2, 3}, {0.5, 0.5}, Lookup);
    EXPECT_TRUE(tubes.lineSegments.empty());
    EXPECT_EQ(tubes.TriangleCount(), std::size_t(2 * 2 * kTubeSides + 2 * kTubeSides));
    for (std::size_t c = 0; c < tubes.nodes.size(); ++c) {
        const double* p = &tubes.positions[3 * c];
        const float* n = &tubes.normals[3 * c];
        EXPECT_NEAR(std::hypot(n[0], n[1], n[2]), 1.0, 1e-6);
        // Every corner lies within the radius of the axis, on its node's cross-section.
        EXPECT_LE(std::hypot(p[1], p[2]), 0.25 + 1e-9);
        EXPECT_NEAR(p[0], kNodes[tubes.nodes[c] - 1][0], 1e-9);
    }
}

TEST(BeamTubeGeometry, ABendOrAChangeOfDiameterGetsABallTheStraightRunDoesNot) {
    const std::size_t straight = BuildBeamTubes({1, 2, 2, 3}, {0.5, 0.5}, Lookup).TriangleCount();
    const std::size_t bend = BuildBeamTubes({2, 3, 3, 4}, {0.5, 0.5}, Lookup).TriangleCount();
    const std::size_t step = BuildBeamTubes({1, 2, 2, 3}, {0.5, 0.3}, Lookup).TriangleCount();
    EXPECT_GT(bend, straight);
    EXPECT_EQ(step, bend);
}

TEST(BeamTubeGeometry, SegmentsWithoutAUsableDiameterStayLinesAndUnknownNodesAreLeftOut) {
    const BeamTubes tubes =
        BuildBeamTubes({1, 2, 2, 3, 3, 4, 4, 9, 2, 2}, {0.0, NAN, -1.0, 0.5, 0.5}, Lookup);
    EXPECT_EQ(tubes.TriangleCount(), 0u);
    // The unknown node 9 is left out; the segment of no length stays a (zero) line.
    EXPECT_EQ(tubes.lineSegments, (std::vector<unsigned int>{1, 2, 2, 3, 3, 4, 2, 2}));
    // Fewer diameters than segments: the rest are lines.
    EXPECT_EQ(BuildBeamTubes({1, 2, 2, 3}, {0.5}, Lookup).lineSegments,
              (std::vector<unsigned int>{2, 3}));
}

}  // namespace
}  // namespace corvane_view_test
