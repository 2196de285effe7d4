// The cut face of a section: where the plane passes through volume elements, the polygon of
// each element's cut, triangulated, with the result value at every corner interpolated along
// the element edge it lies on. Drawn over the cut so that the model is capped, not hollow,
// and shows the result inside.
#ifndef CORVANE_VIEW_SECTION_CAP_H
#define CORVANE_VIEW_SECTION_CAP_H

#include "drawing/SectionPlane.h"
#include "drawing/SurfaceGeometry.h"

#include <vector>

namespace corvane_view {

struct SectionCap {
    std::vector<double> positions;  // 9 per triangle
    std::vector<double> values;     // 3 per triangle; NaN where a corner node has no value

    std::size_t TriangleCount() const { return values.size() / 3; }
};

// Cuts the volume elements of the lists (shell elements have no inside to cap). values may be
// null (no result); a node outside it has no value. Elements with an unknown node are left out.
SectionCap BuildSectionCap(const ShapeLists& lists, const NodeLookup& nodes,
                           const std::vector<double>* values, const SectionPlane& plane);

}  // namespace corvane_view

#endif
