// Iso-surfaces inside every volume shape and iso-lines on shells: where they lie on fields known
// in closed form, that neighbours meet without cracks, and the values users write.
#include "drawing/Camera.h"
#include "drawing/IsoSurface.h"
#include "drawing/SlicePlanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace corvane_view {
namespace {

// A structured grid of n x n x n unit cells, nodes numbered 1.. in x, then y, then z order.
struct Grid {
    int n;
    std::vector<double> coordinates;
    std::vector<std::vector<unsigned int>> hexes;

    explicit Grid(int cells) : n(cells) {
        for (int z = 0; z <= n; ++z)
            for (int y = 0; y <= n; ++y)
                for (int x = 0; x <= n; ++x)
                    coordinates.insert(coordinates.end(), {double(x), double(y), double(z)});
        for (int z = 0; z < n; ++z)
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    const unsigned int a = Node(x, y, z);
                    hexes.push_back({a, Node(x + 1, y, z), Node(x + 1, y + 1, z), Node(x, y + 1, z),
                                     Node(x, y, z + 1), Node(x + 1, y, z + 1),
                                     Node(x + 1, y + 1, z + 1), Node(x, y + 1, z + 1)});
                }
    }
    unsigned int Node(int x, int y, int z) const {
        return static_cast<unsigned int>(1 + x + (n + 1) * (y + (n + 1) * z));
    }
    NodeLookup Lookup() const {
        return [this](unsigned int h) -> const double* {
            return h >= 1 && 3 * h <= coordinates.size() ? &coordinates[3 * (h - 1)] : nullptr;
        };
    }
    std::vector<double> Field(double (*f)(const double*)) const {
        std::vector<double> values;
        for (std::size_t i = 0; i < coordinates.size(); i += 3)
            values.push_back(f(&coordinates[i]));
        return values;
    }
};

double Area(const IsoGeometry& iso) {
    double area = 0.0;
    for (std::size_t t = 0; t < iso.TriangleCount(); ++t) {
        const double* p = &iso.positions[9 * t];
        const double a[3] = {p[3] - p[0], p[4] - p[1], p[5] - p[2]};
        const double b[3] = {p[6] - p[0], p[7] - p[1], p[8] - p[2]};
        const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                             a[0] * b[1] - a[1] * b[0]};
        area += 0.5 * std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    }
    return area;
}

TEST(IsoSurface, LinearFieldGivesItsPlaneInEveryShape) {
    // One unit cube as a hex, as two prisms, as a pyramid and as a tet: the field x has its
    // iso-surface at x = 0.3 exactly, across the whole cut of each shape.
    const std::vector<double> coordinates = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0,
                                             0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
    const NodeLookup nodes = [&](unsigned int h) -> const double* {
        return h >= 1 && h <= 8 ? &coordinates[3 * (h - 1)] : nullptr;
    };
    const std::vector<double> values = {0, 1, 1, 0, 0, 1, 1, 0};
    const unsigned int hex[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const unsigned int prisms[2][6] = {{1, 2, 3, 5, 6, 7}, {1, 3, 4, 5, 7, 8}};
    const unsigned int pyramid[5] = {1, 2, 3, 4, 7};
    const unsigned int tet[4] = {1, 2, 4, 5};
    struct Case {
        const char* name;
        int shape;
        std::vector<const unsigned int*> elements;
        double area;  // of the cut at x = 0.3
    };
    const Case cases[] = {
        {"hex", kShapeHex, {hex}, 1.0},
        {"prisms", kShapePrism, {prisms[0], prisms[1]}, 1.0},
        {"pyramid", kShapePyramid, {pyramid}, 0.255},  // apex (1, 1, 1): the integral of 1 - s
        {"tet", kShapeTet, {tet}, 0.5 * 0.7 * 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeLists lists{};
        lists[c.shape] = &c.elements;
        const IsoGeometry iso = BuildIsoSurface(lists, nodes, &values, {0.3});
        ASSERT_GT(iso.TriangleCount(), 0u);
        for (std::size_t i = 0; i < iso.positions.size(); i += 3) {
            EXPECT_NEAR(iso.positions[i], 0.3, 1e-12);
        }
        for (std::size_t t = 0; t < iso.TriangleCount(); ++t) {
            EXPECT_NEAR(std::fabs(iso.normals[3 * t]), 1.0, 1e-12);  // the gradient is along x
            EXPECT_EQ(iso.values[t], 0.3);
        }
        EXPECT_NEAR(Area(iso), c.area, 1e-12);
        // A node's own value: the surface passes through that node (here the face x = 1).
        const IsoGeometry atNodes = BuildIsoSurface(lists, nodes, &values, {1.0});
        for (std::size_t i = 0; i < atNodes.positions.size(); i += 3) {
            EXPECT_EQ(atNodes.positions[i], 1.0);
        }
        // Outside the range, and without values: nothing.
        EXPECT_EQ(BuildIsoSurface(lists, nodes, &values, {1.5}).TriangleCount(), 0u);
        EXPECT_EQ(BuildIsoSurface(lists, nodes, nullptr, {0.3}).TriangleCount(), 0u);
    }
}

TEST(IsoSurface, SphereOfAQuadraticFieldLiesWithinTheMeshTolerance) {
    // r^2 about the grid's centre, on 8^3 hexes of side 1: each hex's centre takes the mean of
    // its corners, 3/4 above r^2 there, and the edges to it are at most 0.87 long (an error of
    // 0.19 at most), so the iso-surface r = 3 lies within about 1 / (2 r) = 0.17 of the sphere.
    const Grid grid(8);
    const std::vector<double> values = grid.Field([](const double* p) {
        return (p[0] - 4) * (p[0] - 4) + (p[1] - 4) * (p[1] - 4) + (p[2] - 4) * (p[2] - 4);
    });
    std::vector<const unsigned int*> hexes;
    for (const auto& hex : grid.hexes) hexes.push_back(hex.data());
    ShapeLists lists{};
    lists[kShapeHex] = &hexes;
    const IsoGeometry iso = BuildIsoSurface(lists, grid.Lookup(), &values, {9.0});
    ASSERT_GT(iso.TriangleCount(), 100u);
    for (std::size_t i = 0; i < iso.positions.size(); i += 3) {
        const double r =
            std::sqrt(std::pow(iso.positions[i] - 4, 2) + std::pow(iso.positions[i + 1] - 4, 2) +
                      std::pow(iso.positions[i + 2] - 4, 2));
        EXPECT_NEAR(r, 3.0, 0.17);
    }
    EXPECT_NEAR(Area(iso), 4 * M_PI * 9, 4 * M_PI * 9 * 0.05);
}

TEST(IsoSurface, NeighboursMeetWithoutCracks) {
    // Hexes whose corner lists start at different corners, so that each shared face is listed
    // differently on its two sides, on a field that is not linear: every edge of the surface
    // inside the grid is shared by exactly two of its triangles, with the very same points.
    // The value 5.5 is the mean of the corners of the hex at (2, 2, 1), so that surface passes
    // through the hex's centre.
    const Grid grid(3);
    const std::vector<double> values =
        grid.Field([](const double* p) { return p[0] * p[1] + 0.7 * p[2] * p[2] - p[0]; });
    std::vector<std::vector<unsigned int>> turned = grid.hexes;
    for (std::size_t i = 0; i < turned.size(); ++i) {
        auto& h = turned[i];
        const int r = static_cast<int>(i % 4);  // turn the bottom and top faces alike
        std::rotate(h.begin(), h.begin() + r, h.begin() + 4);
        std::rotate(h.begin() + 4, h.begin() + 4 + r, h.end());
    }
    std::vector<const unsigned int*> hexes;
    for (const auto& hex : turned) hexes.push_back(hex.data());
    ShapeLists lists{};
    lists[kShapeHex] = &hexes;
    const IsoGeometry iso = BuildIsoSurface(lists, grid.Lookup(), &values, {2.0, 5.5});
    ASSERT_GT(iso.TriangleCount(), 20u);
    using Point = std::tuple<double, double, double>;
    std::map<std::pair<Point, Point>, int> edges;
    for (std::size_t t = 0; t < iso.TriangleCount(); ++t) {
        const double* p = &iso.positions[9 * t];
        for (int e = 0; e < 3; ++e) {
            const double* a = p + 3 * e;
            const double* b = p + 3 * ((e + 1) % 3);
            Point pa{a[0], a[1], a[2]}, pb{b[0], b[1], b[2]};
            if (pb < pa) std::swap(pa, pb);
            ++edges[{pa, pb}];
        }
    }
    const auto onBoundary = [](const Point& p) {
        for (double v : {std::get<0>(p), std::get<1>(p), std::get<2>(p)}) {
            if (v == 0.0 || v == 3.0) return true;
        }
        return false;
    };
    for (const auto& [edge, count] : edges) {
        if (onBoundary(edge.first) && onBoundary(edge.second)) continue;
        EXPECT_EQ(count, 2) << std::get<0>(edge.first) << " " << std::get<1>(edge.first) << " "
                            << std::get<2>(edge.first);
    }
}

TEST(IsoSurface, ShellsGetIsoLines) {
    const std::vector<double> coordinates = {0, 0, 0, 2, 0, 0, 2, 1, 0, 0, 1, 0};
    const NodeLookup nodes = [&](unsigned int h) -> const double* {
        return h >= 1 && h <= 4 ? &coordinates[3 * (h - 1)] : nullptr;
    };
    const std::vector<double> values = {0, 2, 2, 0};  // x
    const unsigned int quad[4] = {1, 2, 3, 4};
    const std::vector<const unsigned int*> quads = {quad};
    ShapeLists lists{};
    lists[kShapeQuad] = &quads;
    const IsoGeometry iso = BuildIsoSurface(lists, nodes, &values, {0.5, 1.5});
    EXPECT_EQ(iso.TriangleCount(), 0u);
    double length = 0.0;
    for (std::size_t s = 0; s < iso.SegmentCount(); ++s) {
        const double* p = &iso.linePositions[6 * s];
        EXPECT_NEAR(p[0], iso.lineValues[s], 1e-12);
        EXPECT_NEAR(p[3], iso.lineValues[s], 1e-12);
        length += std::fabs(p[4] - p[1]);
    }
    EXPECT_NEAR(length, 2.0, 1e-12);  // two lines across the unit width
}

TEST(IsoSurface, ValuesAsUsersWriteThem) {
    std::vector<double> values;
    std::string problem;
    EXPECT_TRUE(ParseIsoValues("1,2.5,-3e2", values, problem));
    EXPECT_EQ(values, (std::vector<double>{1, 2.5, -300}));
    for (const char* bad : {"", "1,", ",1", "1,,2", "a", "1,nan", "1e999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseIsoValues(bad, values, problem));
        EXPECT_FALSE(problem.empty());
    }
    EXPECT_EQ(EvenIsoValues(3, 0.0, 4.0), (std::vector<double>{1.0, 2.0, 3.0}));
}

TEST(SlicePlanes, PositionsCountsAndFreePlanes) {
    BoundingBox box;
    box.min = {0, 0, 0};
    box.max = {40, 20, 10};
    struct Case {
        const char* text;
        std::vector<double> offsets;  // along the axis; empty: refused
        int axis;
    };
    const Case cases[] = {
        {"z:5", {5}, 2},
        {"x:10,20,50%", {10, 20, 20}, 0},
        {"y:#3", {5, 10, 15}, 1},
        {"Z:#1", {5}, 2},
        {"z:", {}, 2},
        {"z:1,", {}, 2},
        {"z:#0", {}, 2},
        {"z:#101", {}, 2},
        {"z:#x", {}, 2},
        {"w:3", {}, 0},
        {"5", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<SectionPlane> planes;
        std::string problem;
        const bool ok = ParseSlicePlanes(c.text, box, planes, problem);
        EXPECT_EQ(ok, !c.offsets.empty()) << problem;
        if (!ok) continue;
        ASSERT_EQ(planes.size(), c.offsets.size());
        for (std::size_t i = 0; i < planes.size(); ++i) {
            EXPECT_EQ(planes[i].normal[c.axis], 1.0);
            EXPECT_NEAR(planes[i].offset, c.offsets[i], 1e-12);
        }
    }
    std::vector<SectionPlane> planes;
    std::string problem;
    ASSERT_TRUE(ParseSlicePlanes("1,2,3:0,0,2", box, planes, problem)) << problem;
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes[0].normal[2], 1.0);
    EXPECT_NEAR(planes[0].offset, 3.0, 1e-12);
}

}  // namespace
}  // namespace corvane_view
