/*
 * Draws one picture of the scene in memory and tells where points of the model landed on it.
 * Rendering makes a fresh OpenGL context, fits the camera to the visible points, lends two drawing
 * backends to the caller's DrawContext, draws, checks for errors and averages the enlarged frame
 * down. Sizes inside the drawing are in enlarged pixels, while those in the returned frame are in
 * output pixels. The returned camera and viewport are what the projection function needs to place
 * marks on the picture.
 */
#include "output/FrameRenderer.h"

#include "base/ViewerError.h"
#include "drawing/FillingFront.h"
#include "drawing/GlHeaders.h"
#include "drawing/GlState.h"
#include "drawing/ImmediateBackend.h"
#include "drawing/VertexBufferBackend.h"
#include "output/OffscreenContext.h"
#include "scene/SceneSection.h"
#include "scene/ViewerScene.h"

#include <glm/geometric.hpp>

#include <cstdio>
#include <vector>

namespace corvane_view {
namespace {

constexpr double kFrameMargin = 0.04;  // free space around the model, of the fitted size
constexpr float kLineWidth = 1.0f;     // output pixels
constexpr float kPointSize = 3.0f;

// A focus on one item type that spans little of the model (a melt entrance, a sensor) frames
// it with the part around it, so that it is seen where it lies: the corners of its points'
// extent widened on every side by a tenth of the model's size. An item type that spans more is
// framed on its own points, whatever else is shown.
constexpr double kFocusMargin = 0.1;  // of the box's diagonal

// Returns the eight corners as x, y, z triples, or nothing when there are no points or their
// extent reaches the margin. With a model diagonal of 50 the margin is 5: points from x = 10 to
// 12, with an extent below 5 overall, get corners at x = 5 and 17.
std::vector<double> FocusNeighbourhood(const std::vector<const double*>& points,
                                       const BoundingBox& box) {
    if (points.empty()) return {};
    glm::dvec3 lo(points[0][0], points[0][1], points[0][2]), hi = lo;
    for (const double* p : points) {
        lo = glm::min(lo, glm::dvec3(p[0], p[1], p[2]));
        hi = glm::max(hi, glm::dvec3(p[0], p[1], p[2]));
    }
    const double pad = kFocusMargin * glm::length(box.max - box.min);
    if (glm::length(hi - lo) >= pad) return {};
    std::vector<double> corners;
    // The three bits of c choose the high or low side of x, y and z: c = 5 gives high x, low y,
    // high z.
    for (int c = 0; c < 8; ++c) {
        corners.push_back((c & 1) ? hi.x + pad : lo.x - pad);
        corners.push_back((c & 2) ? hi.y + pad : lo.y - pad);
        corners.push_back((c & 4) ? hi.z + pad : lo.z - pad);
    }
    return corners;
}

}  // namespace

RenderedFrame RenderScene(ViewerScene& scene, DrawContext& context, const BoundingBox& box,
                          const RenderSettings& settings) {
    const int factor = settings.supersample;
    const int frameWidth = settings.width * factor;
    const int frameHeight = settings.height * factor;
    // Made before anything else that calls OpenGL, since it makes the context current. The
    // backends below are declared later and so destroyed earlier, while this context still exists.
    OffscreenContext offscreen(frameWidth, frameHeight);

    FrameSetup setup;
    setup.frameWidth = frameWidth;
    setup.frameHeight = frameHeight;
    // The strip kept free is scaled like the frame: a width of 1280 with 200 reserved and a factor
    // of 2 gives a frame of 2560 and a viewport of 2160. The reserved part must be smaller than
    // the width, or the aspect ratio passed to FitCamera is not positive.
    setup.viewportWidth = (settings.width - settings.reservedRight) * factor;
    setup.viewportHeight = frameHeight;
    setup.background = settings.background;
    // settings.view is null by default and is dereferenced here, so the caller must set it.
    const ViewPreset view =
        TurnView(*settings.view, settings.adjustment.azimuth, settings.adjustment.elevation);
    std::vector<const double*> framed =
        scene.VisibleSurfacePoints(*context.database, settings.focusItemType);
    const std::vector<double> neighbourhood =
        settings.focusItemType >= 0 ? FocusNeighbourhood(framed, box) : std::vector<double>();
    // Only pointers into neighbourhood are added, so it must stay alive and unchanged until
    // FitCamera has returned.
    for (std::size_t i = 0; i < neighbourhood.size(); i += 3) framed.push_back(&neighbourhood[i]);
    setup.camera =
        FitCamera(view, box, framed, double(setup.viewportWidth) / double(setup.viewportHeight),
                  kFrameMargin, settings.adjustment.zoom, settings.adjustment.perspective);

    const unsigned int texture = UploadFrameColorMap(0, context);
    ImmediateBackend immediate(texture);
    VertexBufferBackend buffers(texture);
    context.immediate = &immediate;
    context.gpu = &buffers;
    context.viewDirection = setup.camera.viewDirection;
    // Widths grow with the factor so that they come out right after averaging: at a factor of 2, a
    // 3 pixel point is drawn 6 wide.
    context.lineWidth = kLineWidth * factor;
    context.background = settings.background;
    SetScreenFrame(context, setup.camera, setup.viewportWidth, &box.min[0], &box.max[0]);
    context.pointSize = kPointSize * factor;

    BeginFrame(setup);
    const SceneSection noSection;
    DrawSceneContent(scene, context, settings.section != nullptr ? *settings.section : noSection,
                     settings.gpu);
    // OpenGL keeps an error flag until it is read, so this also catches errors from the setup
    // calls above. The backend pointers are cleared before the check because they point at locals,
    // which are gone after the throw or the return.
    const GLenum error = glGetError();
    context.immediate = nullptr;
    context.gpu = nullptr;
    if (error != GL_NO_ERROR) {
        char code[16];
        std::snprintf(code, sizeof(code), "0x%04x", static_cast<unsigned int>(error));
        throw ViewerError(kExitRender,
                          std::string("OpenGL reported error ") + code + " while drawing");
    }
    RenderedFrame frame;
    frame.renderer = offscreen.RendererName();
    frame.image = Downsample(offscreen.Read(), factor);
    frame.camera = setup.camera;
    frame.viewportWidth = settings.width - settings.reservedRight;
    frame.viewportHeight = settings.height;
    return frame;
}

// Divides by w to get coordinates from -1 to 1, then scales them to the viewport with y turned to
// run downwards. In a viewport of 1000 x 960, (0, 0) becomes (500, 480) and (1, 1) becomes (1000,
// 0). A point beside the viewport still returns true, with coordinates beyond its edges.
bool ProjectToPicture(const RenderedFrame& frame, const double point[3], double& x, double& y) {
    const glm::dvec4 clip = frame.camera.projection * frame.camera.modelView *
                            glm::dvec4(point[0], point[1], point[2], 1.0);
    // Written as a negation so that a NaN is refused too; x and y are then left as they were.
    if (!(clip.w > 0.0)) return false;
    x = (clip.x / clip.w * 0.5 + 0.5) * frame.viewportWidth;
    y = (0.5 - clip.y / clip.w * 0.5) * frame.viewportHeight;
    return true;
}

}  // namespace corvane_view
