// Where the shown minimum and maximum of the result are: the nodes, among those of the visible
// meshsets that show it, with the lowest and the highest value that can be shown.
#ifndef CORVANE_VIEW_SHOWN_EXTREMES_H
#define CORVANE_VIEW_SHOWN_EXTREMES_H

#include "drawing/DrawContext.h"
#include "scene/ViewerScene.h"

#include <vector>

namespace corvane_view {

struct ShownExtreme {
    bool found = false;
    unsigned int node = 0;  // node handle
    double value = 0.0;
    double point[3] = {0.0, 0.0, 0.0};
    const HostMeshDatabase::Meshset* meshset = nullptr;  // the first that shows the node
};

struct ShownExtremes {
    ShownExtreme min, max;
};

// The first node met (meshsets in the scene's order, nodes ascending) wins among equal values.
ShownExtremes FindShownExtremes(const ViewerScene& scene, const DrawContext& context,
                                const std::vector<double>& values);

}  // namespace corvane_view

#endif
