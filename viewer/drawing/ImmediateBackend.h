// The immediate-mode drawing path: every vertex is sent with glBegin/glEnd.
#ifndef CORVANE_VIEW_IMMEDIATE_BACKEND_H
#define CORVANE_VIEW_IMMEDIATE_BACKEND_H

#include "drawing/DrawBatch.h"

namespace corvane_view {

class ImmediateBackend final : public DrawBackend {
public:
    explicit ImmediateBackend(unsigned int colorMapTexture) : m_colorMapTexture(colorMapTexture) {}
    void Draw(const DrawBatch& batch) override;

private:
    unsigned int m_colorMapTexture;
};

}  // namespace corvane_view

#endif
