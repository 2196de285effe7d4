// Reads the values of a post-processing view at one step as one value per node handle. Node
// views give their values as they are; element views (ElementData, ElementNodeData) are
// averaged to the nodes of the elements that carry them. Nodes without a value, and values
// that are not finite numbers, become kNoValue. A vector view gives its magnitude as the
// values, and its vectors beside them.
#ifndef CORVANE_VIEW_VIEW_VALUES_H
#define CORVANE_VIEW_VIEW_VALUES_H

#include "base/MeshModel.h"
#include "input/GmshSession.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace corvane_view {

struct ViewValues {
    std::vector<double> values;  // value of node handle h at h - 1
    double time = 0.0;           // the step's time as the file gives it
    std::size_t valuedNodes = 0;
    std::size_t nonFinite = 0;  // NaN and infinite values the file holds, left out
    std::string how;            // "node values", "element values averaged to the nodes", ...
    // A vector view's vectors, averaged per component like the values: x, y, z of node handle h
    // at 3 (h - 1), NaN where the node has none. Empty for a scalar view.
    std::vector<double> vectors;
    // A tensor view (9 components): the values are each node's largest principal value and the
    // vectors its principal direction, as long as the value, whose sign means nothing.
    bool tensor = false;
    // An ElementData view's value of each element: per model group, by shape, in the order of
    // the group's elements (NaN where an element has none). Empty for other views.
    std::vector<std::array<std::vector<double>, kShapeCount>> elementValues;
};

// Throws ViewerError(kExitUsage) when the step does not exist, and ViewerError(kExitInput) when
// the view is not attached to the mesh, holds neither 1 nor 3 components, or names a node or
// element the mesh does not have.
ViewValues ReadViewValues(GmshSession& session, const MeshModel& model, const MeshView& view,
                          int step);

}  // namespace corvane_view

#endif
