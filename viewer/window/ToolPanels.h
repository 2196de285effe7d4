// The panel controls of slicing and iso-surfaces: each offered only where the scene allows it
// for the result (the scene's own support flags, asked with no tool in use), saying why not
// otherwise.
#ifndef CORVANE_VIEW_TOOL_PANELS_H
#define CORVANE_VIEW_TOOL_PANELS_H

#include "window/WindowState.h"

namespace corvane_view {

// Slicing: on or off, the planes' axis, count and shift, changed live. Iso-surfaces: on or off,
// one value by a slider, or several spread over the range.
void SlicingAndIsoControls(WindowState& state);

}  // namespace corvane_view

#endif
