// What lies under a point of the window: the nearest visible face of any meshset (or of the
// section's cut face) along the view ray, the meshset it belongs to and the result value there,
// interpolated on the face from its corners.
#ifndef CORVANE_VIEW_PICKING_H
#define CORVANE_VIEW_PICKING_H

#include <glm/glm.hpp>

#include <string>

namespace corvane_view {

class ViewerScene;
struct DrawContext;
struct SceneSection;

// What was hit: a face (or line, or tube) of a meshset, the section's cut face, a slice's face or
// an iso-surface.
enum class PickSurface { Face, Cut, Slice, IsoSurface };

struct PickResult {
    bool hit = false;
    int itemTypeCode = -1;
    int index = -1;  // child index among the meshsets of the item type
    std::string material;
    glm::dvec3 point{0.0, 0.0, 0.0};
    PickSurface on = PickSurface::Face;
    bool hasValue = false;  // the meshset shows the result and every corner has a value
    double value = 0.0;
};

// Casts the ray (origin in front of the model, unit direction into it). Faces on the side the
// section takes away are skipped; the cut faces count, and so do the faces of slices (the value
// interpolated from their corners) and iso-surfaces (their value), in front of the faces of a
// meshset drawn as the model outline around them. Line elements count where the ray passes
// within lineTolerance (model units, about a few pixels on screen) of a segment; the value there
// is interpolated along it; beams drawn as tubes are hit on their surface, as faces are.
PickResult PickScene(ViewerScene& scene, const DrawContext& context, const SceneSection& section,
                     const glm::dvec3& origin, const glm::dvec3& direction,
                     double lineTolerance = 0.0);

// One line for the status bar and the script's output:
// "Plastic 0 'PP' at (1, 2, 3): Filling time [s] = 0.5"; "nothing" when nothing was hit.
std::string DescribePick(const PickResult& pick, const std::string& resultTitle);

}  // namespace corvane_view

#endif
