// The GPU drawing path: each batch is uploaded into a vertex buffer object and drawn with
// glDrawArrays from interleaved vertex, normal, colour and texture-coordinate arrays.
#ifndef CORVANE_VIEW_VERTEX_BUFFER_BACKEND_H
#define CORVANE_VIEW_VERTEX_BUFFER_BACKEND_H

#include "drawing/DrawBatch.h"

#include <cstddef>

namespace corvane_view {

class VertexBufferBackend final : public DrawBackend {
public:
    explicit VertexBufferBackend(unsigned int colorMapTexture);
    ~VertexBufferBackend();
    VertexBufferBackend(const VertexBufferBackend&) = delete;
    VertexBufferBackend& operator=(const VertexBufferBackend&) = delete;

    void Draw(const DrawBatch& batch) override;

    // Fills a buffer with a batch's vertices: for drawing many times when kept, else once.
    static void UploadVertices(const DrawBatch& batch, unsigned int buffer, bool kept);

    // Draws count vertices of a buffer that holds a batch's vertices, in the batch's state
    // (the batch's own vertices are not read).
    static void DrawBuffer(const DrawBatch& state, unsigned int buffer, std::size_t count,
                           unsigned int colorMapTexture);

private:
    unsigned int m_colorMapTexture;
    unsigned int m_buffer = 0;
};

}  // namespace corvane_view

#endif
