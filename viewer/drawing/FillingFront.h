// The colour-map texture of a frame. Outside the filling animation it holds one texel per
// band; during it, a fine copy whose texels above the melt front's position have alpha 0, so
// that with the alpha test on, every face shows the result exactly up to the front.
#ifndef CORVANE_VIEW_FILLING_FRONT_H
#define CORVANE_VIEW_FILLING_FRONT_H

#include "drawing/DrawContext.h"

namespace corvane_view {

// Fills the texture (creates one when 0) for the context's colour map, range and animation
// time; returns its name. The current OpenGL context owns it.
unsigned int UploadFrameColorMap(unsigned int texture, const DrawContext& context);

// Turns the alpha test on while the animation runs, so that cut texels are not drawn.
void BeginFillingFront(const DrawContext& context);
void EndFillingFront();

}  // namespace corvane_view

#endif
