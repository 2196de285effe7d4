/*
 * Sends a batch vertex by vertex. glVertex3fv emits a vertex with the current normal, colour and
 * texture coordinate, so it comes last; the batch state is set before glBegin, because it cannot
 * change until glEnd.
 */
#include "drawing/ImmediateBackend.h"

#include "drawing/GlHeaders.h"
#include "drawing/GlState.h"

namespace corvane_view {

void ImmediateBackend::Draw(const DrawBatch& batch) {
    if (batch.vertices.empty()) return;
    ApplyBatchState(batch, m_colorMapTexture);
    glBegin(GlModeOf(batch.mode));
    for (const BatchVertex& v : batch.vertices) {
        glNormal3fv(v.normal);
        glColor4ubv(v.color);
        if (batch.textured) glTexCoord1f(v.texCoord);
        glVertex3fv(v.position);
    }
    glEnd();
    ResetBatchState();
}

}  // namespace corvane_view
