// PNG files through libpng: the viewer writes its picture, the tests read pictures back.
#ifndef CORVANE_VIEW_PNG_FILE_H
#define CORVANE_VIEW_PNG_FILE_H

#include "base/Image.h"

#include <string>

namespace corvane_view {

// Writes an RGB PNG (the alpha channel is dropped). Throws ViewerError(kExitRender) naming the
// path when the file cannot be written.
void WritePng(const Image& image, const std::string& path);

// Reads a PNG of any colour type as RGBA. Throws ViewerError(kExitInput) when it cannot.
Image ReadPng(const std::string& path);

}  // namespace corvane_view

#endif
