// Loads a model through gmsh: a .msh file read as it is, or a .geo file meshed in the process,
// with further files (results, for example) merged after it. Each physical group becomes one
// MeshGroup whose name selects its item type (GroupNaming); a model without physical groups
// becomes one Plastic group per dimension that holds elements. Points become node groups and
// lines line groups. The post-processing views are listed; their values are read on selection.
#ifndef CORVANE_VIEW_GMSH_LOADER_H
#define CORVANE_VIEW_GMSH_LOADER_H

#include "base/MeshModel.h"
#include "base/Progress.h"
#include "input/GmshSession.h"
#include "input/GroupNaming.h"

#include <string>
#include <vector>

namespace corvane_view {

constexpr int kNoListView = -2;
constexpr int kAutomaticListView = -1;

struct LoadRequest {
    std::string path;                 // .msh or .geo
    std::vector<std::string> merges;  // merged after path, in order
    int meshDimension = 0;            // a geometry is meshed up to it; 0 for its own
    GroupNaming naming;
    // The list-based view to place in the model (ListView.h): its index, kAutomaticListView for
    // the first one with elements when no view is on the mesh, or kNoListView.
    int listView = kNoListView;
};

// Groups that name no item type and have no mapping become Plastic, listed in one warning of
// model.warnings. Throws ViewerError(kExitInput) for a missing or unreadable file, a file gmsh
// cannot read or mesh, a model without anything to draw, or, under strict naming, groups that
// name no item type.
MeshModel LoadModel(GmshSession& session, const LoadRequest& request, ProgressSink& progress);

}  // namespace corvane_view

#endif
