// List-based views (gmsh's parsed .pos data): elements that carry their own node coordinates
// and values. Placed in the model as a group of their own ("View 'NAME'", Plastic), each element
// with nodes of its own; nodes at the same point are welded only where every step gives them the
// same values, so values that differ across a face stay apart while a continuous field keeps a
// connected surface. Triangles, quadrangles, tetrahedra, pyramids, prisms, hexahedra, lines and
// points of scalar and vector lists are placed; tensor lists and text are not.
#ifndef CORVANE_VIEW_LIST_VIEW_H
#define CORVANE_VIEW_LIST_VIEW_H

#include "base/MeshModel.h"
#include "input/GmshSession.h"
#include "input/ViewValues.h"

namespace corvane_view {

// Appends the view's elements to the model as a group and records their nodes in the view.
// The model's own groups are left out, since a list view carries the geometry it is drawn on.
// Returns false, changing nothing, when the view holds nothing to place.
bool PlaceListView(GmshSession& session, MeshModel& model, MeshView& view);

// The values of a placed list view at a step, as ReadViewValues gives them. Throws
// ViewerError(kExitUsage) for a step that does not exist.
ViewValues ReadListViewValues(GmshSession& session, const MeshModel& model, const MeshView& view,
                              int step);

}  // namespace corvane_view

#endif
