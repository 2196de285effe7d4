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

using FaceKey = ElementCover::FaceKey;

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
std::vector<DrawnFace> DrawnMarkedFaces(const std::vector<const MeshGroup*>& groups,
                                        const std::vector<unsigned char>& marks, int firstShape,
                                        int minMarked) {
    std::vector<DrawnFace> drawn;
    for (const MeshGroup* each : groups) {
        const MeshGroup& group = *each;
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

void MarkNodes(const std::vector<unsigned int>& nodes, std::vector<unsigned char>& marks) {
    for (unsigned int node : nodes) {
        if (node < marks.size()) marks[node] = 1;
    }
}

bool HoldsAny(const MeshGroup& group) {
    for (const std::vector<unsigned int>& corners : group.corners) {
        if (!corners.empty()) return true;
    }
    return !group.lines.empty() || !group.points.empty();
}

}  // namespace

ElementCover::ElementCover(int dimension, const std::vector<const MeshGroup*>& groups,
                           const std::vector<MeshGroup>& candidates, std::size_t nodeCount)
    : m_dimension(dimension), m_marks(nodeCount + 1, 0) {
    if (dimension == 2) {
        // Only the skins of volume elements: other shell groups do not cover a surface.
        for (const MeshGroup& candidate : candidates) {
            for (int shape = 0; shape < kShapeTet; ++shape)
                MarkNodes(candidate.corners[shape], m_marks);
        }
        for (const DrawnFace& face : DrawnMarkedFaces(groups, m_marks, kShapeTet, 0)) {
            FaceKey key{face.corner[0], face.corner[1], face.corner[2], face.corner[3]};
            std::sort(key.begin(), key.begin() + face.cornerCount);
            m_faces.insert(key);
        }
    } else if (dimension == 1) {
        for (const MeshGroup& candidate : candidates) MarkNodes(candidate.lines, m_marks);
        std::vector<unsigned char> corner(m_marks.size(), 0);
        for (const DrawnFace& face : DrawnMarkedFaces(groups, m_marks, 0, 2)) {
            for (int i = 0; i < face.cornerCount; ++i) {
                const unsigned int a = face.corner[i];
                const unsigned int b = face.corner[(i + 1) % face.cornerCount];
                m_edges.insert(EdgeKey(a, b));
                corner[a] = corner[b] = 1;
            }
        }
        m_marks = std::move(corner);  // from here on: the corners of the drawn faces
    } else if (dimension == 0) {
        for (const MeshGroup* group : groups) {
            for (const std::vector<unsigned int>& corners : group->corners) {
                MarkNodes(corners, m_marks);
            }
            MarkNodes(group->lines, m_marks);
        }
    }
}

bool ElementCover::Covers(const MeshGroup& lower) const {
    if (!HoldsAny(lower)) return false;
    switch (m_dimension) {
        case 2:
            for (int shape = 0; shape < kShapeTet; ++shape) {
                const std::vector<unsigned int>& corners = lower.corners[shape];
                const std::size_t count = static_cast<std::size_t>(kShapes[shape].cornerCount);
                for (std::size_t e = 0; e + count <= corners.size(); e += count) {
                    if (m_faces.count(KeyOf(&corners[e], kShapeFaces[shape].face[0])) == 0) {
                        return false;
                    }
                }
            }
            return true;
        case 1:
            for (std::size_t s = 0; s + 2 <= lower.lines.size(); s += 2) {
                const unsigned int a = lower.lines[s], b = lower.lines[s + 1];
                if (m_edges.count(EdgeKey(a, b)) != 0) continue;
                // Half of a second-order line: one end is its middle node, on no corner.
                if (Marked(m_marks, a) != Marked(m_marks, b)) continue;
                return false;
            }
            return true;
        case 0:
            for (unsigned int node : lower.points) {
                if (!Marked(m_marks, node)) return false;
            }
            return true;
        default:
            return false;
    }
}

}  // namespace corvane_view
