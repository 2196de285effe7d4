// The colours that tell the meshsets of one item type apart: meshset 0 keeps the item colour,
// each further one a shade of it (its hue turned a little, its lightness and saturation
// changed), fixed by its number among the meshsets of the item type, so that a model looks the
// same in every run. And the colour of line elements, dark enough to read on faces of the same
// item colour.
#ifndef CORVANE_VIEW_GROUP_COLORS_H
#define CORVANE_VIEW_GROUP_COLORS_H

#include "base/Rgb.h"

namespace corvane_view {

// The shade of the item colour for meshset number index (0 gives the colour itself).
Rgb ItemColorShade(const Rgb& itemColor, int index);

// Line elements drawn in their model colour: the same hue, darkened.
Rgb LineElementColor(const Rgb& model);

}  // namespace corvane_view

#endif
