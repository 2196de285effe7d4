// Renders the scene offscreen: fits the camera to the scene's bounding box, draws every visible
// meshset through the chosen path, and returns the picture at its output size (rendered larger
// and averaged down when supersampling).
#ifndef CORVANE_VIEW_FRAME_RENDERER_H
#define CORVANE_VIEW_FRAME_RENDERER_H

#include "base/Image.h"
#include "base/ViewerOptions.h"
#include "drawing/Camera.h"
#include "drawing/ColorMap.h"
#include "drawing/DrawContext.h"

#include <string>

namespace corvane_view {

class ViewerScene;
struct SceneSection;

struct RenderSettings {
    int width = 1280;
    int height = 960;
    int supersample = 2;
    bool gpu = true;
    const ViewPreset* view = nullptr;
    CameraAdjustment adjustment;
    int focusItemType = -1;  // frame only this item type's meshsets; -1 frames all
    Rgb background{{232, 236, 242}};
    int reservedRight = 0;                  // output pixels at the right kept free (for the legend)
    const SceneSection* section = nullptr;  // a section plane cutting the model, or none
};

struct RenderedFrame {
    Image image;
    std::string renderer;  // the OpenGL renderer's name
    // How the model was projected: the camera, and the viewport at the picture's top left in
    // output pixels, so that points of the model can be marked on the picture.
    CameraMatrices camera;
    int viewportWidth = 0, viewportHeight = 0;
};

// Where a point of the model lies on the frame's picture, in output pixels from the top left;
// false when it is behind the camera.
bool ProjectToPicture(const RenderedFrame& frame, const double point[3], double& x, double& y);

// Throws ViewerError(kExitRender) when no context can be made or OpenGL reports an error.
RenderedFrame RenderScene(ViewerScene& scene, DrawContext& context, const BoundingBox& box,
                          const RenderSettings& settings);

}  // namespace corvane_view

#endif
