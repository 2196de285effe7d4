#include "drawing/SurfaceGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace corvane_view {
namespace {

// The faces of each shape, by corner index, in MOAB's (and gmsh's) corner order. Only the
// faces' node sets matter for finding the surface; their orientation is fixed afterwards from
// the element's centre.
struct FaceDef {
    int cornerCount;
    int corner[4];
};
struct ShapeFaces {
    int faceCount;
    FaceDef face[6];
};
constexpr ShapeFaces kShapeFaces[] = {
    /* Tri     */ {1, {{3, {0, 1, 2}}}},
    /* Quad    */ {1, {{4, {0, 1, 2, 3}}}},
    /* Tet     */ {4, {{3, {0, 2, 1}}, {3, {0, 1, 3}}, {3, {0, 3, 2}}, {3, {1, 2, 3}}}},
    /* Pyramid */
    {5, {{4, {0, 3, 2, 1}}, {3, {0, 1, 4}}, {3, {1, 2, 4}}, {3, {2, 3, 4}}, {3, {3, 0, 4}}}},
    /* Prism   */
    {5, {{3, {0, 2, 1}}, {3, {3, 4, 5}}, {4, {0, 1, 4, 3}}, {4, {1, 2, 5, 4}}, {4, {2, 0, 3, 5}}}},
    /* Hex     */
    {6,
     {{4, {0, 3, 2, 1}},
      {4, {4, 5, 6, 7}},
      {4, {0, 1, 5, 4}},
      {4, {1, 2, 6, 5}},
      {4, {2, 3, 7, 6}},
      {4, {3, 0, 4, 7}}}},
};
static_assert(sizeof(kShapeFaces) / sizeof(kShapeFaces[0]) == kShapeCount, "one row per shape");

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(const Vec3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
Vec3 At(const double* p) { return {p[0], p[1], p[2]}; }

// One face of the surface: its corners in outward order (a triangle repeats no corner).
struct Face {
    unsigned int node[4];
    int cornerCount;
};

// Newell's normal: its length is twice the polygon's area.
Vec3 AreaNormal(const Face& face, const NodeLookup& nodes) {
    Vec3 n;
    for (int i = 0; i < face.cornerCount; ++i) {
        const Vec3 a = At(nodes(face.node[i]));
        const Vec3 b = At(nodes(face.node[(i + 1) % face.cornerCount]));
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

Vec3 Centre(const unsigned int* corners, int count, const NodeLookup& nodes) {
    Vec3 c;
    for (int i = 0; i < count; ++i) c = c + At(nodes(corners[i]));
    return c * (1.0 / count);
}

// A face's node set, sorted, as the key that finds faces shared by two volume elements.
struct FaceKey {
    unsigned int node[4];
    std::size_t face;
    bool operator<(const FaceKey& other) const {
        return std::lexicographical_compare(node, node + 4, other.node, other.node + 4);
    }
    bool SameNodes(const FaceKey& other) const { return std::equal(node, node + 4, other.node); }
};

bool AllNodesKnown(const unsigned int* corners, int count, const NodeLookup& nodes) {
    for (int i = 0; i < count; ++i) {
        if (nodes(corners[i]) == nullptr) return false;
    }
    return true;
}

// Collects the shell faces and the faces of volume elements that occur once.
std::vector<Face> CollectSurfaceFaces(const ShapeLists& lists, const NodeLookup& nodes,
                                      bool& fromVolumes) {
    std::vector<Face> faces;
    std::vector<Face> solidFaces;
    std::vector<FaceKey> keys;
    for (int shape = 0; shape < kShapeCount; ++shape) {
        if (lists[shape] == nullptr) continue;
        const int corners = kShapes[shape].cornerCount;
        const bool solid = shape >= kShapeTet;
        for (const unsigned int* element : *lists[shape]) {
            if (element == nullptr || !AllNodesKnown(element, corners, nodes)) continue;
            const Vec3 centre = Centre(element, corners, nodes);
            for (int f = 0; f < kShapeFaces[shape].faceCount; ++f) {
                const FaceDef& def = kShapeFaces[shape].face[f];
                Face face{{0, 0, 0, 0}, def.cornerCount};
                for (int i = 0; i < def.cornerCount; ++i) face.node[i] = element[def.corner[i]];
                if (!solid) {
                    faces.push_back(face);
                    continue;
                }
                // Outward: the normal points away from the element's centre.
                const Vec3 toFace = Centre(face.node, face.cornerCount, nodes) - centre;
                if (Dot(AreaNormal(face, nodes), toFace) < 0.0) {
                    std::reverse(face.node, face.node + face.cornerCount);
                }
                FaceKey key{{0, 0, 0, 0}, solidFaces.size()};
                std::copy(face.node, face.node + face.cornerCount, key.node);
                std::sort(key.node, key.node + 4);
                keys.push_back(key);
                solidFaces.push_back(face);
            }
        }
    }
    fromVolumes = !keys.empty();
    std::sort(keys.begin(), keys.end());
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t j = i + 1;
        while (j < keys.size() && keys[j].SameNodes(keys[i])) ++j;
        if (j - i == 1) faces.push_back(solidFaces[keys[i].face]);
        i = j;
    }
    return faces;
}

// Corner normals: the area-weighted mean of the normals of the faces around the corner's node
// that meet this face at less than the feature angle, so creases stay sharp.
std::vector<Vec3> CornerNormals(const std::vector<Face>& faces,
                                const std::vector<Vec3>& areaNormals, double cosFeature) {
    std::vector<std::pair<unsigned int, std::uint32_t>> incidence;  // (node, face)
    for (std::size_t f = 0; f < faces.size(); ++f) {
        for (int i = 0; i < faces[f].cornerCount; ++i) {
            incidence.emplace_back(faces[f].node[i], static_cast<std::uint32_t>(f));
        }
    }
    std::sort(incidence.begin(), incidence.end());
    std::vector<Vec3> unit(faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const double length = Length(areaNormals[f]);
        unit[f] = length > 0.0 ? areaNormals[f] * (1.0 / length) : Vec3{0.0, 0.0, 1.0};
    }
    std::vector<Vec3> result(faces.size() * 4);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        for (int i = 0; i < faces[f].cornerCount; ++i) {
            const unsigned int node = faces[f].node[i];
            auto range = std::equal_range(
                incidence.begin(), incidence.end(), std::make_pair(node, std::uint32_t(0)),
                [](const std::pair<unsigned int, std::uint32_t>& a,
                   const std::pair<unsigned int, std::uint32_t>& b) { return a.first < b.first; });
            Vec3 sum;
            for (auto it = range.first; it != range.second; ++it) {
                if (Dot(unit[f], unit[it->second]) >= cosFeature)
                    sum = sum + areaNormals[it->second];
            }
            const double length = Length(sum);
            result[f * 4 + i] = length > 0.0 ? sum * (1.0 / length) : unit[f];
        }
    }
    return result;
}

struct EdgeUse {
    std::uint64_t key;  // lower node in the high half, higher node in the low half
    std::uint32_t face;
    bool operator<(const EdgeUse& other) const {
        return key < other.key || (key == other.key && face < other.face);
    }
};

void CollectEdges(const std::vector<Face>& faces, const std::vector<Vec3>& areaNormals,
                  double cosFeature, SurfaceGeometry& geometry) {
    std::vector<EdgeUse> uses;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        for (int i = 0; i < faces[f].cornerCount; ++i) {
            unsigned int a = faces[f].node[i];
            unsigned int b = faces[f].node[(i + 1) % faces[f].cornerCount];
            if (a > b) std::swap(a, b);
            uses.push_back({(std::uint64_t(a) << 32) | b, static_cast<std::uint32_t>(f)});
        }
    }
    std::sort(uses.begin(), uses.end());
    for (std::size_t i = 0; i < uses.size();) {
        std::size_t j = i + 1;
        while (j < uses.size() && uses[j].key == uses[i].key) ++j;
        const unsigned int a = static_cast<unsigned int>(uses[i].key >> 32);
        const unsigned int b = static_cast<unsigned int>(uses[i].key & 0xffffffffu);
        geometry.edgeNodes.insert(geometry.edgeNodes.end(), {a, b});
        const std::size_t faceCount = j - i;
        bool sharp = faceCount > 2;
        if (faceCount == 2) {
            const Vec3& n0 = areaNormals[uses[i].face];
            const Vec3& n1 = areaNormals[uses[i + 1].face];
            const double lengths = Length(n0) * Length(n1);
            sharp = lengths > 0.0 && Dot(n0, n1) < cosFeature * lengths;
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
    std::vector<Vec3> areaNormals(faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) areaNormals[f] = AreaNormal(faces[f], nodes);
    const std::vector<Vec3> normals = CornerNormals(faces, areaNormals, cosFeature);

    for (std::size_t f = 0; f < faces.size(); ++f) {
        const Face& face = faces[f];
        for (int t = 0; t + 2 < face.cornerCount; ++t) {
            const int corner[3] = {0, t + 1, t + 2};
            for (int c : corner) {
                geometry.triangleNodes.push_back(face.node[c]);
                const Vec3& n = normals[f * 4 + c];
                geometry.cornerNormals.insert(geometry.cornerNormals.end(),
                                              {float(n.x), float(n.y), float(n.z)});
            }
        }
        geometry.surfaceNodes.insert(geometry.surfaceNodes.end(), face.node,
                                     face.node + face.cornerCount);
    }
    std::sort(geometry.surfaceNodes.begin(), geometry.surfaceNodes.end());
    geometry.surfaceNodes.erase(
        std::unique(geometry.surfaceNodes.begin(), geometry.surfaceNodes.end()),
        geometry.surfaceNodes.end());
    CollectEdges(faces, areaNormals, cosFeature, geometry);
    return geometry;
}

}  // namespace corvane_view
