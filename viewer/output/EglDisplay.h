// The EGL display the offscreen pictures are drawn on, chosen once per process at run time: the
// first EGL device that is not a software renderer (a GPU on a render server), else Mesa's
// surfaceless platform, else EGL's default display.
#ifndef CORVANE_VIEW_EGL_DISPLAY_H
#define CORVANE_VIEW_EGL_DISPLAY_H

namespace corvane_view {

struct EglDisplay {
    void* display = nullptr;    // EGLDisplay, initialised, with the desktop OpenGL API bound
    void* config = nullptr;     // EGLConfig of an RGBA pbuffer-capable OpenGL configuration
    bool surfaceless = false;   // EGL_KHR_surfaceless_context: a context needs no surface
    const char* platform = "";  // "EGL device", "EGL surfaceless platform" or "EGL default display"
};

// The process's display, initialised on the first call. Throws ViewerError(kExitRender) naming
// what was tried when no platform gives an OpenGL configuration.
const EglDisplay& OffscreenDisplay();

}  // namespace corvane_view

#endif
