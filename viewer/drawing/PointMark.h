// A mark on the finished picture at a point of the model (the shown minimum and maximum): a
// black ring in a white one with a label on a white box, colours no band of any map has.
#ifndef CORVANE_VIEW_POINT_MARK_H
#define CORVANE_VIEW_POINT_MARK_H

#include "base/Image.h"
#include "drawing/TextRenderer.h"

#include <string>

namespace corvane_view {

// Draws the mark centred at (x, y), output pixels from the top left, sized for a picture of
// that height; the label beside it when text is ready.
void DrawPointMark(Image& image, double x, double y, const std::string& label, TextRenderer& text);

}  // namespace corvane_view

#endif
