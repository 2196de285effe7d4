/*
 * Sizes and paints a strip of colour swatches with names at the right edge of an image.
 * LayoutColorKey tries fonts from large to small and returns the strip's width, font and row
 * count; DrawColorKey relies on those numbers without measuring again. It must therefore get the
 * same entries the layout was made for, since the row count is used to index them.
 */
#include "drawing/ColorKey.h"

#include <algorithm>

namespace corvane_view {
namespace {

constexpr int kMinFont = 7;

int PreferredFont(int imageHeight) { return std::max(10, imageHeight / 42); }
int RowHeight(int font) { return font * 3 / 2; }

// How many entries fit, with a row left for the count of the others when some do not.
int RowsThatFit(int imageHeight, int font, int entryCount) {
    // At height 210 and font 10 a row takes 15 pixels, so 12 fit. Twelve entries all show; of
    // thirteen, 11 show and the last row reads "+ 2 more".
    const int available = std::max(0, (imageHeight - 2 * font) / RowHeight(font));
    if (entryCount <= available) return entryCount;
    return std::max(0, available - 1);
}

std::string MoreText(std::size_t count) { return "+ " + std::to_string(count) + " more"; }

int NeededWidth(const std::vector<ColorKeyEntry>& entries, int rows, int font, TextRenderer& text) {
    int widest = 0;
    // Only names that will be shown are measured, so a long hidden one does not widen the strip.
    for (int i = 0; i < rows; ++i) widest = std::max(widest, text.Measure(entries[i].name, font));
    if (rows < static_cast<int>(entries.size())) {
        widest = std::max(widest, text.Measure(MoreText(entries.size() - rows), font));
    }
    // margin, swatch, gap, name, margin
    return font + font + font / 2 + widest + font;
}

}  // namespace

ColorKeyLayout LayoutColorKey(int imageWidth, int imageHeight,
                              const std::vector<ColorKeyEntry>& entries, TextRenderer& text) {
    ColorKeyLayout layout;
    if (entries.size() < 2 || !text.Ready()) return layout;
    const int count = static_cast<int>(entries.size());
    // Rows are recounted for each size, because a smaller font can bring further names into view.
    // The preferred font is at least 10, so the loop runs and fills the layout.
    for (int font = PreferredFont(imageHeight); font >= kMinFont; --font) {
        layout.font = font;
        layout.rows = RowsThatFit(imageHeight, font, count);
        layout.width = NeededWidth(entries, layout.rows, font, text);
        if (layout.width <= imageWidth / 2) return layout;
    }
    layout.width = std::min(layout.width, imageWidth / 2);  // long names are cut at the edge
    return layout;
}

void DrawColorKey(Image& image, const std::vector<ColorKeyEntry>& entries,
                  const ColorKeyLayout& layout, TextRenderer& text, const Rgb& textColor) {
    if (layout.width <= 0) return;
    const int font = layout.font;
    const int left = image.width - layout.width + font;
    int top = font;
    for (int i = 0; i < layout.rows; ++i, top += RowHeight(font)) {
        image.Fill(left - 1, top - 1, font + 2, font + 2, textColor.data());
        image.Fill(left, top, font, font, entries[i].color.data());
        text.Draw(image, entries[i].name, left + font + font / 2, top + font * 4 / 5, font,
                  textColor.data());
    }
    // The loop has left top at the row after the last entry, where the count goes.
    if (layout.rows < static_cast<int>(entries.size())) {
        text.Draw(image, MoreText(entries.size() - layout.rows), left + font + font / 2,
                  top + font * 4 / 5, font, textColor.data());
    }
}

}  // namespace corvane_view
