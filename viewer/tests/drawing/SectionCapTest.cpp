// The section's cut face: its area and its values for elements a plane passes through, and the
// planes users write.
#include "drawing/Camera.h"
#include "drawing/SectionCap.h"
#include "drawing/SectionPlane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane_view {
namespace {

// A unit cube as one hex (nodes 1..8) and as the same cube's corner tet (nodes 1, 2, 4, 5).
const double kNodes[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                             {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
const unsigned int kHex[8] = {1, 2, 3, 4, 5, 6, 7, 8};
const unsigned int kTet[4] = {1, 2, 4, 5};

const double* Node(unsigned int handle) {
    return handle >= 1 && handle <= 8 ? kNodes[handle - 1] : nullptr;
}

double Area(const SectionCap& cap) {
    double area = 0.0;
    for (std::size_t t = 0; t < cap.TriangleCount(); ++t) {
        const double* p = &cap.positions[9 * t];
        const double a[3] = {p[3] - p[0], p[4] - p[1], p[5] - p[2]};
        const double b[3] = {p[6] - p[0], p[7] - p[1], p[8] - p[2]};
        const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                             a[0] * b[1] - a[1] * b[0]};
        area += 0.5 * std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    }
    return area;
}

SectionPlane Plane(double nx, double ny, double nz, double offset) {
    SectionPlane plane;
    const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
    plane.normal[0] = nx / l, plane.normal[1] = ny / l, plane.normal[2] = nz / l;
    plane.offset = offset;
    return plane;
}

TEST(SectionCap, CutsVolumeElementsWithTheFieldInterpolated) {
    // The field is the node's height: on the cut it is the plane's height everywhere.
    const std::vector<double> values = {0, 0, 0, 0, 1, 1, 1, 1};
    const std::vector<const unsigned int*> hexes = {kHex, nullptr};
    const std::vector<const unsigned int*> tets = {kTet};
    const std::vector<const unsigned int*> tris = {kHex};  // a shell has no inside to cap
    ShapeLists lists{};
    lists[kShapeHex] = &hexes;
    lists[kShapeTri] = &tris;
    SectionCap cap = BuildSectionCap(lists, Node, &values, Plane(0, 0, 1, 0.25));
    EXPECT_NEAR(Area(cap), 1.0, 1e-12);
    for (double v : cap.values) EXPECT_NEAR(v, 0.25, 1e-12);

    // A diagonal plane through the hex: a rectangle of sqrt(2) by 1.
    cap = BuildSectionCap(lists, Node, &values, Plane(1, 1, 0, std::sqrt(0.5)));
    EXPECT_NEAR(Area(cap), std::sqrt(2.0), 1e-12);

    // The corner tet cut halfway up: a triangle of a quarter of the face's area.
    lists[kShapeHex] = nullptr;
    lists[kShapeTet] = &tets;
    cap = BuildSectionCap(lists, Node, nullptr, Plane(0, 0, 1, 0.5));
    EXPECT_NEAR(Area(cap), 0.125, 1e-12);
    for (double v : cap.values) EXPECT_TRUE(std::isnan(v)) << "no result, no value";

    // A plane that misses the element cuts nothing.
    EXPECT_EQ(BuildSectionCap(lists, Node, &values, Plane(0, 0, 1, 2.0)).TriangleCount(), 0u);
}

TEST(SectionPlane, ReadsAxisPositionsPercentagesAndPointNormal) {
    BoundingBox box;
    box.min[2] = 10.0, box.max[2] = 30.0;
    const struct {
        const char* text;
        double normal[3];
        double offset;
    } good[] = {
        {"x:2.5", {1, 0, 0}, 2.5},
        {"Z:25%", {0, 0, 1}, 15.0},
        {"1,2,3:0,0,-2", {0, 0, -1}, -3.0},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.text);
        SectionPlane plane;
        std::string problem;
        ASSERT_TRUE(ParseSectionPlane(c.text, box, plane, problem)) << problem;
        for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(plane.normal[k], c.normal[k]);
        EXPECT_DOUBLE_EQ(plane.offset, c.offset);
    }
    for (const char* bad : {"x", "w:3", "x:", "x:abc", "1,2:0,0,1", "0,0,0:0,0,0", "x:1e999"}) {
        SCOPED_TRACE(bad);
        SectionPlane plane;
        std::string problem;
        EXPECT_FALSE(ParseSectionPlane(bad, box, plane, problem));
        EXPECT_FALSE(problem.empty());
    }
}

}  // namespace
}  // namespace corvane_view
