// The key of the point markers: at the top left of the picture, one row per item type whose
// points are drawn, its marker and its name.
#ifndef CORVANE_VIEW_POINT_KEY_H
#define CORVANE_VIEW_POINT_KEY_H

#include "base/Image.h"
#include "base/Rgb.h"
#include "drawing/TextRenderer.h"

#include <vector>

namespace corvane_view {

struct PointKeyRow {
    int itemTypeCode = -1;
    Rgb fill{};  // the marker's fill as the picture draws it
};

// Draws the rows in the given order; nothing for none. Text in textColor at a height that
// suits the picture's height.
void DrawPointKey(Image& image, const std::vector<PointKeyRow>& rows, TextRenderer& text,
                  const Rgb& textColor);

}  // namespace corvane_view

#endif
