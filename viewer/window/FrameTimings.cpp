/*
 * Turns the seconds summed over a run of frames into one line of averages for each frame.
 */
#include "window/FrameTimings.h"

#include <cstdio>

namespace corvane_view {

std::string FrameTimings::Describe() const {
    const int n = frames > 0 ? frames : 1;
    // Seconds summed over n frames, times 1000 / n, are milliseconds a frame: 1.5 s over 60 frames
    // gives 25.0 ms. With no frames n is 1, which keeps the divisions defined.
    const double ms = 1000.0 / n;
    char text[512];
    std::snprintf(text, sizeof(text),
                  "%d frames, %.1f ms a frame (%.1f fps): panels built %.2f, scene submitted "
                  "%.2f (painting new batches %.2f, handing them to OpenGL %.2f, kept batches "
                  "drawn again %.2f), "
                  "rasterising %.2f, panels drawn %.2f, showing %.2f ms; %zu new vertices a "
                  "frame",
                  frames, Total() * ms, Total() > 0.0 ? n / Total() : 0.0, panels * ms, scene * ms,
                  (scene - glCalls - replay) * ms, glCalls * ms, replay * ms, finish * ms,
                  overlay * ms, swap * ms, vertices / static_cast<std::size_t>(n));
    return text;
}

}  // namespace corvane_view
