// Iso-surfaces of a node result inside volume elements, and iso-lines on shell elements: where
// the field, linear on each tetrahedron of a decomposition of every element, takes given values.
// Each element is split into tetrahedra by a rule on its nodes' handles alone (a quadrangle face
// is split along the diagonal from its smallest handle), so two elements that share a face split
// it the same way and their surfaces meet without cracks. A node whose value is the iso value
// lies on the surface exactly.
#ifndef CORVANE_VIEW_ISO_SURFACE_H
#define CORVANE_VIEW_ISO_SURFACE_H

#include "drawing/SurfaceGeometry.h"

#include <string>
#include <vector>

namespace corvane_view {

struct IsoGeometry {
    std::vector<double> positions;  // 9 per triangle
    std::vector<double> normals;    // 3 per triangle: the field's gradient direction, unit length
    std::vector<double> values;     // 1 per triangle: the iso value it belongs to
    std::vector<double> linePositions;  // 6 per iso-line segment on the shells
    std::vector<double> lineValues;     // 1 per segment

    std::size_t TriangleCount() const { return values.size(); }
    std::size_t SegmentCount() const { return lineValues.size(); }
};

// The surfaces of every iso value inside the volume elements of the lists and the iso-lines on
// their triangles and quadrangles. An element with an unknown node, or a node without a finite
// value, is left out; so is everything when values is null.
IsoGeometry BuildIsoSurface(const ShapeLists& lists, const NodeLookup& nodes,
                            const std::vector<double>* values,
                            const std::vector<double>& isoValues);

// count values spread evenly inside the range (none on its ends, where a surface would only
// touch the model): min + (i + 1) (max - min) / (count + 1).
std::vector<double> EvenIsoValues(int count, double min, double max);

// Reads "V1,V2,..." (finite numbers). Returns false, and why in problem, otherwise.
bool ParseIsoValues(const std::string& text, std::vector<double>& values, std::string& problem);

}  // namespace corvane_view

#endif
