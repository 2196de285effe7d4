// The shown minimum and maximum marked over the window's view when asked for (the Display
// panel, or --locate-extremes and the script's "set locate-extremes"), as the offscreen
// picture marks them.
#ifndef CORVANE_VIEW_EXTREME_MARKS_H
#define CORVANE_VIEW_EXTREME_MARKS_H

#include "window/PanelLayout.h"
#include "window/WindowState.h"

namespace corvane_view {

// Draws the marks over the view, the part of the window the panels leave.
void DrawExtremeMarks(WindowState& state, const ViewArea& view);

}  // namespace corvane_view

#endif
