// An animated GIF written frame by frame with giflib: each frame gets its own palette (median
// cut of its colours), the animation loops, and the frames are shown for a fixed delay.
#ifndef CORVANE_VIEW_GIF_WRITER_H
#define CORVANE_VIEW_GIF_WRITER_H

#include "base/Image.h"

#include <string>

namespace corvane_view {

class GifWriter {
public:
    // Opens the file for frames of one size. Throws ViewerError(kExitRender) when it cannot.
    GifWriter(const std::string& path, int width, int height, int delayCentiseconds);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Adds a frame of the writer's size. Throws ViewerError(kExitRender) on a write error.
    void Add(const Image& frame);
    // Finishes the file; the destructor closes it too, without reporting errors.
    void Close();

private:
    [[noreturn]] void Fail(const std::string& what, int code);

    void* m_file = nullptr;  // GifFileType
    std::string m_path;
    int m_width, m_height, m_delay;
};

}  // namespace corvane_view

#endif
