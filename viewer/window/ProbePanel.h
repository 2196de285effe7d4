// The window's probe panel: the pinned probes with their values in the step shown, and a chart
// of them over every step, drawn by the offscreen charts' code into a texture.
#ifndef CORVANE_VIEW_PROBE_PANEL_H
#define CORVANE_VIEW_PROBE_PANEL_H

#include "window/WindowState.h"

namespace corvane_view {

// Builds the panel at the foot of the view, left of the legend, when a probe is pinned.
void ProbePanel(WindowState& state, int windowWidth, int windowHeight);

}  // namespace corvane_view

#endif
