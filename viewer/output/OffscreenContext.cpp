#include "output/OffscreenContext.h"

#include "base/ViewerError.h"
#include "drawing/GlHeaders.h"

#include <GL/osmesa.h>

#include <cstring>
#include <string>

namespace corvane_view {

void OffscreenContext::Destroyer::operator()(osmesa_context* context) const {
    OSMesaDestroyContext(context);
}

OffscreenContext::OffscreenContext(int width, int height)
    : m_width(width),
      m_height(height),
      m_buffer(std::size_t(width) * height * 4, 0),
      m_context(OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr)) {
    if (!m_context) {
        throw ViewerError(kExitRender, "OSMesa could not create an offscreen OpenGL context");
    }
    if (!OSMesaMakeCurrent(m_context.get(), m_buffer.data(), GL_UNSIGNED_BYTE, width, height)) {
        throw ViewerError(kExitRender, "OSMesa could not render a " + std::to_string(width) +
                                           " x " + std::to_string(height) + " frame");
    }
}

Image OffscreenContext::Read() const {
    glFinish();
    Image image(m_width, m_height);
    const std::size_t rowBytes = std::size_t(m_width) * 4;
    for (int y = 0; y < m_height; ++y) {
        std::memcpy(image.At(0, y), &m_buffer[std::size_t(m_height - 1 - y) * rowBytes], rowBytes);
    }
    return image;
}

const char* OffscreenContext::RendererName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "unknown";
}

}  // namespace corvane_view
