// Whether the elements of a group only lie on elements of a higher dimension: surface elements
// that are faces of volume elements, lines along edges of surface or volume elements, points at
// their nodes. Such elements (the skin triangles of a meshed volume, the edges of a meshed
// surface) are drawn as part of those elements. Decided from the nodes alone, so that it holds
// for files that carry no topology between their entities (msh 2.2).
#ifndef CORVANE_VIEW_ELEMENT_COVER_H
#define CORVANE_VIEW_ELEMENT_COVER_H

#include "base/MeshModel.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace corvane_view {

// What the elements of groups of a higher dimension than one draw, near the nodes of the
// candidates of that dimension (the entities in no group): built once for all of them. Each
// group draws the faces of its volume elements that no other of its volume elements shares.
class ElementCover {
public:
    // dimension: the candidates' (2, 1 or 0); nodeCount: the largest node handle.
    ElementCover(int dimension, const std::vector<const MeshGroup*>& groups,
                 const std::vector<MeshGroup>& candidates, std::size_t nodeCount);
    // True when lower (one of the candidates) holds elements and every one of them lies on an
    // element of the groups. A segment through the middle node of a second-order line counts
    // as lying on an edge when its corner node is a corner of a drawn face.
    bool Covers(const MeshGroup& lower) const;

    using FaceKey = std::array<unsigned int, 4>;  // sorted corners, 0 after a triangle's third

private:
    int m_dimension;
    std::vector<unsigned char> m_marks;  // nodes of the higher elements (edge corners for lines)
    std::set<FaceKey> m_faces;
    std::set<std::uint64_t> m_edges;
};

}  // namespace corvane_view

#endif
