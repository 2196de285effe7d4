// The window's Dear ImGui panels: settings, item types and meshsets, section tool, animation
// and view on the left; the legend over the view's right side; the status line at its foot.
#ifndef CORVANE_VIEW_PANELS_H
#define CORVANE_VIEW_PANELS_H

namespace corvane_view {

struct WindowState;

// The width of the panel strip at the left of the window, in pixels.
constexpr int kPanelWidth = 340;
// The width of the legend's strip at the right of the window while the legend shows.
constexpr int kLegendStripWidth = 180;

// Whether the legend shows: asked for, and some visible meshset shows the result.
bool LegendShown(WindowState& state);

// Builds the panels for this frame; changes go to the scene through the state.
void BuildPanels(WindowState& state, int windowWidth, int windowHeight, double framesPerSecond);

}  // namespace corvane_view

#endif
