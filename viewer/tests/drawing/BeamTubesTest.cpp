// Tubes built around beam segments: sides at the radius, caps at free ends, balls only where
// beams bend, lines where there is no diameter; cut by a section plane, closed by a cap.
#include "drawing/BeamTubes.h"
#include "drawing/TubeSectionCap.h"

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

double CapArea(const corvane_view::SectionCap& cap) {
    double area = 0.0;
    for (std::size_t t = 0; t < cap.TriangleCount(); ++t) {
        const double* p = &cap.positions[9 * t];
        const double e1[3] = {p[3] - p[0], p[4] - p[1], p[5] - p[2]};
        const double e2[3] = {p[6] - p[0], p[7] - p[1], p[8] - p[2]};
        area += 0.5 * std::hypot(e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                 e1[0] * e2[1] - e1[1] * e2[0]);
    }
    return area;
}

TEST(BeamTubeGeometry, ACutAcrossOrAlongATubeIsClosedWithTheValuesBetweenItsNodes) {
    // The segment from node 3 up to node 4, radius 0.25; node 3 has value 0, node 4 value 1.
    const BeamTubes tubes = BuildBeamTubes({3, 4}, {0.5}, Lookup);
    const std::vector<double> values = {9.0, 9.0, 0.0, 1.0};
    corvane_view::SectionPlane across;  // z = 0.25: a ring of ten sides
    across.normal[0] = 0.0;
    across.normal[2] = 1.0;
    across.offset = 0.25;
    corvane_view::SectionCap cap;
    corvane_view::AppendTubeSectionCap(tubes, Lookup, &values, across, cap);
    const double kPi = std::acos(-1.0);
    const double decagon = 0.5 * kTubeSides * 0.25 * 0.25 * std::sin(2.0 * kPi / kTubeSides);
    EXPECT_NEAR(CapArea(cap), decagon, 1e-9);
    for (double value : cap.values) EXPECT_NEAR(value, 0.25, 1e-9);
    // y = 0, through the axis: the tube's length times its width there.
    corvane_view::SectionPlane along;
    along.normal[0] = 0.0;
    along.normal[1] = 1.0;
    corvane_view::SectionCap lengthwise;
    corvane_view::AppendTubeSectionCap(tubes, Lookup, &values, along, lengthwise);
    EXPECT_GT(CapArea(lengthwise), 1.0 * 2 * 0.25 * std::cos(kPi / kTubeSides) - 1e-9);
    EXPECT_LE(CapArea(lengthwise), 1.0 * 2 * 0.25 + 1e-9);
    // Without values, and with a node without one, the cap has none.
    corvane_view::SectionCap plain;
    corvane_view::AppendTubeSectionCap(tubes, Lookup, nullptr, across, plain);
    ASSERT_FALSE(plain.values.empty());
    for (double value : plain.values) EXPECT_TRUE(std::isnan(value));
}

}  // namespace
}  // namespace corvane_view_test
