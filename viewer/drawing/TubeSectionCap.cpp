/*
 * Cuts each tube segment on its own, as a straight prism between its two nodes. The prism's edges
 * are tested against the plane, the crossings are put in order round their centre, and a fan of
 * triangles from that centre is appended to the cap. Result values travel with the points through
 * every step, so each triangle corner gets its value by the same interpolation as its place.
 */
#include "drawing/TubeSectionCap.h"

#include "base/ShowableValue.h"
#include "drawing/NodeValue.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvane_view {
namespace {

// A place and its result value, used alike for prism corners, cut corners and the centre.
struct CutPoint {
    glm::dvec3 at;
    double value;
};

}  // namespace

void AppendTubeSectionCap(const BeamTubes& tubes, const NodeLookup& nodes,
                          const std::vector<double>* values, const SectionPlane& plane,
                          SectionCap& cap) {
    const glm::dvec3 normal = glm::make_vec3(plane.normal);
    // Two directions in the plane, to order the cut's corners round it.
    glm::dvec3 inPlane[kTubeSides];
    TubeRingDirections(normal, inPlane);
    const glm::dvec3 u = inPlane[0], v = glm::cross(normal, u);
    for (const TubeSegment& segment : tubes.segments) {
        const double* pa = nodes(segment.nodeA);
        const double* pb = nodes(segment.nodeB);
        if (pa == nullptr || pb == nullptr) continue;
        const glm::dvec3 a = glm::make_vec3(pa), b = glm::make_vec3(pb);
        // A value between a node without one and one with one is none either.
        double va = NodeValue(values, segment.nodeA), vb = NodeValue(values, segment.nodeB);
        // NaN at both ends passes through the interpolation and the mean, so the whole cut of this
        // segment has no value.
        if (!IsShowableValue(va) || !IsShowableValue(vb)) va = vb = std::nan("");
        glm::dvec3 ring[kTubeSides];
        TubeRingDirections(glm::normalize(b - a), ring);
        // The prism's corners: ring a, then ring b, each with its end's value.
        CutPoint corner[2 * kTubeSides];
        for (int i = 0; i < kTubeSides; ++i) {
            corner[i] = {a + segment.radius * ring[i], va};
            corner[kTubeSides + i] = {b + segment.radius * ring[i], vb};
        }
        std::vector<CutPoint> cut;
        auto edge = [&](const CutPoint& p, const CutPoint& q) {
            const double dp = glm::dot(normal, p.at) - plane.offset;
            const double dq = glm::dot(normal, q.at) - plane.offset;
            // A corner exactly on the plane counts with the side that is kept. Ends on one side
            // give no point, so dp - dq below is never zero.
            if ((dp <= 0.0) == (dq <= 0.0)) return;
            // With dp = -1 and dq = 3, t is 0.25, and end values 10 and 30 give 15.
            const double t = dp / (dp - dq);
            cut.push_back({p.at + t * (q.at - p.at), p.value + t * (q.value - p.value)});
        };
        // Each turn takes one side of either ring and one long edge, so every prism edge is tested
        // once.
        for (int i = 0; i < kTubeSides; ++i) {
            const int next = (i + 1) % kTubeSides;
            edge(corner[i], corner[next]);
            edge(corner[kTubeSides + i], corner[kTubeSides + next]);
            edge(corner[i], corner[kTubeSides + i]);
        }
        // A segment wholly on one side of the plane ends here with no points.
        if (cut.size() < 3) continue;
        // The cut of a convex prism is convex: its corners in order of angle round their centre.
        CutPoint centre{glm::dvec3(0.0), 0.0};
        for (const CutPoint& p : cut) {
            centre.at += p.at / double(cut.size());
            centre.value += p.value / double(cut.size());
        }
        // The points come in the order their edges were tested, not round the outline; unsorted,
        // the fan's triangles would overlap.
        std::sort(cut.begin(), cut.end(), [&](const CutPoint& p, const CutPoint& q) {
            const glm::dvec3 dp = p.at - centre.at, dq = q.at - centre.at;
            return std::atan2(glm::dot(dp, v), glm::dot(dp, u)) <
                   std::atan2(glm::dot(dq, v), glm::dot(dq, u));
        });
        for (std::size_t i = 0; i < cut.size(); ++i) {
            // One triangle per cut corner, the last closing back to the first: six corners add 54
            // positions and 18 values. Both lists must grow together, as TriangleCount goes by the
            // values alone.
            for (const CutPoint* p : {&centre, &cut[i], &cut[(i + 1) % cut.size()]}) {
                for (int k = 0; k < 3; ++k) cap.positions.push_back(p->at[k]);
                cap.values.push_back(p->value);
            }
        }
    }
}

}  // namespace corvane_view
