// What every meshset's drawing primitives share during a frame: the mesh database, the two
// drawing paths, the colour map with the scene's value range, the view direction (for sorting
// transparent faces) and the sizes of lines and points.
#ifndef CORVANE_VIEW_DRAW_CONTEXT_H
#define CORVANE_VIEW_DRAW_CONTEXT_H

#include "base/Rgb.h"
#include "base/ViewerOptions.h"
#include "drawing/ColorMap.h"
#include "drawing/DrawBatch.h"

#include <glm/vec3.hpp>

namespace corvane_view {

class HostMeshDatabase;

struct DrawContext {
    const HostMeshDatabase* database = nullptr;
    DrawBackend* immediate = nullptr;  // what the IM primitives draw with
    DrawBackend* gpu = nullptr;        // what the GPU primitives draw with
    ColorMap colorMap;
    bool rangeValid = false;  // the scene's GetResultRange found a range
    double rangeMin = 0.0, rangeMax = 0.0;
    glm::dvec3 viewDirection{0.0, 0.0, -1.0};  // world space, unit length
    unsigned char outlineAlpha = 100;          // alpha of the transparent model outline
    Rgb background{{232, 236, 242}};           // what lines and markers must stand out from
    float lineWidth = 1.0f;
    float pointSize = 4.0f;
    double featureAngle = 30.0;  // degrees; also the crease angle of smooth normals
    Lighting lighting = Lighting::Lit;
    // A result is on the picture: meshsets that do not show it are drawn in neutral colours,
    // unless the model colours are kept.
    bool resultShown = false;
    bool keepModelColors = false;
    // The filling animation: meshsets whose colour mapping the scene turned on show the result
    // only where it is at most the time; the colour-map texture is cut there (alpha 0 above).
    bool animating = false;
    double animationTime = 0.0;
};

}  // namespace corvane_view

#endif
