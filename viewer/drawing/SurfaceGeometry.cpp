#include "drawing/SurfaceGeometry.h"

#include "base/ShapeFaces.h"
#include "base/WorkerThreads.h"
#include "drawing/VolumeSkin.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>

namespace corvane_view {
namespace {

glm::dvec3 At(const double* p) { return glm::make_vec3(p); }

// One face of the surface: its corners in outward order (a triangle repeats no corner).
struct Face {
    unsigned int node[4];
    int cornerCount;
    std::uint32_t element = 0;  // the element it belongs to: its place in its shape's list
    int shape = 0;
};

// Newell's normal: its length is twice the polygon's area.
glm::dvec3 AreaNormal(const Face& face, const NodeLookup& nodes) {
    glm::dvec3 n(0.0);
    for (int i = 0; i < face.cornerCount; ++i) {
        const glm::dvec3 a = At(nodes(face.node[i]));
        const glm::dvec3 b = At(nodes(face.node[(i + 1) % face.cornerCount]));
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

glm::dvec3 Centre(const unsigned int* corners, int count, const NodeLookup& nodes) {
    glm::dvec3 c(0.0);
    for (int i = 0; i < count; ++i) c = c + At(nodes(corners[i]));
    return c * (1.0 / count);
}

bool AllNodesKnown(const unsigned int* corners, int count, const NodeLookup& nodes) {
    for (int i = 0; i < count; ++i) {
        if (nodes(corners[i]) == nullptr) return false;
    }
    return true;
}

// The face of an element with its corners in outward order: the normal points away from the
// element's centre.
Face OutwardFace(const unsigned int* element, int shape, int f, const NodeLookup& nodes) {
    const FaceDef& def = kShapeFaces[shape].face[f];
    Face face{{0, 0, 0, 0}, def.cornerCount};
    for (int i = 0; i < def.cornerCount; ++i) face.node[i] = element[def.corner[i]];
    const glm::dvec3 toFace = Centre(face.node, face.cornerCount, nodes) -
                              Centre(element, kShapes[shape].cornerCount, nodes);
    if (glm::dot(AreaNormal(face, nodes), toFace) < 0.0) {
        std::reverse(face.node, face.node + face.cornerCount);
    }
    return face;
}

// Appends the faces of volume elements that no other element shares, oriented outward on
// threads, in the order of their elements.
void AppendVolumeSkin(const ShapeLists& lists, const NodeLookup& nodes, std::vector<Face>& faces,
                      bool& fromVolumes) {
    fromVolumes = false;
    for (int shape = kShapeTet; shape < kShapeCount; ++shape) {
        fromVolumes = fromVolumes || (lists[shape] != nullptr && !lists[shape]->empty());
    }
    if (!fromVolumes) return;
    const std::vector<SkinFace> skin =
        FindVolumeSkin(lists, [&](unsigned int node) { return nodes(node) != nullptr; });
    const std::size_t first = faces.size();
    faces.resize(first + skin.size());
    const std::size_t shares = WorkerThreadCount();
    OnThreads(shares, [&](std::size_t share) {
        for (std::size_t i = skin.size() * share / shares; i < skin.size() * (share + 1) / shares;
             ++i) {
            const SkinFace& entry = skin[i];
            faces[first + i] =
                OutwardFace((*lists[entry.shape])[entry.element], entry.shape, entry.face, nodes);
            faces[first + i].element = entry.element;
            faces[first + i].shape = entry.shape;
        }
    });
}

struct EdgeUse {
    std::uint64_t key;  // lower node in the high half, higher node in the low half
    std::uint32_t face;
    bool backward;  // the face runs round from the higher node to the lower
    bool operator<(const EdgeUse& other) const {
        return key < other.key || (key == other.key && face < other.face);
    }
};

// Every edge of every face, sorted by edge so that the faces of one edge are neighbours.
std::vector<EdgeUse> SortedEdgeUses(const std::vector<Face>& faces, std::size_t count) {
    std::vector<EdgeUse> uses;
    for (std::size_t f = 0; f < count; ++f) {
        for (int i = 0; i < faces[f].cornerCount; ++i) {
            unsigned int a = faces[f].node[i];
            unsigned int b = faces[f].node[(i + 1) % faces[f].cornerCount];
            const bool backward = a > b;
            if (backward) std::swap(a, b);
            uses.push_back({(std::uint64_t(a) << 32) | b, static_cast<std::uint32_t>(f), backward});
        }
    }
    std::sort(uses.begin(), uses.end());
    return uses;
}

// Shell elements need not be wound alike: turns the first count faces so that neighbours across
// an edge of exactly two of them run round it in opposite senses, region by region from its
// first face (a surface that cannot be oriented, a Moebius strip, keeps one seam).
void OrientShellFaces(std::vector<Face>& faces, std::size_t count) {
    if (count < 2) return;
    const std::vector<EdgeUse> uses = SortedEdgeUses(faces, count);
    // Neighbours across manifold edges, and whether the two run the edge the same way.
    struct Link {
        std::uint32_t other;
        bool same;
    };
    std::vector<std::vector<Link>> links(count);
    for (std::size_t i = 0; i < uses.size();) {
        std::size_t j = i + 1;
        while (j < uses.size() && uses[j].key == uses[i].key) ++j;
        if (j - i == 2 && uses[i].face != uses[i + 1].face) {
            const bool same = uses[i].backward == uses[i + 1].backward;
            links[uses[i].face].push_back({uses[i + 1].face, same});
            links[uses[i + 1].face].push_back({uses[i].face, same});
        }
        i = j;
    }
    std::vector<signed char> flip(count, -1);  // -1: not reached yet
    std::vector<std::uint32_t> stack;
    for (std::size_t seed = 0; seed < count; ++seed) {
        if (flip[seed] >= 0) continue;
        flip[seed] = 0;
        stack.push_back(static_cast<std::uint32_t>(seed));
        while (!stack.empty()) {
            const std::uint32_t f = stack.back();
            stack.pop_back();
            for (const Link& link : links[f]) {
                if (flip[link.other] >= 0) continue;
                flip[link.other] = static_cast<signed char>(flip[f] ^ (link.same ? 1 : 0));
                stack.push_back(link.other);
            }
        }
    }
    for (std::size_t f = 0; f < count; ++f) {
        if (flip[f] == 1) std::reverse(faces[f].node, faces[f].node + faces[f].cornerCount);
    }
}

// Collects the shell faces, wound alike, and the faces of volume elements that occur once.
std::vector<Face> CollectSurfaceFaces(const ShapeLists& lists, const NodeLookup& nodes,
                                      bool& fromVolumes) {
    std::vector<Face> faces;
    for (int shape = 0; shape < kShapeTet; ++shape) {
        if (lists[shape] == nullptr) continue;
        const int corners = kShapes[shape].cornerCount;
        for (std::size_t e = 0; e < lists[shape]->size(); ++e) {
            const unsigned int* element = (*lists[shape])[e];
            if (element == nullptr || !AllNodesKnown(element, corners, nodes)) continue;
            Face face{{0, 0, 0, 0}, corners, static_cast<std::uint32_t>(e), shape};
            std::copy(element, element + corners, face.node);
            faces.push_back(face);
        }
    }
    OrientShellFaces(faces, faces.size());
    AppendVolumeSkin(lists, nodes, faces, fromVolumes);
    return faces;
}

// Corner normals: the area-weighted mean of the normals of the faces around the corner's node
// that meet this face at less than the feature angle, so creases stay sharp.
std::vector<glm::dvec3> CornerNormals(const std::vector<Face>& faces,
                                      const std::vector<glm::dvec3>& areaNormals,
                                      double cosFeature) {
    // The faces around each node, by node and then face: a counting sort, the nodes being
    // numbered densely. Faces around node n: around[start[n]] .. around[start[n + 1] - 1].
    unsigned int largest = 0;
    for (const Face& face : faces) {
        for (int i = 0; i < face.cornerCount; ++i) largest = std::max(largest, face.node[i]);
    }
    std::vector<std::uint32_t> start(std::size_t(largest) + 2, 0);
    for (const Face& face : faces) {
        for (int i = 0; i < face.cornerCount; ++i) ++start[face.node[i] + 1];
    }
    for (std::size_t n = 1; n < start.size(); ++n) start[n] += start[n - 1];
    std::vector<std::uint32_t> around(start.back());
    {
        std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
        for (std::size_t f = 0; f < faces.size(); ++f) {
            for (int i = 0; i < faces[f].cornerCount; ++i) {
                around[next[faces[f].node[i]]++] = static_cast<std::uint32_t>(f);
            }
        }
    }
    std::vector<glm::dvec3> unit(faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const double length = glm::length(areaNormals[f]);
        unit[f] = length > 0.0 ? glm::normalize(areaNormals[f]) : glm::dvec3{0.0, 0.0, 1.0};
    }
    std::vector<glm::dvec3> result(faces.size() * 4);
    // Walks each node's faces once; the face's corner slot is found in the face.
    for (std::size_t node = 0; node <= largest; ++node) {
        const std::size_t begin = start[node];
        const std::size_t end = start[node + 1];
        for (std::size_t k = begin; k < end; ++k) {
            const std::uint32_t f = around[k];
            glm::dvec3 sum(0.0);
            for (std::size_t other = begin; other < end; ++other) {
                const std::uint32_t g = around[other];
                if (glm::dot(unit[f], unit[g]) >= cosFeature) sum = sum + areaNormals[g];
            }
            const double length = glm::length(sum);
            const glm::dvec3 normal = length > 0.0 ? glm::normalize(sum) : unit[f];
            for (int i = 0; i < faces[f].cornerCount; ++i) {
                if (faces[f].node[i] == node) result[f * 4 + i] = normal;
            }
        }
    }
    return result;
}

// Feature edges come from the angle between the faces, whatever their winding: two faces that
// run round their edge in the same sense are wound against each other, and one normal is turned.
void CollectEdges(const std::vector<Face>& faces, const std::vector<glm::dvec3>& areaNormals,
                  double cosFeature, SurfaceGeometry& geometry) {
    const std::vector<EdgeUse> uses = SortedEdgeUses(faces, faces.size());
    for (std::size_t i = 0; i < uses.size();) {
        std::size_t j = i + 1;
        while (j < uses.size() && uses[j].key == uses[i].key) ++j;
        const unsigned int a = static_cast<unsigned int>(uses[i].key >> 32);
        const unsigned int b = static_cast<unsigned int>(uses[i].key & 0xffffffffu);
        geometry.edgeNodes.insert(geometry.edgeNodes.end(), {a, b});
        const std::size_t faceCount = j - i;
        bool sharp = faceCount > 2;
        if (faceCount == 2) {
            const glm::dvec3& n0 = areaNormals[uses[i].face];
            const glm::dvec3 n1 = uses[i].backward == uses[i + 1].backward
                                      ? -areaNormals[uses[i + 1].face]
                                      : areaNormals[uses[i + 1].face];
            const double lengths = glm::length(n0) * glm::length(n1);
            sharp = lengths > 0.0 && glm::dot(n0, n1) < cosFeature * lengths;
        }
        if (faceCount == 1)
            geometry.boundaryEdgeNodes.insert(geometry.boundaryEdgeNodes.end(), {a, b});
        if (sharp) geometry.featureEdgeNodes.insert(geometry.featureEdgeNodes.end(), {a, b});
        i = j;
    }
}

}  // namespace

SurfaceGeometry BuildSurfaceGeometry(const ShapeLists& lists, const NodeLookup& nodes,
                                     double featureAngleDegrees) {
    const double kPi = 3.14159265358979323846;
    const double cosFeature = std::cos(featureAngleDegrees * kPi / 180.0);
    SurfaceGeometry geometry;
    const std::vector<Face> faces = CollectSurfaceFaces(lists, nodes, geometry.fromVolumes);
    std::vector<glm::dvec3> areaNormals(faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) areaNormals[f] = AreaNormal(faces[f], nodes);
    // The edges need only the faces and their normals: they are collected meanwhile.
    std::thread edges([&] { CollectEdges(faces, areaNormals, cosFeature, geometry); });
    const std::vector<glm::dvec3> normals = CornerNormals(faces, areaNormals, cosFeature);

    std::size_t triangles = 0;
    unsigned int largest = 0;
    for (const Face& face : faces) {
        triangles += static_cast<std::size_t>(face.cornerCount - 2);
        for (int i = 0; i < face.cornerCount; ++i) largest = std::max(largest, face.node[i]);
    }
    geometry.triangleNodes.reserve(triangles * 3);
    geometry.triangleElements.reserve(triangles);
    geometry.triangleShapes.reserve(triangles);
    geometry.cornerNormals.reserve(triangles * 9);
    // The surface nodes are marked, then listed in ascending order.
    std::vector<unsigned char> onSurface(std::size_t(largest) + 1, 0);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const Face& face = faces[f];
        for (int t = 0; t + 2 < face.cornerCount; ++t) {
            geometry.triangleElements.push_back(face.element);
            geometry.triangleShapes.push_back(static_cast<std::uint8_t>(face.shape));
            const int corner[3] = {0, t + 1, t + 2};
            for (int c : corner) {
                geometry.triangleNodes.push_back(face.node[c]);
                const glm::dvec3& n = normals[f * 4 + c];
                geometry.cornerNormals.insert(geometry.cornerNormals.end(),
                                              {float(n.x), float(n.y), float(n.z)});
            }
        }
        for (int i = 0; i < face.cornerCount; ++i) onSurface[face.node[i]] = 1;
    }
    for (std::size_t node = 0; node < onSurface.size(); ++node) {
        if (onSurface[node]) geometry.surfaceNodes.push_back(static_cast<unsigned int>(node));
    }
    edges.join();
    return geometry;
}

}  // namespace corvane_view
