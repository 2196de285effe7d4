/*
 * Turns a plane through volume elements into separate triangles with a value at each corner.
 * BuildSectionCap sorts an element's corners by side of the plane, takes one point on each edge
 * that crosses it, orders those points around their centre and fans the polygon. Elements are cut
 * independently and share no output vertices. kShapeEdges names the corner pairs to test, and
 * PlaneBasis gives the axes for the angles.
 */
#include "drawing/SectionCap.h"

#include "drawing/NodeValue.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

struct EdgeList {
    int count;
    int corner[12][2];
};
// The edges of each shape by corner index, in MOAB's (and gmsh's) corner order; the shells
// have none to cut.
constexpr EdgeList kShapeEdges[] = {
    /* Tri     */ {0, {}},
    /* Quad    */ {0, {}},
    /* Tet     */ {6, {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}}},
    /* Pyramid */ {8, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}},
    /* Prism   */ {9, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 3}, {1, 4}, {2, 5}}},
    /* Hex     */
    {12,
     {{0, 1},
      {1, 2},
      {2, 3},
      {3, 0},
      {4, 5},
      {5, 6},
      {6, 7},
      {7, 4},
      {0, 4},
      {1, 5},
      {2, 6},
      {3, 7}}},
};
// This checks the number of rows, not their order: a row is picked by the same index as kShapes
// and the lists, so the three must be reordered together.
static_assert(sizeof(kShapeEdges) / sizeof(kShapeEdges[0]) == kShapeCount, "one row per shape");

struct CutPoint {
    double p[3];
    double value;
    double angle;
};

// Two unit vectors spanning the plane.
void PlaneBasis(const SectionPlane& plane, double u[3], double v[3]) {
    const double* n = plane.normal;
    // The helper axis is x, or y when the normal lies close to x, which keeps the cross product of
    // a unit normal well away from zero length. Normal (0, 0, 1) gives u = (0, -1, 0) and v = (1,
    // 0, 0).
    const double a[3] = {std::fabs(n[0]) < 0.9 ? 1.0 : 0.0, std::fabs(n[0]) < 0.9 ? 0.0 : 1.0, 0.0};
    u[0] = a[1] * n[2] - a[2] * n[1];
    u[1] = a[2] * n[0] - a[0] * n[2];
    u[2] = a[0] * n[1] - a[1] * n[0];
    const double l = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (int k = 0; k < 3; ++k) u[k] /= l;
    v[0] = n[1] * u[2] - n[2] * u[1];
    v[1] = n[2] * u[0] - n[0] * u[2];
    v[2] = n[0] * u[1] - n[1] * u[0];
}

}  // namespace

SectionCap BuildSectionCap(const ShapeLists& lists, const NodeLookup& nodes,
                           const std::vector<double>* values, const SectionPlane& plane) {
    SectionCap cap;
    double u[3], v[3];
    PlaneBasis(plane, u, v);
    std::vector<CutPoint> cut;
    for (int shape = 0; shape < kShapeCount; ++shape) {
        const EdgeList& edges = kShapeEdges[shape];
        if (lists[shape] == nullptr || edges.count == 0) continue;
        const int corners = kShapes[shape].cornerCount;
        for (const unsigned int* element : *lists[shape]) {
            if (element == nullptr) continue;
            const double* p[8];
            double distance[8];
            bool known = true, above = false, below = false;
            for (int c = 0; c < corners; ++c) {
                p[c] = nodes(element[c]);
                if (p[c] == nullptr) {
                    known = false;
                    break;
                }
                distance[c] = plane.Distance(p[c]);
                above = above || distance[c] > 0.0;
                below = below || distance[c] <= 0.0;
            }
            // An unknown node ends the loop early and leaves distances unset, so such an element
            // must stop here. A node on the plane counts as below: of two elements sharing a face
            // in the plane, just the one on the positive side is cut, and the face is capped once.
            if (!known || !above || !below) continue;
            cut.clear();
            for (int e = 0; e < edges.count; ++e) {
                const int a = edges.corner[e][0], b = edges.corner[e][1];
                if ((distance[a] > 0.0) == (distance[b] > 0.0)) continue;
                // The ends are on different sides, so the divisor is not zero and t stays within 0
                // to 1. Distances 3 and -1 give t = 0.75, and values 10 and 20 then give 17.5; a
                // NaN at either end makes the result NaN.
                const double t = distance[a] / (distance[a] - distance[b]);
                CutPoint point{};
                for (int k = 0; k < 3; ++k) point.p[k] = p[a][k] + t * (p[b][k] - p[a][k]);
                const double va = NodeValue(values, element[a]);
                const double vb = NodeValue(values, element[b]);
                point.value = va + t * (vb - va);
                cut.push_back(point);
            }
            if (cut.size() < 3) continue;
            // The cut of a convex element is convex: order its corners by angle about the
            // centre and fan it.
            double centre[3] = {0.0, 0.0, 0.0};
            for (const CutPoint& point : cut) {
                for (int k = 0; k < 3; ++k) centre[k] += point.p[k] / double(cut.size());
            }
            for (CutPoint& point : cut) {
                double d[3];
                for (int k = 0; k < 3; ++k) d[k] = point.p[k] - centre[k];
                point.angle = std::atan2(d[0] * v[0] + d[1] * v[1] + d[2] * v[2],
                                         d[0] * u[0] + d[1] * u[1] + d[2] * u[2]);
            }
            std::sort(cut.begin(), cut.end(),
                      [](const CutPoint& a, const CutPoint& b) { return a.angle < b.angle; });
            // n points give n - 2 triangles that share the first point: a hexahedron cut across
            // four edges adds 2 triangles, 18 coordinates and 6 values.
            for (std::size_t i = 1; i + 1 < cut.size(); ++i) {
                for (const CutPoint* corner : {&cut[0], &cut[i], &cut[i + 1]}) {
                    cap.positions.insert(cap.positions.end(), corner->p, corner->p + 3);
                    cap.values.push_back(corner->value);
                }
            }
        }
    }
    return cap;
}

}  // namespace corvane_view
