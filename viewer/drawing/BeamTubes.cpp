/*
 * Turns line segments that have a diameter into triangles. BuildBeamTubes makes a first pass that
 * sorts the segments into tubes and plain lines and gathers, for each node, the tube ends that
 * meet there. A second pass writes the tube sides through TubeWriter, and a last pass over the
 * nodes decides between a cap, nothing and a ball, which is possible only once every end is known.
 * Rings and caps take their corners from the same CrossFrame, so their rims coincide.
 */
#include "drawing/BeamTubes.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace corvane_view {
namespace {

constexpr int kBallStacks = 6;  // latitude bands of a joint's ball
// Two segments this close to one straight line, of the same diameter, share their end ring.
constexpr double kStraightCosine = -0.9999;
const double kPi = std::acos(-1.0);

// One end of a tube segment at a node: the direction away from the node along the segment.
struct TubeEnd {
    glm::dvec3 away;
    double radius;
};

// Two directions across the axis, fixed by the axis line alone, so that collinear segments
// (whichever way they run) get the same ring.
void CrossFrame(const glm::dvec3& axis, glm::dvec3& u, glm::dvec3& v) {
    const glm::dvec3 a = glm::abs(axis);
    // The helper is the coordinate axis the tube runs least along, so the cross product below
    // cannot vanish. For axis (0, 0, 1) it is x, which gives u = (0, 1, 0) and v = (-1, 0, 0).
    const glm::dvec3 helper = a.x <= a.y && a.x <= a.z ? glm::dvec3(1, 0, 0)
                              : a.y <= a.z             ? glm::dvec3(0, 1, 0)
                                                       : glm::dvec3(0, 0, 1);
    glm::dvec3 line = axis;
    // Orient the axis one way for the frame: its largest component positive.
    const int major = a.x >= a.y && a.x >= a.z ? 0 : a.y >= a.z ? 1 : 2;
    // Without this flip, u would change sign with the segment's direction while v would not, and
    // the ring's corners would come in another order.
    if (line[major] < 0.0) line = -line;
    u = glm::normalize(glm::cross(line, helper));
    // Needs no normalising as long as the axis is of unit length, because line and u are then
    // perpendicular unit vectors.
    v = glm::cross(line, u);
}

class TubeWriter {
public:
    explicit TubeWriter(BeamTubes& tubes) : m_tubes(tubes) {}

    // Appends one triangle corner to the three parallel arrays. Callers must add corners in
    // threes, since TriangleCount divides the node count by 3.
    void Corner(const glm::dvec3& at, const glm::dvec3& normal, unsigned int node) {
        for (int k = 0; k < 3; ++k) {
            m_tubes.positions.push_back(at[k]);
            m_tubes.normals.push_back(static_cast<float>(normal[k]));
        }
        m_tubes.nodes.push_back(node);
    }

    // The side of a segment from a to b.
    void Prism(const glm::dvec3& a, const glm::dvec3& b, double radius, unsigned int nodeA,
               unsigned int nodeB) {
        // The two ends must differ, or normalize would divide by zero; BuildBeamTubes passes only
        // segments with a positive length. Ten sides of two triangles each make 60 corners. The
        // normals point straight out from the axis and are shared by neighbouring sides, so the
        // tube shades as round rather than faceted.
        glm::dvec3 ring[kTubeSides];
        TubeRingDirections(glm::normalize(b - a), ring);
        for (int i = 0; i < kTubeSides; ++i) {
            const glm::dvec3 n0 = ring[i], n1 = ring[(i + 1) % kTubeSides];
            Corner(a + radius * n0, n0, nodeA);
            Corner(b + radius * n0, n0, nodeB);
            Corner(b + radius * n1, n1, nodeB);
            Corner(a + radius * n0, n0, nodeA);
            Corner(b + radius * n1, n1, nodeB);
            Corner(a + radius * n1, n1, nodeA);
        }
    }

    // A flat cap at a beam's free end; outward is the direction out of the tube.
    void Cap(const glm::dvec3& centre, const glm::dvec3& outward, double radius,
             unsigned int node) {
        glm::dvec3 u, v;
        CrossFrame(outward, u, v);
        for (int i = 0; i < kTubeSides; ++i) {
            Corner(centre, outward, node);
            Corner(centre + radius * Around(u, v, i), outward, node);
            Corner(centre + radius * Around(u, v, i + 1), outward, node);
        }
    }

    // A ball that closes the gaps where segments meet at an angle.
    void Ball(const glm::dvec3& centre, double radius, unsigned int node) {
        // Unit direction on the ball, serving as both normal and offset. Stack 0 is the +z pole,
        // stack 3 the equator and stack 6 the -z pole.
        auto at = [&](int stack, int slice) {
            const double polar = kPi * stack / kBallStacks;
            const double turn = 2.0 * kPi * slice / kTubeSides;
            return glm::dvec3(std::sin(polar) * std::cos(turn), std::sin(polar) * std::sin(turn),
                              std::cos(polar));
        };
        for (int stack = 0; stack < kBallStacks; ++stack) {
            for (int slice = 0; slice < kTubeSides; ++slice) {
                const glm::dvec3 p00 = at(stack, slice), p01 = at(stack, slice + 1);
                const glm::dvec3 p10 = at(stack + 1, slice), p11 = at(stack + 1, slice + 1);
                // In the first band p00 and p01 are both the pole, so this triangle would have no
                // area. The last band drops its other triangle for the same reason, which leaves
                // 100 triangles per ball.
                if (stack != 0) {
                    for (const glm::dvec3* n : {&p00, &p10, &p01})
                        Corner(centre + radius * *n, *n, node);
                }
                if (stack != kBallStacks - 1) {
                    for (const glm::dvec3* n : {&p01, &p10, &p11})
                        Corner(centre + radius * *n, *n, node);
                }
            }
        }
    }

private:
    static glm::dvec3 Around(const glm::dvec3& u, const glm::dvec3& v, int step) {
        // The remainder makes step 10 repeat step 0 exactly, so the cap's fan closes without a
        // rounding gap.
        const double turn = 2.0 * kPi * (step % kTubeSides) / kTubeSides;
        return std::cos(turn) * u + std::sin(turn) * v;
    }

    BeamTubes& m_tubes;
};

}  // namespace

void TubeRingDirections(const glm::dvec3& axis, glm::dvec3 (&directions)[kTubeSides]) {
    glm::dvec3 u, v;
    CrossFrame(axis, u, v);
    for (int i = 0; i < kTubeSides; ++i) {
        const double turn = 2.0 * kPi * i / kTubeSides;
        directions[i] = std::cos(turn) * u + std::sin(turn) * v;
    }
}

BeamTubes BuildBeamTubes(const std::vector<unsigned int>& lines,
                         const std::vector<double>& diameters, const NodeLookup& nodes) {
    BeamTubes tubes;
    std::vector<std::size_t> tubeSegments;
    std::unordered_map<unsigned int, std::vector<TubeEnd>> ends;
    // The bound ignores an unpaired node at the end of lines.
    for (std::size_t s = 0; 2 * s + 1 < lines.size(); ++s) {
        const unsigned int na = lines[2 * s], nb = lines[2 * s + 1];
        const double* pa = nodes(na);
        const double* pb = nodes(nb);
        if (pa == nullptr || pb == nullptr) continue;
        const glm::dvec3 a = glm::make_vec3(pa), b = glm::make_vec3(pb);
        const double diameter = s < diameters.size() ? diameters[s] : 0.0;
        const double length = glm::length(b - a);
        // Written as a negated conjunction so that a NaN, which fails each of these tests, also
        // lands among the lines.
        if (!(std::isfinite(diameter) && diameter > 0.0 && length > 0.0 && std::isfinite(length))) {
            tubes.lineSegments.push_back(na);
            tubes.lineSegments.push_back(nb);
            continue;
        }
        tubeSegments.push_back(s);
        tubes.segments.push_back({na, nb, diameter / 2});
        const glm::dvec3 along = (b - a) / length;
        // Each end looks into its own segment, hence the opposite signs at the two nodes.
        ends[na].push_back({along, diameter / 2});
        ends[nb].push_back({-along, diameter / 2});
    }
    TubeWriter writer(tubes);
    for (std::size_t s : tubeSegments) {
        const unsigned int na = lines[2 * s], nb = lines[2 * s + 1];
        // Indexing diameters is in range here: a segment beyond its end got diameter 0 above and
        // never entered tubeSegments.
        writer.Prism(glm::make_vec3(nodes(na)), glm::make_vec3(nodes(nb)), diameters[s] / 2, na,
                     nb);
    }
    for (const auto& [node, at] : ends) {
        const glm::dvec3 centre = glm::make_vec3(nodes(node));
        if (at.size() == 1) {
            writer.Cap(centre, -at[0].away, at[0].radius, node);
            continue;
        }
        // Two ends that continue each other point in opposite directions, so their dot product is
        // near -1; the limit allows a bend of about 0.8 degrees. Comparing radii exactly works
        // because equal diameters halve to equal values.
        if (at.size() == 2 && at[0].radius == at[1].radius &&
            glm::dot(at[0].away, at[1].away) < kStraightCosine) {
            continue;
        }
        double radius = 0.0;
        // The widest tube sets the ball's size, so that it reaches the rim of each tube at the
        // node: radii 2 and 3 give a ball of 3.
        for (const TubeEnd& end : at) radius = std::max(radius, end.radius);
        writer.Ball(centre, radius, node);
    }
    return tubes;
}

}  // namespace corvane_view
