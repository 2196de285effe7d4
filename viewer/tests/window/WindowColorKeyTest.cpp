// Without a result the window's legend strip holds the key of the model colours, as offscreen
// pictures do: a swatch per visible meshset beside its name, in the strip the view leaves free.
#include "output/PngFile.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace corvane_view_test {
namespace {

using corvane_view::Image;
using corvane_view::ReadPng;

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    long pixels = 0;
};

// The colours that fill a small square (a swatch) in the columns from x0 on, above y1.
int SwatchesRightOf(const Image& image, int x0, int y1) {
    std::map<unsigned int, Box> boxes;
    for (int y = 0; y < y1; ++y) {
        for (int x = x0; x < image.width; ++x) {
            const unsigned char* p = image.At(x, y);
            Box& box = boxes[(p[0] << 16) | (p[1] << 8) | p[2]];
            box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
            ++box.pixels;
        }
    }
    int swatches = 0;
    for (const auto& [color, box] : boxes) {
        const int w = box.x1 - box.x0 + 1, h = box.y1 - box.y0 + 1;
        swatches += w >= 9 && w <= 16 && h >= 9 && h <= 16 && box.pixels >= 0.8 * w * h;
    }
    return swatches;
}

TEST(WindowColorKey, NamesTheMeshsetsInTheLegendStripWithoutAResult) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string key = OutputPath("key.png"), dark = OutputPath("key-dark.png"),
                      none = OutputPath("no-legend.png"), script = OutputPath("key.txt");
    std::ofstream(script) << "screenshot " << key << "\nset background 202030\nscreenshot " << dark
                          << "\nset no-legend\nscreenshot " << none << '\n';
    const RunResult run =
        RunViewerOnVirtualDisplay({"--script", script, "--size", "800x600", "--no-result", "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The sample's six meshsets; the strip is 128 wide at 800, above the status line.
    EXPECT_EQ(SwatchesRightOf(ReadPng(key), 672, 572), 6);
    EXPECT_EQ(SwatchesRightOf(ReadPng(dark), 672, 572), 6);
    EXPECT_EQ(SwatchesRightOf(ReadPng(none), 672, 572), 0);
}

}  // namespace
}  // namespace corvane_view_test
