// What every meshset's drawing primitives share during a frame: the mesh database, the two
// drawing paths, the colour map with the scene's value range, the view direction (for sorting
// transparent faces) and the sizes of lines and points.
#ifndef CORVANE_VIEW_DRAW_CONTEXT_H
#define CORVANE_VIEW_DRAW_CONTEXT_H

#include "base/Rgb.h"
#include "base/ViewerOptions.h"
#include "drawing/ColorMap.h"
#include "drawing/DrawBatch.h"

#include <CorvaneDrawIt/Enumerations.h>

#include <glm/vec3.hpp>

#include <vector>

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
    // The screen's right and up directions in world space (unit length) and the size of a
    // frame pixel in model units at the model's centre: what markers of a constant size on
    // screen are built from.
    glm::dvec3 screenRight{1.0, 0.0, 0.0};
    glm::dvec3 screenUp{0.0, 1.0, 0.0};
    double pixelSize = 0.0;
    unsigned char outlineAlpha = 100;  // alpha of the transparent model outline
    Rgb background{{232, 236, 242}};   // what lines and markers must stand out from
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
    // Batches the primitives leave for the end of the frame, drawn over everything (the point
    // markers); the frame's drawing empties it.
    mutable std::vector<DrawBatch> overlays;
    // A vector result: its vectors (x, y, z of node handle h at 3 (h - 1), NaN for none), the
    // component shown, and the arrows drawn at the visible meshsets' nodes: the longest as
    // arrowLength of the model's size, at most arrowCount of them. Null for a scalar result.
    const std::vector<double>* vectors = nullptr;
    CorvaneDrawIt::eVectroComponent vectorComponent = CorvaneDrawIt::VectorComponentMagnitude;
    bool arrows = false;
    bool principalDirections = false;  // the vectors have no sign: double-headed glyphs
    double arrowLength = 0.08;
    int arrowCount = 2000;
    double modelSize = 1.0;  // the diagonal of the scene's box
    // A deformed model: the nodes' coordinates before it was deformed (x, y, z of node h at
    // 3 (h - 1)), for its outline; null for none.
    const std::vector<double>* undeformed = nullptr;
};

struct CameraMatrices;
// Takes the screen directions and the pixel size from the camera, for a viewport of the given
// width in frame pixels, at the centre of the box (min and max corners).
void SetScreenFrame(DrawContext& context, const CameraMatrices& camera, int viewportWidth,
                    const double* boxMin, const double* boxMax);

}  // namespace corvane_view

#endif
