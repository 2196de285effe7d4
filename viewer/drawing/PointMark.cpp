/*
 * Colours the pixels of a small square round the point by their distance from it, then sets the
 * label in its box to the right.
 */
#include "drawing/PointMark.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {

void DrawPointMark(Image& image, double x, double y, const std::string& label, TextRenderer& text) {
    const unsigned char black[3] = {0, 0, 0}, white[3] = {255, 255, 255};
    // A picture 1100 high gives 10; at 550 and below it stays at 5.
    const double radius = std::max(5.0, image.height / 110.0);
    // The white reaches 2.75 past the radius, so 3 more covers it.
    const int reach = static_cast<int>(std::ceil(radius + 3.0));
    for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py) {
        for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px) {
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            const double d = std::hypot(px + 0.5 - x, py + 0.5 - y);
            // Black takes the ring and the centre dot first; white then borders the ring inside
            // and outside.
            if (std::fabs(d - radius) <= 1.25 || d <= 1.0) {
                image.Fill(px, py, 1, 1, black);
            } else if (std::fabs(d - radius) <= 2.75) {
                image.Fill(px, py, 1, 1, white);
            }
        }
    }
    // The mark is drawn by now, so only the label is dropped.
    if (!text.Ready() || label.empty()) return;
    const int font = std::max(10, image.height / 48);
    const int width = text.Measure(label, font);
    const int left = static_cast<int>(x + radius + 5.0);
    const int baseline = static_cast<int>(y + font * 0.35);
    image.Fill(left - 3, baseline - font, width + 6, font + font / 3 + 2, white);
    text.Draw(image, label, left, baseline, font, black);
}

}  // namespace corvane_view
