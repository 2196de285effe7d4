/*
 * Keeps a built scene in OpenGL buffers so that later frames can draw it again without rebuilding
 * it. Draw both shows and stores each batch, Replay repeats the stored ones, and Clear frees them
 * before a new build. All of them need the OpenGL context current.
 */
#include "window/KeptBatches.h"

#include "drawing/GlHeaders.h"
#include "drawing/VertexBufferBackend.h"
#include "scene/SceneSection.h"

namespace corvane_view {

void KeptBatches::Draw(const DrawBatch& batch) {
    if (batch.vertices.empty()) return;
    if (batch.overlay) {
        m_markers.push_back(batch);
        DrawNow(batch);
        return;
    }
    // Only the drawing state and the vertex count are kept, not the vertices; the clip state is
    // read now because Replay must restore it per batch.
    Kept kept{DrawBatch{}, 0, batch.vertices.size(), glIsEnabled(GL_CLIP_PLANE0) == GL_TRUE};
    kept.state.mode = batch.mode;
    kept.state.lit = batch.lit;
    kept.state.textured = batch.textured;
    kept.state.blended = batch.blended;
    kept.state.faceOffset = batch.faceOffset;
    kept.state.size = batch.size;
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    VertexBufferBackend::UploadVertices(batch, buffer, true);
    kept.buffer = buffer;
    m_kept.push_back(kept);
    VertexBufferBackend::DrawBuffer(kept.state, kept.buffer, kept.count, m_colorMapTexture);
}

// Uses a temporary buffer, since marker vertices differ whenever the view has turned.
void KeptBatches::DrawNow(const DrawBatch& batch) const {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    VertexBufferBackend::UploadVertices(batch, buffer, false);
    VertexBufferBackend::DrawBuffer(batch, buffer, batch.vertices.size(), m_colorMapTexture);
    glDeleteBuffers(1, &buffer);
}

void KeptBatches::Replay(const SceneSection& section, const ScreenFrame& built,
                         const ScreenFrame& now) const {
    for (const Kept& kept : m_kept) {
        if (kept.clipped) {
            EnableSectionClip(section);
        } else {
            DisableSectionClip();
        }
        VertexBufferBackend::DrawBuffer(kept.state, kept.buffer, kept.count, m_colorMapTexture);
    }
    // The last kept batch may have left clipping on, which would cut the markers.
    DisableSectionClip();
    // Turned from the stored originals each time, so rounding errors don't build up over frames.
    for (const DrawBatch& markers : m_markers) DrawNow(TurnPointGlyphs(markers, built, now));
}

// The buffers are deleted before the list is emptied, as it holds their only names.
void KeptBatches::Clear() {
    for (const Kept& kept : m_kept) {
        const GLuint buffer = kept.buffer;
        glDeleteBuffers(1, &buffer);
    }
    m_kept.clear();
    m_markers.clear();
}

}  // namespace corvane_view
