// An OpenGL context that renders into memory through EGL, without a display or a window: a GPU's
// EGL device where there is one, else Mesa's surfaceless platform (llvmpipe), else EGL's default
// display. The frame is drawn into a framebuffer object and read back.
#ifndef CORVANE_VIEW_OFFSCREEN_CONTEXT_H
#define CORVANE_VIEW_OFFSCREEN_CONTEXT_H

#include "base/Image.h"

#include <string>

namespace corvane_view {

class OffscreenContext {
public:
    // Creates a desktop OpenGL context with an RGBA colour and a depth buffer of the size, makes
    // it current and binds its framebuffer. Throws ViewerError(kExitRender) when no EGL platform
    // gives one, or the size is beyond what the renderer draws.
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Finishes drawing and returns the frame, rows from the top.
    Image Read() const;
    // The OpenGL renderer's name and the EGL platform it was reached through, for the report.
    std::string RendererName() const;

private:
    // Deletes the framebuffer and lets the context go; safe on a half-made one.
    void Release();

    int m_width;
    int m_height;
    void* m_context = nullptr;  // EGLContext
    void* m_surface = nullptr;  // EGLSurface: a 1 x 1 pbuffer where contexts need a surface
    unsigned int m_framebuffer = 0;
    unsigned int m_renderbuffers[2] = {0, 0};  // colour, depth
};

}  // namespace corvane_view

#endif
