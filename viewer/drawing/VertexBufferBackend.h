// The GPU drawing path: each batch is uploaded into a vertex buffer object and drawn with
// glDrawArrays from interleaved vertex, normal, colour and texture-coordinate arrays.
#ifndef CORVANE_VIEW_VERTEX_BUFFER_BACKEND_H
#define CORVANE_VIEW_VERTEX_BUFFER_BACKEND_H

#include "drawing/DrawBatch.h"

namespace corvane_view {

class VertexBufferBackend final : public DrawBackend {
public:
    explicit VertexBufferBackend(unsigned int colorMapTexture);
    ~VertexBufferBackend();
    VertexBufferBackend(const VertexBufferBackend&) = delete;
    VertexBufferBackend& operator=(const VertexBufferBackend&) = delete;

    void Draw(const DrawBatch& batch) override;

private:
    unsigned int m_colorMapTexture;
    unsigned int m_buffer = 0;
};

}  // namespace corvane_view

#endif
