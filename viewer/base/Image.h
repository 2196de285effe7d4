// An RGBA picture in memory, rows from the top, and what the viewer does with whole pictures.
#ifndef CORVANE_VIEW_IMAGE_H
#define CORVANE_VIEW_IMAGE_H

#include <cstddef>
#include <vector>

namespace corvane_view {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // 4 bytes per pixel, rows from the top

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h * 4, 0) {}
    unsigned char* At(int x, int y) { return &pixels[(std::size_t(y) * width + x) * 4]; }
    const unsigned char* At(int x, int y) const {
        return &pixels[(std::size_t(y) * width + x) * 4];
    }
    // Blends an RGB colour over the pixel with a coverage of 0 to 255; outside does nothing.
    void Blend(int x, int y, const unsigned char rgb[3], int coverage);
    // Fills a rectangle with an opaque colour, clipped to the picture.
    void Fill(int x, int y, int w, int h, const unsigned char rgb[3]);
};

// The mean of each factor x factor block: the supersampled frame at its output size.
Image Downsample(const Image& source, int factor);

}  // namespace corvane_view

#endif
