// The window's orbit drawn offscreen through EGL, for the benchmark: the same scene, camera and
// view size, each frame built anew and finished as an offscreen picture is, so that the window's
// frame time can be read beside the offscreen one.
#ifndef CORVANE_VIEW_OFFSCREEN_ORBIT_H
#define CORVANE_VIEW_OFFSCREEN_ORBIT_H

#include "base/Rgb.h"
#include "run/ViewerSession.h"
#include "scene/SceneSection.h"
#include "window/OrbitCamera.h"

namespace corvane_view {

struct OffscreenOrbitTiming {
    int frames = 0;
    double seconds = 0.0;  // all frames, each drawn and finished
    std::string renderer;  // the renderer and the EGL platform that drew them
};

// Draws frames frames of width x height pixels while the camera turns a full circle, in an EGL
// context of its own. The context current before (the window's) is no longer current after:
// the caller makes it current again. Throws ViewerError(kExitRender) when EGL gives no context.
OffscreenOrbitTiming TimeOffscreenOrbit(ViewerSession& session, const SceneSection& section,
                                        OrbitCamera camera, const Rgb& background, bool gpu,
                                        int width, int height, int frames);

}  // namespace corvane_view

#endif
