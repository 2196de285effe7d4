// Where the window's panels lie and what they leave to the 3D view, in window coordinates (the
// mouse's and the panels' units): the panel strip at the left and the legend's strip at the
// right narrow with the window, the status line takes the foot. The framebuffer scale of a
// HiDPI screen turns the view into framebuffer pixels for OpenGL.
#ifndef CORVANE_VIEW_PANEL_LAYOUT_H
#define CORVANE_VIEW_PANEL_LAYOUT_H

namespace corvane_view {

// A rectangle from the top left.
struct ViewArea {
    double x = 0.0, y = 0.0, width = 1.0, height = 1.0;
};

struct PanelLayout {
    // Below 640 x 480 the settings collapse to a strip with a button that opens them, so that
    // the model keeps most of the window; opened there, they take their narrowest width.
    bool compact = false;      // the window is below 640 x 480
    bool collapsed = false;    // the settings are closed to their button strip
    double panelWidth = 0.0;   // the settings at the left (the button strip when collapsed)
    double legendWidth = 0.0;  // the legend's strip at the right; 0 without a legend
    double statusHeight = 0.0;
    ViewArea view;  // the rest of the window: where the model is drawn, fitted and picked
};

// The layout of a window of the given size; the strips give way as it narrows, so that the
// view keeps close to half of a 640-unit-wide window. In a smaller window the settings are
// collapsed unless openWhenCompact.
PanelLayout LayoutPanels(double windowWidth, double windowHeight, bool legendShown,
                         bool openWhenCompact = false);

// The view in framebuffer pixels, from the bottom left as OpenGL counts, for a framebuffer
// scale (framebuffer pixels per window unit).
struct PixelArea {
    int x = 0, y = 0, width = 1, height = 1;
};
PixelArea ToFramebuffer(const ViewArea& view, double windowHeight, double scaleX, double scaleY);

}  // namespace corvane_view

#endif
