// The result panel's control of the deformed shape: the node-based vector view the nodes are
// moved by (or none), its scale, and the undeformed outline.
#ifndef CORVANE_VIEW_DEFORM_PANEL_H
#define CORVANE_VIEW_DEFORM_PANEL_H

#include "base/MeshModel.h"
#include "base/ViewerOptions.h"

namespace corvane_view {

// Edits edit.deform (VIEW[:SCALE]) and edit.undeformedOutline; true when one changed. Nothing
// for a model without a node-based vector view.
bool DeformControls(const MeshModel& model, ViewerOptions& edit);

}  // namespace corvane_view

#endif
