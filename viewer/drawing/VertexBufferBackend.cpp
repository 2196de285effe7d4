/*
 * Draws batches from OpenGL buffer objects through the fixed-function vertex arrays. A normal draw
 * refills the one buffer the object owns and draws it at once. The two static steps, upload and
 * draw, also work on a buffer the caller supplies, so vertices can be uploaded once and drawn
 * repeatedly. Construction, drawing and destruction all issue GL calls and so need a current
 * context.
 */
#include "drawing/VertexBufferBackend.h"

#include "drawing/GlHeaders.h"
#include "drawing/GlState.h"

#include <cstddef>

namespace corvane_view {
namespace {

// While a buffer is bound, GL reads the pointer argument as a byte offset into it.
const GLvoid* Offset(std::size_t bytes) { return reinterpret_cast<const GLvoid*>(bytes); }

}  // namespace

VertexBufferBackend::VertexBufferBackend(unsigned int colorMapTexture)
    : m_colorMapTexture(colorMapTexture) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    m_buffer = buffer;
}

VertexBufferBackend::~VertexBufferBackend() {
    const GLuint buffer = m_buffer;
    if (buffer != 0) glDeleteBuffers(1, &buffer);
}

void VertexBufferBackend::Draw(const DrawBatch& batch) {
    if (batch.vertices.empty() || m_buffer == 0) return;
    UploadVertices(batch, m_buffer, false);
    DrawBuffer(batch, m_buffer, batch.vertices.size(), m_colorMapTexture);
}

void VertexBufferBackend::UploadVertices(const DrawBatch& batch, unsigned int buffer, bool kept) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Replaces the buffer's whole storage, so batches of differing sizes can follow one another.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(BatchVertex)),
                 batch.vertices.data(), kept ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void VertexBufferBackend::DrawBuffer(const DrawBatch& state, unsigned int buffer, std::size_t count,
                                     unsigned int colorMapTexture) {
    if (count == 0 || buffer == 0) return;
    ApplyBatchState(state, colorMapTexture);
    // Must precede the pointer calls, since each records the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = sizeof(BatchVertex);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, Offset(offsetof(BatchVertex, position)));
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, stride, Offset(offsetof(BatchVertex, normal)));
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, Offset(offsetof(BatchVertex, color)));
    if (state.textured) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(1, GL_FLOAT, stride, Offset(offsetof(BatchVertex, texCoord)));
    }
    glDrawArrays(GlModeOf(state.mode), 0, static_cast<GLsizei>(count));
    // Harmless when the batch was untextured and this array was not enabled.
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // Left bound, it would turn later client-memory pointers into offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    ResetBatchState();
}

}  // namespace corvane_view
