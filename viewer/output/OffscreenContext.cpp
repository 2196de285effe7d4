/*
 * Owns an OpenGL context with a framebuffer object of a fixed size, and copies the drawn frame
 * into an image. The constructor takes the process's shared display, makes the context current,
 * checks the size and attaches colour and depth storage. Drawing and reading then rely on that
 * context staying current and its framebuffer staying bound. Teardown removes the OpenGL objects
 * first, then the context, then the surface, and leaves the shared display alone.
 */
#include "output/OffscreenContext.h"

#include "base/ViewerError.h"
#include "drawing/GlHeaders.h"
#include "output/EglDisplay.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace corvane_view {

OffscreenContext::OffscreenContext(int width, int height) : m_width(width), m_height(height) {
    const EglDisplay& egl = OffscreenDisplay();
    // A compatibility profile: the immediate-mode path and the legend's fixed-function drawing
    // need it beside the vertex buffers.
    const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    // The bound API is the calling thread's, and the display may have been chosen on another.
    eglBindAPI(EGL_OPENGL_API);
    m_context = eglCreateContext(egl.display, egl.config, EGL_NO_CONTEXT, attributes);
    if (m_context == EGL_NO_CONTEXT) {
        throw ViewerError(kExitRender, std::string("the ") + egl.platform +
                                           " could not create an OpenGL context");
    }
    EGLSurface surface = EGL_NO_SURFACE;
    // The 1 x 1 surface only satisfies eglMakeCurrent; drawing goes to the framebuffer object. If
    // it cannot be created, the surface remains EGL_NO_SURFACE and the failure shows up when the
    // context is made current.
    if (!egl.surfaceless) {
        const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(egl.display, egl.config, size);
        m_surface = surface;
    }
    if (!eglMakeCurrent(egl.display, surface, surface, m_context)) {
        // The destructor does not run for an object whose constructor throws, so the context and
        // surface are let go by hand here, and through Release further down.
        eglDestroyContext(egl.display, m_context);
        if (m_surface != nullptr) eglDestroySurface(egl.display, m_surface);
        throw ViewerError(kExitRender, std::string("the ") + egl.platform +
                                           " could not make its OpenGL context current");
    }
    GLint largest = 0;
    // The limit can be asked only once a context is current. It applies to the enlarged frame:
    // with a limit of 16384, a picture 10000 wide drawn at twice its size needs 20000 and is
    // refused.
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (width < 1 || height < 1 || width > largest || height > largest) {
        Release();
        throw ViewerError(kExitRender, "the renderer cannot draw a " + std::to_string(width) +
                                           " x " + std::to_string(height) + " frame (at most " +
                                           std::to_string(largest) + " pixels a side)");
    }
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glGenRenderbuffers(2, m_renderbuffers);
    const GLenum formats[2] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
    const GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // Index 0 is colour and 1 is depth in all three arrays, so their order must agree.
    for (int i = 0; i < 2; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_renderbuffers[i]);
        glRenderbufferStorage(GL_RENDERBUFFER, formats[i], width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i], GL_RENDERBUFFER,
                                  m_renderbuffers[i]);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        throw ViewerError(kExitRender, "the renderer has no framebuffer of " +
                                           std::to_string(width) + " x " + std::to_string(height));
    }
}

OffscreenContext::~OffscreenContext() { Release(); }

// Each handle is tested and then reset, so stages that were never reached are skipped and a second
// call does nothing.
void OffscreenContext::Release() {
    const EglDisplay& egl = OffscreenDisplay();
    // OpenGL deletes need the current context, so they come before it is let go.
    if (m_framebuffer != 0) glDeleteFramebuffers(1, &m_framebuffer);
    if (m_renderbuffers[0] != 0) glDeleteRenderbuffers(2, m_renderbuffers);
    m_framebuffer = 0;
    m_renderbuffers[0] = m_renderbuffers[1] = 0;
    if (m_context != nullptr) {
        // EGL puts off destroying a context while it is current, so it is detached first.
        eglMakeCurrent(egl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(egl.display, m_context);
        m_context = nullptr;
    }
    if (m_surface != nullptr) eglDestroySurface(egl.display, m_surface);
    m_surface = nullptr;
}

Image OffscreenContext::Read() const {
    glFinish();
    std::vector<unsigned char> rows(std::size_t(m_width) * m_height * 4);
    // Rows are packed without padding, as the rowBytes arithmetic below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    Image image(m_width, m_height);
    const std::size_t rowBytes = std::size_t(m_width) * 4;
    for (int y = 0; y < m_height; ++y) {  // OpenGL's rows go from the bottom
        // In a frame 4 rows high, picture row 0 comes from OpenGL row 3 and row 3 from row 0.
        std::memcpy(image.At(0, y), &rows[std::size_t(m_height - 1 - y) * rowBytes], rowBytes);
    }
    return image;
}

std::string OffscreenContext::RendererName() const {
    // glGetString returns null on failure, which must not reach the std::string constructor.
    const GLubyte* name = glGetString(GL_RENDERER);
    return std::string(name != nullptr ? reinterpret_cast<const char*>(name) : "unknown") +
           " through the " + OffscreenDisplay().platform;
}

}  // namespace corvane_view
