/*
 * Divides the window into settings strip, legend strip, status line and 3D view, and converts the
 * view to framebuffer pixels. The strips take a share of the window's width held between bounds,
 * and the view gets what they leave.
 */
#include "window/PanelLayout.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

constexpr double kPanelShare = 0.3, kPanelMin = 250.0, kPanelMax = 340.0;
constexpr double kLegendShare = 0.16, kLegendMin = 100.0, kLegendMax = 180.0;
constexpr double kStatusHeight = 28.0;
constexpr double kCompactWidth = 640.0, kCompactHeight = 480.0;
constexpr double kCollapsedWidth = 28.0;  // the strip of the button that opens the settings

}  // namespace

PanelLayout LayoutPanels(double windowWidth, double windowHeight, bool legendShown,
                         bool openWhenCompact) {
    PanelLayout layout;
    layout.compact = windowWidth < kCompactWidth || windowHeight < kCompactHeight;
    layout.collapsed = layout.compact && !openWhenCompact;
    // A window 1000 wide gives the settings 300. At 640 the share of 192 is raised to 250, and at
    // 1200 the share of 360 is cut to 340.
    layout.panelWidth =
        layout.collapsed ? kCollapsedWidth
                         : std::clamp(std::round(kPanelShare * windowWidth), kPanelMin, kPanelMax);
    layout.legendWidth =
        legendShown ? std::clamp(std::round(kLegendShare * windowWidth), kLegendMin, kLegendMax)
                    : 0.0;
    layout.statusHeight = kStatusHeight;
    layout.view.x = layout.panelWidth;
    layout.view.y = 0.0;
    // Held to at least 1, so that the view's width over height never divides by zero.
    layout.view.width = std::max(1.0, windowWidth - layout.panelWidth - layout.legendWidth);
    layout.view.height = std::max(1.0, windowHeight - layout.statusHeight);
    return layout;
}

PixelArea ToFramebuffer(const ViewArea& view, double windowHeight, double scaleX, double scaleY) {
    PixelArea pixels;
    pixels.x = static_cast<int>(std::lround(view.x * scaleX));
    pixels.width = std::max(1, static_cast<int>(std::lround(view.width * scaleX)));
    pixels.height = std::max(1, static_cast<int>(std::lround(view.height * scaleY)));
    // OpenGL counts from the bottom, so this is the gap below the view: for a window 480 high and
    // a view of 452 from the top, 28 units, or 56 pixels at scale 2.
    pixels.y = static_cast<int>(std::lround((windowHeight - view.y - view.height) * scaleY));
    return pixels;
}

}  // namespace corvane_view
