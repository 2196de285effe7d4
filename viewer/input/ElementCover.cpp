#include "input/ElementCover.h"

#include "base/ShapeFaces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace corvane_view {
namespace {

// A face by its sorted corners; 0 after a triangle's third.
using FaceKey = std::array<unsigned int, 4>;

FaceKey KeyOf(const unsigned int* corners, const FaceDef& def) {
    FaceKey key{0, 0, 0, 0};
    for (int i = 0; i < def.cornerCount; ++i) key[i] = corners[def.corner[i]];
    std::sort(key.begin(), key.begin() + def.cornerCount);
    return key;
}

std::uint64_t EdgeKey(unsigned int a, unsigned int b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t(a) << 32) | b;
}

bool Marked(const std::vector<unsigned char>& marks, unsigned int node) {
    return node != 0 && node < marks.size() && marks[node] != 0;
}

// A drawn face with its corners in their order round the face.
struct DrawnFace {
    std::array<unsigned int, 4> corner;
    int cornerCount;
};

// The faces the groups draw with at least minMarked marked corners (all when minMarked is 0),
// of the shapes firstShape on: their
// shell elements and the faces of their volume elements that no other volume element of the same
// group shares (a face inside a group's volume is not drawn, so a wall there is not drawn by the
// volume either).
std::vector<DrawnFace> DrawnMarkedFaces(const std::vector<MeshGroup>& groups,
                                        const std::vector<unsigned char>& marks, int firstShape,
                                        int minMarked) {
    std::vector<DrawnFace> drawn;
    for (const MeshGroup& group : groups) {
        // Per face: whether a shell element is it, and how many volume elements have it.
        std::map<FaceKey, std::pair<bool, int>> uses;
        std::map<FaceKey, DrawnFace> first;
        for (int shape = firstShape; shape < kShapeCount; ++shape) {
            const std::vector<unsigned int>& corners = group.corners[shape];
            const std::size_t count = static_cast<std::size_t>(kShapes[shape].cornerCount);
            for (std::size_t e = 0; e + count <= corners.size(); e += count) {
                for (int f = 0; f < kShapeFaces[shape].faceCount; ++f) {
                    const FaceDef& def = kShapeFaces[shape].face[f];
                    DrawnFace face{{0, 0, 0, 0}, def.cornerCount};
                    int marked = 0;
                    for (int i = 0; i < def.cornerCount; ++i) {
                        face.corner[i] = corners[e + def.corner[i]];
                        marked += Marked(marks, face.corner[i]) ? 1 : 0;
                    }
                    if (marked < (minMarked == 0 ? def.cornerCount : minMarked)) continue;
                    const FaceKey key = KeyOf(&corners[e], def);
                    std::pair<bool, int>& use = uses[key];
                    if (shape < kShapeTet) {
                        use.first = true;
                    } else {
                        ++use.second;
                    }
                    first.emplace(key, face);
                }
            }
        }
        for (const auto& use : uses) {
            if (use.second.first || use.second.second == 1) drawn.push_back(first.at(use.first));
        }
    }
    return drawn;
}

bool SurfaceOnVolumes(const MeshGroup& lower, const std::vector<MeshGroup>& groups,
                      std::vector<unsigned char>& marks) {
    for (int shape = 0; shape < kShapeTet; ++shape) {
        for (unsigned int node : lower.corners[shape]) {
            if (node < marks.size()) marks[node] = 1;
        }
    }
    // Only the skins of volume elements: other shell groups do not cover a surface.
    std::set<FaceKey> faces;
    for (const DrawnFace& face : DrawnMarkedFaces(groups, marks, kShapeTet, 0)) {
        FaceKey key{face.corner[0], face.corner[1], face.corner[2], face.corner[3]};
        std::sort(key.begin(), key.begin() + face.cornerCount);
        faces.insert(key);
    }
    for (int shape = 0; shape < kShapeTet; ++shape) {
        const std::vector<unsigned int>& corners = lower.corners[shape];
        const std::size_t count = static_cast<std::size_t>(kShapes[shape].cornerCount);
        for (std::size_t e = 0; e + count <= corners.size(); e += count) {
            if (faces.count(KeyOf(&corners[e], kShapeFaces[shape].face[0])) == 0) return false;
        }
    }
    return true;
}

bool LinesOnFaces(const MeshGroup& lower, const std::vector<MeshGroup>& groups,
                  std::vector<unsigned char>& marks) {
    for (unsigned int node : lower.lines) {
        if (node < marks.size()) marks[node] = 1;
    }
    std::set<std::uint64_t> edges;
    std::vector<unsigned char> corner(marks.size(), 0);
    for (const DrawnFace& face : DrawnMarkedFaces(groups, marks, 0, 2)) {
        for (int i = 0; i < face.cornerCount; ++i) {
            const unsigned int a = face.corner[i];
            const unsigned int b = face.corner[(i + 1) % face.cornerCount];
            edges.insert(EdgeKey(a, b));
            corner[a] = corner[b] = 1;
        }
    }
    for (std::size_t s = 0; s + 2 <= lower.lines.size(); s += 2) {
        const unsigned int a = lower.lines[s], b = lower.lines[s + 1];
        if (edges.count(EdgeKey(a, b)) != 0) continue;
        // Half of a second-order line: one end is its middle node, on no corner.
        if (Marked(corner, a) != Marked(corner, b)) continue;
        return false;
    }
    return true;
}

bool PointsOnElements(const MeshGroup& lower, const std::vector<MeshGroup>& groups,
                      std::vector<unsigned char>& marks) {
    for (const MeshGroup& group : groups) {
        for (const std::vector<unsigned int>& corners : group.corners) {
            for (unsigned int node : corners) {
                if (node < marks.size()) marks[node] = 1;
            }
        }
        for (unsigned int node : group.lines) {
            if (node < marks.size()) marks[node] = 1;
        }
    }
    for (unsigned int node : lower.points) {
        if (!Marked(marks, node)) return false;
    }
    return true;
}

bool HoldsAny(const MeshGroup& group) {
    for (const std::vector<unsigned int>& corners : group.corners) {
        if (!corners.empty()) return true;
    }
    return !group.lines.empty() || !group.points.empty();
}

}  // namespace

bool LiesOnHigherElements(const MeshGroup& lower, int dimension,
                          const std::vector<MeshGroup>& groups, std::size_t nodeCount) {
    if (!HoldsAny(lower) || dimension >= 3 || dimension < 0) return false;
    std::vector<unsigned char> marks(nodeCount + 1, 0);
    switch (dimension) {
        case 2:
            return SurfaceOnVolumes(lower, groups, marks);
        case 1:
            return LinesOnFaces(lower, groups, marks);
        default:
            return PointsOnElements(lower, groups, marks);
    }
}

}  // namespace corvane_view
