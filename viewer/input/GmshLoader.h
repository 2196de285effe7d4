// Loads a model through gmsh: a .msh file read as it is, or a .geo file meshed in the process,
// with further files (results, for example) merged after it. Each physical group becomes one
// MeshGroup whose name selects its item type; a model without physical groups becomes one
// Plastic group. The post-processing views are listed; their values are read on selection.
#ifndef CORVANE_VIEW_GMSH_LOADER_H
#define CORVANE_VIEW_GMSH_LOADER_H

#include "input/GmshSession.h"
#include "input/MeshModel.h"
#include "output/Progress.h"

#include <string>
#include <vector>

namespace corvane_view {

struct LoadRequest {
    std::string path;                 // .msh or .geo
    std::vector<std::string> merges;  // merged after path, in order
};

// Throws ViewerError(kExitInput) for a missing or unreadable file, a file gmsh cannot read or
// mesh, a model without drawable elements, or a physical group that names no item type.
MeshModel LoadModel(GmshSession& session, const LoadRequest& request, ProgressSink& progress);

// The values of a node-based view at a step, one per node handle (index h - 1). Components of
// a vector view are reduced to their magnitude. Throws ViewerError(kExitInput) when the view is
// not node-based, the step does not exist, or the view does not hold exactly one value for
// every node of the mesh.
std::vector<double> ReadNodeView(GmshSession& session, const MeshModel& model, const MeshView& view,
                                 int step);

}  // namespace corvane_view

#endif
