// The OpenGL state both drawing paths share: the frame set-up (viewport, background, depth
// test, head light, projection), the colour-map texture and the per-batch state switches. Both
// backends call these, so that their pictures differ only in how vertices are sent.
#ifndef CORVANE_VIEW_GL_STATE_H
#define CORVANE_VIEW_GL_STATE_H

#include "drawing/Camera.h"
#include "drawing/ColorMap.h"
#include "drawing/DrawBatch.h"

namespace corvane_view {

struct FrameSetup {
    int viewportX = 0, viewportY = 0, viewportWidth = 1, viewportHeight = 1;
    int frameWidth = 1, frameHeight = 1;
    Rgb background{{46, 52, 64}};
    CameraMatrices camera;
};

// Clears the whole frame to the background and sets viewport, depth test, light and matrices.
void BeginFrame(const FrameSetup& setup);

// Switches lighting, texturing, blending, offset and sizes for a batch, and back.
void ApplyBatchState(const DrawBatch& batch, unsigned int colorMapTexture);
void ResetBatchState();

// The OpenGL primitive of a batch mode (GL_TRIANGLES, GL_LINES, GL_POINTS).
unsigned int GlModeOf(BatchMode mode);

}  // namespace corvane_view

#endif
