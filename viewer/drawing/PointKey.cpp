/*
 * Stacks the rows downwards from the top left margin, with the text size and the gaps taken from
 * one font height that follows the picture's height.
 */
#include "drawing/PointKey.h"

#include "drawing/PointGlyphs.h"
#include "host/ItemTypeNames.h"

#include <algorithm>
#include <string>

namespace corvane_view {

void DrawPointKey(Image& image, const std::vector<PointKeyRow>& rows, TextRenderer& text,
                  const Rgb& textColor) {
    // A picture 600 high gives 15; up to 400 it is 10, from 800 on 20.
    const int font = std::clamp(image.height / 40, 10, 20);
    // The taller of the text and the outlined marker sets the row, plus half a font height as a
    // gap.
    const int rowHeight =
        std::max(font, static_cast<int>(2.0 * (kGlyphRadius + kGlyphOutline))) + font / 2;
    const int margin = font;
    int y = margin;
    for (const PointKeyRow& row : rows) {
        const double centreX = margin + kGlyphRadius + kGlyphOutline;
        const double centreY = y + rowHeight / 2.0;
        DrawGlyph(image, GlyphShapeOf(row.itemTypeCode), centreX, centreY, kGlyphRadius, row.fill);
        const char* name = ItemTypeNameOfCode(row.itemTypeCode);
        // A code without a name keeps its row and shows its number.
        const std::string label =
            name != nullptr ? name : "item type " + std::to_string(row.itemTypeCode);
        text.Draw(image, label, static_cast<int>(centreX + kGlyphRadius + kGlyphOutline) + font / 2,
                  static_cast<int>(centreY + font * 0.35), font, textColor.data());
        y += rowHeight;
    }
}

}  // namespace corvane_view
