// What every meshset's drawing primitives share during a frame: the mesh database, the two
// drawing paths, the colour map with the scene's value range, the view direction (for sorting
// transparent faces) and the sizes of lines and points.
#ifndef CORVANE_VIEW_DRAW_CONTEXT_H
#define CORVANE_VIEW_DRAW_CONTEXT_H

#include "drawing/ColorMap.h"
#include "drawing/DrawBatch.h"

namespace corvane_view {

class HostMeshDatabase;

struct DrawContext {
    const HostMeshDatabase* database = nullptr;
    DrawBackend* immediate = nullptr;  // what the IM primitives draw with
    DrawBackend* gpu = nullptr;        // what the GPU primitives draw with
    ColorMap colorMap;
    bool rangeValid = false;  // the scene's GetResultRange found a range
    double rangeMin = 0.0, rangeMax = 0.0;
    double viewDirection[3] = {0.0, 0.0, -1.0};
    unsigned char outlineAlpha = 100;  // alpha of the transparent model outline
    float lineWidth = 1.0f;
    float pointSize = 4.0f;
    double featureAngle = 30.0;  // degrees; also the crease angle of smooth normals
};

}  // namespace corvane_view

#endif
