// The colour-map texture of a frame (nearest filtering, so that the bands stay sharp): the
// under-range texel, the map's body and the over-range texel. During the filling animation the
// texels above the melt front's position have alpha 0, so that with the alpha test on, every
// face shows the result exactly up to the front.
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
