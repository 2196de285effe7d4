/*
 * Turns per-node vectors, held as flat x, y, z triples under one-based node handles, into either
 * one number per node or arrow triangles and lines. Lookups by node handle go through one bounds
 * and finiteness check, so a missing vector gives kNoValue on the scalar path and no arrow on the
 * drawing path. For arrows, a scale is derived from the longest vector and passed back in as the
 * length factor. Each vector then becomes a shaft in one batch and a cone in another.
 */
#include "drawing/VectorField.h"

#include "drawing/ColorMap.h"
#include "input/ResultChoice.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

constexpr double kHeadLength = 0.3;  // of the arrow
constexpr double kHeadRadius = 0.1;  // of the arrow
constexpr int kHeadSides = 6;

// Node h occupies entries 3(h - 1) to 3(h - 1) + 2, so node 2 reads entries 3 to 5 and needs a
// size of at least 6. The handle is widened before it is multiplied, since 3 * node could wrap in
// 32 bits. One NaN or infinite component discards the whole vector.
const double* VectorAt(const std::vector<double>& vectors, unsigned int node) {
    if (node == 0 || 3 * std::size_t(node) > vectors.size()) return nullptr;
    const double* v = &vectors[3 * std::size_t(node - 1)];
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) ? v : nullptr;
}

double Length(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// A node that fits in values but has no usable vector gets kNoValue, which replaces whatever stood
// there before.
void Write(unsigned int node, const std::vector<double>& vectors,
           CorvaneDrawIt::eVectroComponent component, std::vector<double>& values) {
    if (node == 0 || node > values.size()) return;
    values[node - 1] = VectorComponentOf(vectors, node, component);
}

// A shaft from p along the vector `along` and a cone at its tip.
template <class Vertex>
void AppendGlyph(const double* p, const double along[3], float texCoord, const unsigned char* head,
                 const unsigned char* shaft, const Vertex& vertex, DrawBatch& shafts,
                 DrawBatch& heads) {
    const double reach = Length(along);
    // Written as a negation so that a NaN length is turned away along with zero; the division
    // below needs a positive reach.
    if (!(reach > 0.0)) return;
    double axis[3], tip[3], base[3];
    for (int k = 0; k < 3; ++k) {
        axis[k] = along[k] / reach;
        tip[k] = p[k] + along[k];
        // The shaft stops at the cone's base, not at the tip: an arrow of length 2 has a shaft of
        // 1.4 and a head of 0.6.
        base[k] = tip[k] - kHeadLength * along[k];
    }
    shafts.vertices.push_back(vertex(p, axis, 0.0f, shaft));
    shafts.vertices.push_back(vertex(base, axis, 0.0f, shaft));
    // Two unit vectors across the axis, for the cone's rim.
    const double a[3] = {std::fabs(axis[0]) < 0.9 ? 1.0 : 0.0, std::fabs(axis[0]) < 0.9 ? 0.0 : 1.0,
                         0.0};
    // The cross product of a and the axis. The helper a is the x direction unless the axis lies
    // close to it, then y, so the product's length stays above 0.4 and can be divided by.
    double u[3] = {a[1] * axis[2] - a[2] * axis[1], a[2] * axis[0] - a[0] * axis[2],
                   a[0] * axis[1] - a[1] * axis[0]};
    const double lu = Length(u);
    for (double& c : u) c /= lu;
    // Axis and u are perpendicular unit vectors, so their cross product already has length 1.
    const double w[3] = {axis[1] * u[2] - axis[2] * u[1], axis[2] * u[0] - axis[0] * u[2],
                         axis[0] * u[1] - axis[1] * u[0]};
    const double radius = kHeadRadius * reach;
    for (int s = 0; s < kHeadSides; ++s) {
        double rim[2][3], normal[2][3];
        for (int j = 0; j < 2; ++j) {
            // Sides span 60 degrees each. The second rim point of one side uses the same angle as
            // the first of the next, and the last side ends at a full turn, closing the ring.
            const double angle = 2.0 * M_PI * (s + j) / kHeadSides;
            for (int k = 0; k < 3; ++k) {
                normal[j][k] = std::cos(angle) * u[k] + std::sin(angle) * w[k];
                rim[j][k] = base[k] + radius * normal[j][k];
            }
        }
        heads.vertices.push_back(vertex(tip, axis, texCoord, head));
        heads.vertices.push_back(vertex(rim[0], normal[0], texCoord, head));
        heads.vertices.push_back(vertex(rim[1], normal[1], texCoord, head));
    }
}

}  // namespace

double VectorComponentOf(const std::vector<double>& vectors, unsigned int node,
                         CorvaneDrawIt::eVectroComponent component) {
    const double* v = VectorAt(vectors, node);
    if (v == nullptr) return kNoValue;
    switch (component) {
        case CorvaneDrawIt::VectorComponentX:
            return v[0];
        case CorvaneDrawIt::VectorComponentY:
            return v[1];
        case CorvaneDrawIt::VectorComponentZ:
            return v[2];
        default:
            // The magnitude, and also the answer for a component value not named above.
            return Length(v);
    }
}

void WriteVectorComponent(const ShapeLists& lists, const std::vector<unsigned int>* points,
                          const std::vector<unsigned int>* lines,
                          const std::vector<double>& vectors,
                          CorvaneDrawIt::eVectroComponent component, std::vector<double>& values) {
    for (int shape = 0; shape < kShapeCount; ++shape) {
        if (lists[shape] == nullptr) continue;
        for (const unsigned int* element : *lists[shape]) {
            if (element == nullptr) continue;
            for (int c = 0; c < kShapes[shape].cornerCount; ++c) {
                // Nodes shared by several elements are written once per element, each time with
                // the same value.
                Write(element[c], vectors, component, values);
            }
        }
    }
    for (const std::vector<unsigned int>* nodes : {points, lines}) {
        if (nodes == nullptr) continue;
        for (unsigned int node : *nodes) Write(node, vectors, component, values);
    }
}

double ArrowScale(const std::vector<double>& vectors, const DrawContext& context) {
    double longest = 0.0;
    // An incomplete triple at the end is passed over. The maximum runs over all finite vectors,
    // not just the nodes that get an arrow.
    for (std::size_t i = 0; i + 2 < vectors.size(); i += 3) {
        const double* v = &vectors[i];
        if (std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2])) {
            longest = std::max(longest, Length(v));
        }
    }
    // With arrowLength 0.05, modelSize 200 and a longest vector of 4, the scale is 2.5, which
    // draws that vector 10 long.
    return longest > 0.0 ? context.arrowLength * context.modelSize / longest : 0.0;
}

void AppendArrows(const std::vector<unsigned int>& nodes, std::size_t stride,
                  const NodeLookup& lookup, const std::vector<double>& vectors, double length,
                  const DrawContext& context, DrawBatch& shafts, DrawBatch& heads) {
    const bool mapped =
        context.vectorComponent == CorvaneDrawIt::VectorComponentMagnitude && context.rangeValid;
    const unsigned char grey[3] = {40, 40, 40};
    const unsigned char white[3] = {255, 255, 255};  // modulated by the colour-map texture
    const auto vertex = [&](const double* p, const double* n, float texCoord,
                            const unsigned char* rgb) {
        BatchVertex v{};
        for (int k = 0; k < 3; ++k) {
            v.position[k] = static_cast<float>(p[k]);
            v.normal[k] = static_cast<float>(n[k]);
            v.color[k] = rgb[k];
        }
        v.color[3] = 255;
        v.texCoord = texCoord;
        return v;
    };
    // A stride of 0 counts as 1; otherwise the loop would not advance.
    for (std::size_t i = 0; i < nodes.size(); i += std::max<std::size_t>(stride, 1)) {
        const double* p = lookup(nodes[i]);
        const double* v = VectorAt(vectors, nodes[i]);
        if (p == nullptr || v == nullptr) continue;
        const double magnitude = Length(v);
        if (!(magnitude > 0.0)) continue;
        // The colour follows the vector's own magnitude, before the drawing scale is applied.
        const float texCoord = mapped ? static_cast<float>(context.colorMap.Position(
                                            magnitude, context.rangeMin, context.rangeMax))
                                      : 0.0f;
        // One arrow along the vector, or for a direction without sign (a tensor's principal
        // direction) two half arrows from the node, one each way.
        const bool both = context.principalDirections;
        for (const double sign : {1.0, -1.0}) {
            if (sign < 0.0 && !both) break;
            // For a vector of length 3 and a factor of 2, a single arrow is 6 long, while half
            // arrows reach 3 each way.
            const double reach = sign * (both ? 0.5 : 1.0) * length;
            double along[3];
            for (int k = 0; k < 3; ++k) along[k] = reach * v[k];
            AppendGlyph(p, along, texCoord, mapped ? white : grey, grey, vertex, shafts, heads);
        }
    }
}

}  // namespace corvane_view
