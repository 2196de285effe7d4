/*
 * Measures contrast between colours by luminance and picks line colours that stand out from a
 * background. RelativeLuminance feeds ContrastRatio, which WithContrast tests at each step of a
 * mix towards black or white.
 */
#include "drawing/Contrast.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

double Linear(unsigned char channel) {
    // sRGB bytes are gamma-encoded and must be made linear before they are weighted: byte 128
    // gives about 0.216, not 0.5.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The luminance between the two ends of the ratio scale: backgrounds above it are light.
constexpr double kLightBackground = 0.18;
constexpr int kMixSteps = 32;

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    Rgb out;
    for (int k = 0; k < 3; ++k) {
        out[k] = static_cast<unsigned char>(std::lround(a[k] + (b[k] - a[k]) * t));
    }
    return out;
}

}  // namespace

double RelativeLuminance(const Rgb& color) {
    return 0.2126 * Linear(color[0]) + 0.7152 * Linear(color[1]) + 0.0722 * Linear(color[2]);
}

double ContrastRatio(const Rgb& a, const Rgb& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb WithContrast(const Rgb& color, const Rgb& background, double ratio) {
    // At luminance 0.18 white gives 1.05 / 0.23 = 4.57 and black 0.23 / 0.05 = 4.6, so the end
    // chosen here reaches the default ratio of 3 on any background.
    const Rgb end =
        RelativeLuminance(background) > kLightBackground ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    for (int step = 0; step <= kMixSteps; ++step) {
        const Rgb mixed = Mix(color, end, double(step) / kMixSteps);
        if (ContrastRatio(mixed, background) >= ratio) return mixed;
    }
    return end;
}

Rgb CasingColor(const Rgb& background) {
    return RelativeLuminance(background) > kLightBackground ? Rgb{40, 44, 52} : Rgb{225, 228, 235};
}

}  // namespace corvane_view
