// The key of the model colours: one swatch and one name per meshset shown, in a strip at the
// right of the picture (where a result's legend would go), so that groups drawn in shades of
// one item colour can be told apart. Every name is measured: the font shrinks to fit, and rows
// that do not fit the height are summed up in a last row.
#ifndef CORVANE_VIEW_COLOR_KEY_H
#define CORVANE_VIEW_COLOR_KEY_H

#include "base/Image.h"
#include "base/Rgb.h"
#include "drawing/TextRenderer.h"

#include <string>
#include <vector>

namespace corvane_view {

struct ColorKeyEntry {
    std::string name;
    Rgb color;
};

struct ColorKeyLayout {
    int width = 0;  // of the strip, 0 for no key
    int font = 0;   // pixel height of the names
    int rows = 0;   // entries shown; the rest are counted in one more row
};

// The strip for the entries at the largest font (up to one that suits the picture's height)
// at which it fits half the picture's width; no key (width 0) for fewer than two entries.
ColorKeyLayout LayoutColorKey(int imageWidth, int imageHeight,
                              const std::vector<ColorKeyEntry>& entries, TextRenderer& text);

void DrawColorKey(Image& image, const std::vector<ColorKeyEntry>& entries,
                  const ColorKeyLayout& layout, TextRenderer& text, const Rgb& textColor);

}  // namespace corvane_view

#endif
