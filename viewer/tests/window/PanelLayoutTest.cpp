// The panels leave the view the rest of the window at every size, and the view in framebuffer
// pixels follows the framebuffer scale of a HiDPI screen.
#include "window/PanelLayout.h"

#include <gtest/gtest.h>

namespace corvane_view_test {
namespace {

using corvane_view::LayoutPanels;
using corvane_view::PanelLayout;
using corvane_view::PixelArea;
using corvane_view::ToFramebuffer;

TEST(PanelLayout, ViewIsTheWindowLessItsPanelsAtEverySize) {
    const double sizes[][2] = {{640, 480}, {800, 600}, {1280, 960}, {2560, 1440}, {300, 200}};
    for (const auto& size : sizes) {
        for (bool legend : {true, false}) {
            SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]) +
                         (legend ? " with legend" : ""));
            const PanelLayout layout = LayoutPanels(size[0], size[1], legend);
            EXPECT_EQ(layout.view.x, layout.panelWidth);
            EXPECT_EQ(layout.view.y, 0.0);
            EXPECT_EQ(legend, layout.legendWidth > 0.0);
            if (size[0] >= 640) {
                EXPECT_EQ(layout.panelWidth + layout.view.width + layout.legendWidth, size[0]);
                EXPECT_EQ(layout.view.height + layout.statusHeight, size[1]);
                EXPECT_GE(layout.view.width, 0.45 * size[0]);
            }
            EXPECT_GE(layout.view.width, 1.0);
            EXPECT_GE(layout.view.height, 1.0);
        }
    }
    // A wide window keeps the strips at their full width.
    EXPECT_EQ(LayoutPanels(1280, 960, true).panelWidth, 340.0);
    EXPECT_EQ(LayoutPanels(1280, 960, true).legendWidth, 180.0);
}

// Below 640 x 480 the settings close to a button strip, so that the view keeps most of the
// window; opened, they take their narrowest width and the view the rest.
TEST(PanelLayout, SettingsCollapseBelow640By480UnlessOpened) {
    const double sizes[][2] = {{639, 480}, {640, 479}, {420, 300}, {320, 240}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
        const PanelLayout closed = LayoutPanels(size[0], size[1], true);
        EXPECT_TRUE(closed.compact);
        EXPECT_TRUE(closed.collapsed);
        EXPECT_LE(closed.panelWidth, 30.0);
        EXPECT_EQ(closed.view.x, closed.panelWidth);
        EXPECT_EQ(closed.panelWidth + closed.view.width + closed.legendWidth, size[0]);
        EXPECT_GE(closed.view.width, 0.6 * size[0]);
        const PanelLayout open = LayoutPanels(size[0], size[1], true, true);
        EXPECT_TRUE(open.compact);
        EXPECT_FALSE(open.collapsed);
        EXPECT_EQ(open.panelWidth, 250.0);
        EXPECT_EQ(open.view.x, open.panelWidth);
    }
    EXPECT_FALSE(LayoutPanels(640, 480, true).compact);
    EXPECT_FALSE(LayoutPanels(640, 480, true, false).collapsed);
}

TEST(PanelLayout, FramebufferScaleTurnsTheViewIntoPixelsFromTheBottom) {
    const PanelLayout layout = LayoutPanels(800, 600, true);
    for (double scale : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(scale);
        const PixelArea pixels = ToFramebuffer(layout.view, 600, scale, scale);
        EXPECT_EQ(pixels.x, static_cast<int>(layout.view.x * scale + 0.5));
        EXPECT_EQ(pixels.width, static_cast<int>(layout.view.width * scale + 0.5));
        EXPECT_EQ(pixels.height, static_cast<int>(layout.view.height * scale + 0.5));
        // Above the status line, which OpenGL counts from the bottom.
        EXPECT_EQ(pixels.y, static_cast<int>(layout.statusHeight * scale + 0.5));
    }
}

}  // namespace
}  // namespace corvane_view_test
