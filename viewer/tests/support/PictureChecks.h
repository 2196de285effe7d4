// Measures on rendered pictures: where the model is, how much of it there is, how far two
// pictures differ.
#ifndef CORVANE_VIEW_TESTS_PICTURE_CHECKS_H
#define CORVANE_VIEW_TESTS_PICTURE_CHECKS_H

#include "base/Image.h"
#include "drawing/Contrast.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace corvane_view_test {

struct Coverage {
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    long pixels = 0;         // pixels that are not the background
    std::size_t colors = 0;  // distinct colours among them
    double WidthFraction(const corvane_view::Image& image) const {
        return pixels ? double(maxX - minX + 1) / image.width : 0.0;
    }
    double HeightFraction(const corvane_view::Image& image) const {
        return pixels ? double(maxY - minY + 1) / image.height : 0.0;
    }
};

// The background is the colour of the top-left pixel, which the model never reaches.
inline Coverage MeasureCoverage(const corvane_view::Image& image) {
    Coverage c;
    const unsigned char* background = image.At(0, 0);
    std::set<unsigned int> colors;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = image.At(x, y);
            if (std::equal(p, p + 3, background)) continue;
            ++c.pixels;
            c.minX = std::min(c.minX, x);
            c.maxX = std::max(c.maxX, x);
            c.minY = std::min(c.minY, y);
            c.maxY = std::max(c.maxY, y);
            colors.insert(p[0] | (p[1] << 8) | (p[2] << 16));
        }
    }
    c.colors = colors.size();
    return c;
}

// The fraction of pixels in which some channel differs by more than tolerance.
inline double DifferingFraction(const corvane_view::Image& a, const corvane_view::Image& b,
                                int tolerance) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return 1.0;
    long differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const unsigned char* p = a.At(x, y);
            const unsigned char* q = b.At(x, y);
            for (int k = 0; k < 3; ++k) {
                if (std::abs(int(p[k]) - int(q[k])) > tolerance) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return double(differing) / (double(a.width) * a.height);
}

// The pixels that stand out from the background (the top-left pixel) by at least 3:1, and per
// column that has any, how many: the width of a line that runs across the picture.
struct ContrastingPixels {
    long count = 0;
    std::vector<int> perColumn;
    int MedianWidth() {
        if (perColumn.empty()) return 0;
        std::nth_element(perColumn.begin(), perColumn.begin() + perColumn.size() / 2,
                         perColumn.end());
        return perColumn[perColumn.size() / 2];
    }
};

inline ContrastingPixels MeasureContrasting(const corvane_view::Image& image) {
    const unsigned char* b = image.At(0, 0);
    const corvane_view::Rgb background{b[0], b[1], b[2]};
    ContrastingPixels result;
    for (int x = 0; x < image.width; ++x) {
        int column = 0;
        for (int y = 0; y < image.height; ++y) {
            const unsigned char* p = image.At(x, y);
            if (corvane_view::ContrastRatio({p[0], p[1], p[2]}, background) >= 3.0) ++column;
        }
        result.count += column;
        if (column != 0) result.perColumn.push_back(column);
    }
    return result;
}

// Whether a pixel is the colour, each channel within the tolerance.
inline bool NearColor(const unsigned char* p, const corvane_view::Rgb& c, int tolerance) {
    for (int k = 0; k < 3; ++k) {
        if (std::abs(int(p[k]) - int(c[k])) > tolerance) return false;
    }
    return true;
}

}  // namespace corvane_view_test

#endif
