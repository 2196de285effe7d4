// Where a window frame's time goes, for the script's benchmark: building the panels, submitting
// the scene (the painter's work on new batches and the OpenGL calls that take them, or drawing
// the kept ones again), the rasterisation that finishes it, drawing the panels and showing the
// frame.
#ifndef CORVANE_VIEW_FRAME_TIMINGS_H
#define CORVANE_VIEW_FRAME_TIMINGS_H

#include "drawing/DrawBatch.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace corvane_view {

struct FrameTimings {
    int frames = 0;
    double panels = 0.0, scene = 0.0, glCalls = 0.0, replay = 0.0, finish = 0.0, overlay = 0.0,
           swap = 0.0;
    std::size_t vertices = 0;

    double Total() const { return panels + scene + finish + overlay + swap; }
    // "60 frames, 23.4 ms a frame (42.7 fps): ..." with each phase per frame in milliseconds.
    std::string Describe() const;
};

// A backend that passes every batch on and counts the time the OpenGL calls take.
class TimedBackend final : public DrawBackend {
public:
    TimedBackend(DrawBackend& inner, FrameTimings& timings) : m_inner(inner), m_timings(timings) {}
    void Draw(const DrawBatch& batch) override {
        const auto start = std::chrono::steady_clock::now();
        m_inner.Draw(batch);
        m_timings.glCalls +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m_timings.vertices += batch.vertices.size();
    }

private:
    DrawBackend& m_inner;
    FrameTimings& m_timings;
};

}  // namespace corvane_view

#endif
