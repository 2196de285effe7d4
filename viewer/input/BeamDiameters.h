// The diameters the line elements (beams) of a model are drawn with as tubes. Each segment takes,
// in this order: its element's value in a post-processing view named "diameter" (ElementData, or
// NodeData averaged over the segment's two ends; the first step), the --beam-diameter choice of
// its physical group, then of its item type, then the bare --beam-diameter D, then the default
// of its item type (a fraction of the model's size, since gmsh files carry no units). A bare
// --beam-diameter 0 keeps every beam a line. Item types without a default stay lines.
#ifndef CORVANE_VIEW_BEAM_DIAMETERS_H
#define CORVANE_VIEW_BEAM_DIAMETERS_H

#include "base/BeamDiameterChoice.h"
#include "base/MeshModel.h"
#include "input/GmshSession.h"

#include <vector>

namespace corvane_view {

// The name of the view that gives each beam element its diameter, compared without case.
constexpr const char* kDiameterViewName = "diameter";

// Whether a view is the one that gives beams their diameter: model data, not a result a run
// opens with (it is still shown when asked for by its index).
bool IsBeamDiameterView(const MeshView& view);

// The default diameter of an item type's beams as a fraction of the model's bounding-box
// diagonal; 0 for item types whose lines stay lines.
double DefaultBeamDiameterFraction(int itemTypeCode);

// Fills lineDiameters of every group (one per segment of lines). A choice that names no group
// or item type of the model, a diameter view the viewer cannot read, and view values that are
// not positive numbers (those segments fall back to the next source) add a line to the model's
// warnings. Needs the session that read the model while a diameter view is to be read.
void AssignBeamDiameters(GmshSession& session, const std::vector<BeamDiameterChoice>& choices,
                         MeshModel& model);

}  // namespace corvane_view

#endif
