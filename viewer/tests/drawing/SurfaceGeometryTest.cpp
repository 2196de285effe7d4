// The surface extraction: the outward skin of volume elements, the edges of shells.
#include "drawing/SurfaceGeometry.h"
#include "support/BlockTetrahedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

const double* Coordinates(const std::vector<double>& xyz, unsigned int node) {
    return node >= 1 && node <= xyz.size() / 3 ? &xyz[3 * (node - 1)] : nullptr;
}

SurfaceGeometry Surface(const std::vector<double>& xyz,
                        const std::vector<std::vector<const unsigned int*>>& lists) {
    ShapeLists shapes{};
    for (int s = 0; s < kShapeCount; ++s) shapes[s] = &lists[s];
    return BuildSurfaceGeometry(
        shapes, [&](unsigned int n) { return Coordinates(xyz, n); }, 30.0);
}

TEST(SurfaceGeometry, VolumeElementsShowTheirOutwardSkin) {
    const std::vector<double> xyz = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1};
    const unsigned int first[4] = {1, 2, 3, 4};
    const unsigned int second[4] = {2, 3, 4, 5};  // shares the face 2-3-4 with the first
    std::vector<std::vector<const unsigned int*>> lists(kShapeCount);
    lists[kShapeTet] = {first};
    SurfaceGeometry one = Surface(xyz, lists);
    EXPECT_EQ(one.TriangleCount(), 4u);
    EXPECT_EQ(one.edgeNodes.size() / 2, 6u);
    EXPECT_EQ(one.featureEdgeNodes.size() / 2, 6u);  // a tet folds sharply at every edge
    EXPECT_TRUE(one.boundaryEdgeNodes.empty());
    EXPECT_TRUE(one.fromVolumes);
    // Corner normals point away from the tet's centre.
    for (std::size_t t = 0; t < one.TriangleCount(); ++t) {
        for (int c = 0; c < 3; ++c) {
            const double* p = Coordinates(xyz, one.triangleNodes[3 * t + c]);
            const float* n = &one.cornerNormals[9 * t + 3 * c];
            EXPECT_GT((p[0] - 0.25) * n[0] + (p[1] - 0.25) * n[1] + (p[2] - 0.25) * n[2], 0.0);
        }
    }
    lists[kShapeTet] = {first, second, nullptr};
    EXPECT_EQ(Surface(xyz, lists).TriangleCount(), 6u);  // the shared face is inside
}

TEST(SurfaceGeometry, FlatShellHasBoundaryButNoFeatureEdges) {
    const std::vector<double> xyz = {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0};
    const unsigned int left[4] = {1, 2, 5, 4};
    const unsigned int right[4] = {2, 3, 6, 5};
    const unsigned int unknownNode[3] = {1, 2, 77};
    std::vector<std::vector<const unsigned int*>> lists(kShapeCount);
    lists[kShapeQuad] = {left, right};
    lists[kShapeTri] = {unknownNode};
    const SurfaceGeometry surface = Surface(xyz, lists);
    EXPECT_EQ(surface.TriangleCount(), 4u);
    EXPECT_EQ(surface.edgeNodes.size() / 2, 7u);  // quad edges, no diagonals
    EXPECT_EQ(surface.boundaryEdgeNodes.size() / 2, 6u);
    EXPECT_TRUE(surface.featureEdgeNodes.empty());
    EXPECT_EQ(surface.surfaceNodes.size(), 6u);
    EXPECT_FALSE(surface.fromVolumes);
}

// Shell elements are not wound alike: the angle between faces decides, whatever their senses.
TEST(SurfaceGeometry, ShellFacesWoundAgainstEachOtherMeetWithoutAFeatureEdge) {
    // A flat square of two triangles and a strip folded at a right angle, each with its second
    // element wound against its first.
    const std::vector<double> xyz = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 5,
                                     1, 0, 5, 1, 0, 6, 0, 0, 6, 1, 1, 5, 0, 1, 5};
    const unsigned int flatFirst[3] = {1, 2, 3};
    const unsigned int flatSecond[3] = {1, 4, 3};      // runs 1 -> 3 as the first does
    const unsigned int foldFirst[4] = {5, 6, 7, 8};    // the plane y = 0
    const unsigned int foldSecond[4] = {5, 6, 9, 10};  // the plane z = 5, folded along 5-6
    for (bool fold : {false, true}) {
        SCOPED_TRACE(fold ? "folded strip" : "flat square");
        std::vector<std::vector<const unsigned int*>> lists(kShapeCount);
        if (fold) {
            lists[kShapeQuad] = {foldFirst, foldSecond};
        } else {
            lists[kShapeTri] = {flatFirst, flatSecond};
        }
        const SurfaceGeometry surface = Surface(xyz, lists);
        EXPECT_EQ(surface.featureEdgeNodes.size() / 2, fold ? 1u : 0u);
        EXPECT_EQ(surface.boundaryEdgeNodes.size() / 2, fold ? 6u : 4u);
        // Wound alike for the light: a flat square has one normal at every corner.
        if (!fold) {
            for (std::size_t k = 0; k < surface.cornerNormals.size(); k += 3) {
                EXPECT_FLOAT_EQ(surface.cornerNormals[k + 2], surface.cornerNormals[2]);
                EXPECT_FLOAT_EQ(std::abs(surface.cornerNormals[k + 2]), 1.0f);
            }
        }
    }
}

// A block large enough to be matched on several threads: the faces between the threads' shares
// must meet, so only the block's skin is left, outward and smooth.
TEST(SurfaceGeometry, LargeBlockLeavesOnlyItsSkin) {
    const unsigned int n = 41;  // cells per side: 6 * 41^3 = 413 526 tetrahedra
    const unsigned int side = n + 1;
    std::vector<double> xyz;
    for (unsigned int k = 0; k < side; ++k) {
        for (unsigned int j = 0; j < side; ++j) {
            for (unsigned int i = 0; i < side; ++i)
                xyz.insert(xyz.end(), {double(i), double(j), double(k)});
        }
    }
    const std::vector<std::array<unsigned int, 4>> tets = BlockTetrahedra(n);
    std::vector<std::vector<const unsigned int*>> lists(kShapeCount);
    for (const auto& tet : tets) lists[kShapeTet].push_back(tet.data());
    const SurfaceGeometry surface = Surface(xyz, lists);
    EXPECT_EQ(surface.TriangleCount(), 6u * 2 * n * n);
    EXPECT_TRUE(surface.boundaryEdgeNodes.empty());
    EXPECT_EQ(surface.featureEdgeNodes.size() / 2, 12u * n);  // the block's twelve edges
    EXPECT_EQ(surface.surfaceNodes.size(), side * side * side - (n - 1) * (n - 1) * (n - 1));
    EXPECT_TRUE(std::is_sorted(surface.surfaceNodes.begin(), surface.surfaceNodes.end()));
    // Every corner normal is the outward axis of the block's side its triangle lies on.
    for (std::size_t t = 0; t < surface.TriangleCount(); ++t) {
        const double* p = Coordinates(xyz, surface.triangleNodes[3 * t]);
        const float* normal = &surface.cornerNormals[9 * t];
        const double centre[3] = {n / 2.0, n / 2.0, n / 2.0};
        double outward = 0.0;
        for (int a = 0; a < 3; ++a) outward += (p[a] - centre[a]) * normal[a];
        ASSERT_GT(outward, 0.0) << "triangle " << t;
    }
}

}  // namespace
}  // namespace corvane_view_test
