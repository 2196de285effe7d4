// An OpenGL context that renders into memory through OSMesa: no display, no window.
#ifndef CORVANE_VIEW_OFFSCREEN_CONTEXT_H
#define CORVANE_VIEW_OFFSCREEN_CONTEXT_H

#include "output/Image.h"

#include <vector>

namespace corvane_view {

class OffscreenContext {
public:
    // Creates an RGBA context with a depth buffer and makes it current. Throws
    // ViewerError(kExitRender) when OSMesa cannot give one of that size.
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Finishes drawing and returns the frame, rows from the top.
    Image Read() const;
    // The OpenGL renderer's name, for the report.
    static const char* RendererName();

private:
    void* m_context = nullptr;  // OSMesaContext
    int m_width;
    int m_height;
    std::vector<unsigned char> m_buffer;  // rows from the bottom, as OSMesa writes them
};

}  // namespace corvane_view

#endif
