// The scene's batches of one frame kept in buffer objects of their own, so that while only the
// view turns, the frame draws them again without the painter building and uploading them anew.
// Used on the GPU path for opaque frames (transparent faces are sorted along the view). The point
// markers, which face the camera, are kept as vertices and turned to the view at each replay.
#ifndef CORVANE_VIEW_KEPT_BATCHES_H
#define CORVANE_VIEW_KEPT_BATCHES_H

#include "drawing/DrawBatch.h"
#include "drawing/MeshsetPainter.h"

#include <cstddef>
#include <vector>

namespace corvane_view {

struct SceneSection;

class KeptBatches final : public DrawBackend {
public:
    explicit KeptBatches(unsigned int colorMapTexture) : m_colorMapTexture(colorMapTexture) {}
    ~KeptBatches() { Clear(); }
    KeptBatches(const KeptBatches&) = delete;
    KeptBatches& operator=(const KeptBatches&) = delete;

    // Keeps the batch (and whether the section clipped it) and draws it.
    void Draw(const DrawBatch& batch) override;
    // Draws what was kept, in the order it came, clipped by the section as it was then; the
    // markers, built for the screen frame "built", last, turned to the frame "now".
    void Replay(const SceneSection& section, const ScreenFrame& built,
                const ScreenFrame& now) const;
    void Clear();

private:
    // Uploads the batch to a buffer of its own, draws it and lets the buffer go.
    void DrawNow(const DrawBatch& batch) const;

    struct Kept {
        DrawBatch state;  // without its vertices
        unsigned int buffer;
        std::size_t count;
        bool clipped;
    };
    std::vector<Kept> m_kept;
    std::vector<DrawBatch> m_markers;  // the overlay batches, drawn over everything
    unsigned int m_colorMapTexture;
};

}  // namespace corvane_view

#endif
