// The deformed shape: every node moved by a node-based vector view (a displacement such as
// warpage) times a scale, before the database and the scene are built, so that everything the
// viewer draws and the library measures (box, picking, sections) is of the deformed model.
#ifndef CORVANE_VIEW_DEFORMATION_H
#define CORVANE_VIEW_DEFORMATION_H

#include "base/MeshModel.h"
#include "input/GmshSession.h"

#include <string>

namespace corvane_view {

// Without a scale, the largest displacement is drawn as this fraction of the model's size (the
// diagonal of its box).
constexpr double kDeformFraction = 0.1;

struct DeformRequest {
    int view = 0;  // index as --result-view counts
    int step = 0;  // of the view; past its last step, the last
    bool scaleGiven = false;
    double scale = 1.0;
};

// Reads VIEW[:SCALE] (a view index from 0, a finite scale). False, and why in problem, otherwise.
bool ParseDeformRequest(const std::string& text, DeformRequest& request, std::string& problem);

struct Deformation {
    std::string viewName;
    double scale = 1.0;
    bool scaleChosen = false;  // chosen from kDeformFraction rather than given
    double largest = 0.0;      // the largest displacement the view holds, unscaled
    std::size_t movedNodes = 0;

    // One line for the report: which view, the scale and how it was found.
    std::string Describe() const;
};

// Moves coordinates (the model's nodes, x, y, z of node h at 3 (h - 1)) by the request's step
// of the view. Nodes without a finite vector stay where they are. Throws
// ViewerError(kExitUsage) for a view that does not exist or is not a node-based vector view,
// before anything moved.
Deformation DeformNodes(GmshSession& session, const MeshModel& model,
                        std::vector<double>& coordinates, const DeformRequest& request);

// The same on the model's own nodes.
Deformation DeformModel(GmshSession& session, MeshModel& model, const DeformRequest& request);

}  // namespace corvane_view

#endif
