#include "output/OffscreenContext.h"

#include "cli/ViewerError.h"
#include "drawing/GlHeaders.h"

#include <GL/osmesa.h>

#include <cstring>
#include <string>

namespace corvane_view {

OffscreenContext::OffscreenContext(int width, int height)
    : m_width(width), m_height(height), m_buffer(std::size_t(width) * height * 4, 0) {
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    if (context == nullptr) {
        throw ViewerError(kExitRender, "OSMesa could not create an offscreen OpenGL context");
    }
    m_context = context;
    if (!OSMesaMakeCurrent(context, m_buffer.data(), GL_UNSIGNED_BYTE, width, height)) {
        OSMesaDestroyContext(context);
        m_context = nullptr;
        throw ViewerError(kExitRender, "OSMesa could not render a " + std::to_string(width) +
                                           " x " + std::to_string(height) + " frame");
    }
}

OffscreenContext::~OffscreenContext() {
    if (m_context != nullptr) OSMesaDestroyContext(static_cast<OSMesaContext>(m_context));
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
