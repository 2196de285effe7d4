// The surface extraction: the outward skin of volume elements, the edges of shells.
#include "drawing/SurfaceGeometry.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corvane_view_test
