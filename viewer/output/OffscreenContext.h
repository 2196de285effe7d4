// An OpenGL context that renders into memory through OSMesa: no display, no window.
#ifndef CORVANE_VIEW_OFFSCREEN_CONTEXT_H
#define CORVANE_VIEW_OFFSCREEN_CONTEXT_H

#include "base/Image.h"

#include <memory>
#include <vector>

struct osmesa_context;

namespace corvane_view {

class OffscreenContext {
public:
    // Creates an RGBA context with a depth buffer and makes it current. Throws
    // ViewerError(kExitRender) when OSMesa cannot give one of that size.
    OffscreenContext(int width, int height);

    // Finishes drawing and returns the frame, rows from the top.
    Image Read() const;
    // The OpenGL renderer's name, for the report.
    static const char* RendererName();

private:
    struct Destroyer {
        void operator()(osmesa_context* context) const;
    };
    int m_width;
    int m_height;
    std::vector<unsigned char> m_buffer;  // rows from the bottom, as OSMesa writes them
    // After the buffer, so that the context goes before the memory it renders into.
    std::unique_ptr<osmesa_context, Destroyer> m_context;
};

}  // namespace corvane_view

#endif
