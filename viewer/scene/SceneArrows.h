// The arrows of a vector result over the scene: at the surface, point and line nodes of the
// visible meshsets, thinned evenly to the most the context allows.
#ifndef CORVANE_VIEW_SCENE_ARROWS_H
#define CORVANE_VIEW_SCENE_ARROWS_H

#include "drawing/DrawBatch.h"
#include "drawing/DrawContext.h"

#include <vector>

namespace corvane_view {

class ViewerScene;

// The nodes that carry arrows: ascending and unique, before thinning.
std::vector<unsigned int> ArrowNodes(const ViewerScene& scene);

// The feature and boundary edges of the visible meshsets at the coordinates the model had
// before it was deformed, in dark grey, when the context holds them.
void DrawUndeformedOutline(const ViewerScene& scene, const DrawContext& context,
                           DrawBackend& backend);

// Draws the arrows when the context asks for them and holds vectors.
void DrawSceneArrows(const ViewerScene& scene, const DrawContext& context, DrawBackend& backend);

}  // namespace corvane_view

#endif
