/*
 * Draws into RGBA pictures in place, clipped to their edges, and shrinks a picture into a new one
 * by averaging square blocks.
 */
#include "base/Image.h"

#include <algorithm>

namespace corvane_view {

void Image::Blend(int x, int y, const unsigned char rgb[3], int coverage) {
    // At does no bounds check, so this test keeps the write inside pixels.
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
    coverage = std::min(coverage, 255);
    unsigned char* p = At(x, y);
    // Adding 127 rounds to nearest: 201 over 100 at coverage 128 gives 38555 / 255 = 151, not 150.
    for (int k = 0; k < 3; ++k)
        p[k] =
            static_cast<unsigned char>((rgb[k] * coverage + p[k] * (255 - coverage) + 127) / 255);
    // Even partial coverage leaves the pixel opaque.
    p[3] = 255;
}

void Image::Fill(int x, int y, int w, int h, const unsigned char rgb[3]) {
    for (int row = std::max(y, 0); row < std::min(y + h, height); ++row) {
        for (int col = std::max(x, 0); col < std::min(x + w, width); ++col) {
            unsigned char* p = At(col, row);
            p[0] = rgb[0];
            p[1] = rgb[1];
            p[2] = rgb[2];
            p[3] = 255;
        }
    }
}

Image Downsample(const Image& source, int factor) {
    if (factor <= 1) return source;
    // The division drops a remainder: at factor 4 a width of 10 gives 2, and columns 8 and 9 go
    // unread.
    Image result(source.width / factor, source.height / factor);
    const int samples = factor * factor;
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const unsigned char* p = source.At(x * factor + dx, y * factor + dy);
                    for (int k = 0; k < 4; ++k) sum[k] += p[k];
                }
            }
            unsigned char* q = result.At(x, y);
            // Alpha is averaged like the colours, also rounded to nearest.
            for (int k = 0; k < 4; ++k)
                q[k] = static_cast<unsigned char>((sum[k] + samples / 2) / samples);
        }
    }
    return result;
}

}  // namespace corvane_view
