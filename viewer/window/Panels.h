// The window's Dear ImGui panels: settings, item types and meshsets, section tool, animation
// and view on the left; the legend in its strip at the right; the status line at the foot.
#ifndef CORVANE_VIEW_PANELS_H
#define CORVANE_VIEW_PANELS_H

namespace corvane_view {

struct PanelLayout;
struct WindowState;

// Whether the legend's strip shows: asked for, and some visible meshset shows the result, or
// without a result, two or more meshsets are drawn (the key of their colours shows instead).
bool LegendShown(WindowState& state);

// Builds the panels for this frame where the layout puts them (window units); changes go to the
// scene through the state.
void BuildPanels(WindowState& state, const PanelLayout& layout, double windowWidth,
                 double windowHeight, double framesPerSecond);

}  // namespace corvane_view

#endif
