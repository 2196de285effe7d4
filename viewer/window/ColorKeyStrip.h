// The key of the model colours in the window's legend strip, as the offscreen picture draws it
// when no result is shown: a swatch and a name per visible meshset. The names are measured and
// wrapped to the strip's width in the panels' font; rows that do not fit the height are counted
// in a last row.
#ifndef CORVANE_VIEW_COLOR_KEY_STRIP_H
#define CORVANE_VIEW_COLOR_KEY_STRIP_H

#include "base/Rgb.h"
#include "drawing/ColorKey.h"
#include "window/PanelLayout.h"

#include <vector>

namespace corvane_view {

// Draws the entries under the panels, inside strip (window units), in text that contrasts with
// the background.
void DrawColorKeyStrip(const std::vector<ColorKeyEntry>& entries, const ViewArea& strip,
                       const Rgb& background);

}  // namespace corvane_view

#endif
