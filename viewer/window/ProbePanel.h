// The window's probe panel: the pinned probes with their values in the step shown, a chart of
// them over every step, and a chart of the values along --plot-line (or "set plot-line"), both
// drawn by the offscreen charts' code into textures.
#ifndef CORVANE_VIEW_PROBE_PANEL_H
#define CORVANE_VIEW_PROBE_PANEL_H

#include "window/PanelLayout.h"
#include "window/WindowState.h"

namespace corvane_view {

// Builds the panel at the foot of the view, left of the legend, when a probe is pinned or a
// line is given.
void ProbePanel(WindowState& state, const ViewArea& view);

}  // namespace corvane_view

#endif
