// Whether the elements of a group only lie on elements of a higher dimension: surface elements
// that are faces of volume elements, lines along edges of surface or volume elements, points at
// their nodes. Such elements (the skin triangles of a meshed volume, the edges of a meshed
// surface) are drawn as part of those elements. Decided from the nodes alone, so that it holds
// for files that carry no topology between their entities (msh 2.2).
#ifndef CORVANE_VIEW_ELEMENT_COVER_H
#define CORVANE_VIEW_ELEMENT_COVER_H

#include "base/MeshModel.h"

#include <vector>

namespace corvane_view {

// True when lower (of the given dimension: 2, 1 or 0) holds elements and every one of them lies
// on an element of groups of a higher dimension. A segment through the middle node of a
// second-order line counts as lying on an edge when its corner node is a corner of such an
// element. nodeCount is the largest node handle.
bool LiesOnHigherElements(const MeshGroup& lower, int dimension,
                          const std::vector<MeshGroup>& groups, std::size_t nodeCount);

}  // namespace corvane_view

#endif
