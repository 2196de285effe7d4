/*
 * Times one full turn of the camera over the session's scene, drawn in an offscreen context with
 * backends of its own. The session's draw context is lent these backends for the loop, and a guard
 * puts the window's back on the way out, exceptions included. The clock covers the drawing of the
 * frames, not the making of the context or the upload of the colour map.
 */
#include "window/OffscreenOrbit.h"

#include "drawing/FillingFront.h"
#include "drawing/GlHeaders.h"
#include "drawing/GlState.h"
#include "drawing/ImmediateBackend.h"
#include "drawing/VertexBufferBackend.h"
#include "output/OffscreenContext.h"

#include <chrono>

namespace corvane_view {

OffscreenOrbitTiming TimeOffscreenOrbit(ViewerSession& session, const SceneSection& section,
                                        OrbitCamera camera, const Rgb& background, bool gpu,
                                        int width, int height, int frames) {
    DrawContext& context = session.context;
    // The window's backends come back however the turn ends.
    struct Restore {
        DrawContext& context;
        DrawBackend* immediate;
        DrawBackend* gpu;
        ~Restore() {
            context.immediate = immediate;
            context.gpu = gpu;
        }
    } restore{context, context.immediate, context.gpu};
    OffscreenOrbitTiming timing;
    {
        OffscreenContext offscreen(width, height);
        timing.renderer = offscreen.RendererName();
        const unsigned int texture = UploadFrameColorMap(0, context);
        {
            // The backends live in an inner block, so they are destroyed before the texture is
            // deleted and while the offscreen context still exists.
            ImmediateBackend immediate(texture);
            VertexBufferBackend buffers(texture);
            context.immediate = &immediate;
            context.gpu = &buffers;
            FrameSetup setup;
            setup.frameWidth = setup.viewportWidth = width;
            setup.frameHeight = setup.viewportHeight = height;
            setup.background = background;
            camera.SetAspect(double(width) / height);
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) {
                // The steps add up to one turn: 120 frames turn 3 degrees each. The camera is a
                // copy, so the caller's view does not move.
                camera.Orbit(360.0 / frames, 0.0);
                setup.camera = camera.Matrices(session.box);
                context.viewDirection = setup.camera.viewDirection;
                SetScreenFrame(context, setup.camera, width, &session.box.min[0],
                               &session.box.max[0]);
                BeginFrame(setup);
                DrawSceneContent(*session.scene, context, section, gpu);
                // Waits until the frame's commands are carried out, so that the time holds the
                // drawing and not just its submission.
                glFinish();
            }
            timing.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            timing.frames = frames;
        }
        GLuint name = texture;
        glDeleteTextures(1, &name);
    }
    return timing;
}

}  // namespace corvane_view
