// Renders the sample mould offscreen through both drawing paths and checks the pictures.
#include "drawing/ColorMap.h"
#include "output/PngFile.h"
#include "support/PictureChecks.h"
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using corvane_view::Image;
using corvane_view::ReadPng;

// Renders the pre-meshed sample with its computed filling time and every item type shown.
Image RenderSample(const std::string& name, std::vector<std::string> extra) {
    return RenderPicture({ModelPath("sample-mould.msh"), "--computed-result", "--show-all",
                          "--size", "400x300", "--no-legend"},
                         extra, name);
}

TEST(SamplePicture, FirstCommandWithoutArgumentsWritesTheSamplePicture) {
    const std::string directory = OutputPath("first-command");
    // Emptying the folder first makes sure that the picture read below was written by this run and
    // not left by an earlier one.
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    // The folder is the viewer's working directory, which is where the picture lands when no -o is
    // given.
    const RunResult run = RunViewer({}, directory);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Filling time"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Initialising scene"), std::string::npos) << run.output;
    const Image image = ReadPng(directory + "/corvane-view.png");
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 960);
    const Coverage coverage = MeasureCoverage(image);
    // An eighth of 1280x960 is 153 600 pixels.
    EXPECT_GT(coverage.pixels, image.width * image.height / 8);
    EXPECT_GT(coverage.colors, 50u);
}

// An installed tree copied elsewhere: the executable finds the sample of its own tree, here a
// small one that the report tells from the real sample, not the one it was built beside.
TEST(SamplePicture, CopiedExecutableFindsTheSampleOfItsOwnTree) {
    namespace fs = std::filesystem;
    const fs::path bin = OutputPath("tree/bin");
    const fs::path sample = (bin / CORVANE_VIEW_SAMPLE_FROM_EXECUTABLE).lexically_normal();
    fs::create_directories(bin);
    fs::create_directories(sample.parent_path());
    fs::copy_file(CORVANE_VIEW_EXECUTABLE, bin / "corvane-view",
                  fs::copy_options::overwrite_existing);
    std::ofstream(sample) << "SetFactory(\"OpenCASCADE\");\nBox(1) = {0, 0, 0, 10, 10, 10};\n"
                             "Mesh.MeshSizeMax = 5;\n"
                             "Physical Volume(\"Plastic:copied sample\") = {1};\n"
                             "Physical Point(\"MeltEntrance\") = {1};\n";
    const RunResult run =
        RunCommand("", {"--size", "64x48"}, OutputPath(""), (bin / "corvane-view").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("'Plastic:copied sample'"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ColdRunner"), std::string::npos) << run.output;
}

// No display at all: the picture comes through EGL (a GPU's device, else Mesa's surfaceless
// platform) on both paths, and the last line names the renderer and the platform.
TEST(SamplePicture, RendersWithoutADisplayThroughEglOnBothPaths) {
    for (const char* path : {"gpu", "im"}) {
        SCOPED_TRACE(path);
        const std::string name = std::string("egl-") + path + ".png";
        const RunResult run =
            RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY ",
                       {ModelPath("sample-mould.msh"), "--computed-result", "--size", "200x150",
                        "--no-report", "--path", path, "-o", OutputPath(name)},
                       "");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(" through the EGL "), std::string::npos) << run.output;
        EXPECT_GT(MeasureCoverage(ReadPng(OutputPath(name))).pixels, 200 * 150 / 10);
    }
}

TEST(SamplePicture, ModelFillsTheFrameOnBothPaths) {
    for (const char* path : {"gpu", "im"}) {
        SCOPED_TRACE(path);
        // The path is part of the file name, so the second picture does not overwrite the first.
        const Image image = RenderSample(std::string("fill-") + path + ".png", {"--path", path});
        const Coverage coverage = MeasureCoverage(image);
        // The fitted camera leaves a small margin on the tighter side.
        EXPECT_GT(std::max(coverage.WidthFraction(image), coverage.HeightFraction(image)), 0.85);
        // The looser side has its own limit, because a model squashed to a thin strip could still
        // fill the frame in one direction.
        EXPECT_GT(std::min(coverage.WidthFraction(image), coverage.HeightFraction(image)), 0.5);
        EXPECT_GT(coverage.pixels, image.width * image.height / 5) << "mostly blank";
        EXPECT_GT(coverage.colors, 20u);
    }
}

TEST(SamplePicture, ImmediateAndGpuPathsAgree) {
    // The transparent variants differ by design (the GPU pipeline leaves out feature edges).
    for (const char* representation : {"shading", "result", "shading-wireframe", "result-node",
                                       "feature-edge", "model-outline"}) {
        SCOPED_TRACE(representation);
        const std::string base = std::string("paths-") + representation;
        const Image im =
            RenderSample(base + "-im.png", {"--representation", representation, "--path", "im"});
        const Image gpu =
            RenderSample(base + "-gpu.png", {"--representation", representation, "--path", "gpu"});
        // The paths need not match to the last pixel, since they may rasterise edges slightly
        // differently; under half a percent may differ.
        EXPECT_LT(DifferingFraction(im, gpu, 24), 0.005);
    }
}

TEST(SamplePicture, TransparentAndResultVariantsDifferFromOpaqueShading) {
    for (const char* path : {"gpu", "im"}) {
        SCOPED_TRACE(path);
        // A string literal and a const char* cannot be joined with +, so the file names below need
        // a std::string.
        const std::string p = path;
        const Image shading = RenderSample("variant-shading-" + p + ".png",
                                           {"--representation", "shading", "--path", path});
        const Image transparent =
            RenderSample("variant-transparent-" + p + ".png",
                         {"--representation", "shading", "--transparency", "high", "--path", path});
        const Image result = RenderSample("variant-result-" + p + ".png",
                                          {"--representation", "result", "--path", path});
        // All three pairs are compared: transparent and result could each differ from shading and
        // still be the same picture.
        EXPECT_GT(DifferingFraction(shading, transparent, 24), 0.05);
        EXPECT_GT(DifferingFraction(shading, result, 24), 0.05);
        EXPECT_GT(DifferingFraction(transparent, result, 24), 0.05);
    }
}

TEST(SamplePicture, LegendShowsTheColourMapBesideTheModel) {
    const std::string name = "legend.png";
    // RenderSample always passes --no-legend, so this test runs the viewer itself.
    const RunResult run = RunViewer({ModelPath("sample-mould.msh"), "--computed-result", "--size",
                                     "400x300", "-q", "-o", OutputPath(name)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image image = ReadPng(OutputPath(name));
    // The strip at the right holds the minimum's blue and the maximum's red band.
    bool blue = false, red = false;
    // Only the right quarter is searched, columns 300 to 399 of 400. The colours must match
    // exactly, so a shade one step off does not count as a band.
    for (int y = 0; y < image.height; ++y) {
        for (int x = image.width * 3 / 4; x < image.width; ++x) {
            const unsigned char* p = image.At(x, y);
            blue = blue || (p[0] == 0 && p[1] == 0 && p[2] == 255);
            red = red || (p[0] == 255 && p[1] == 0 && p[2] == 0);
        }
    }
    EXPECT_TRUE(blue);
    EXPECT_TRUE(red);
}

TEST(SamplePicture, CameraOptionsTurnZoomAndFocusTheView) {
    const Image plain = RenderSample("camera-plain.png", {});
    // The first entry spells out its type because the compiler cannot deduce the list's element
    // type from nested braces alone.
    for (const std::vector<std::string>& camera : {std::vector<std::string>{"--azimuth", "90"},
                                                   {"--elevation", "30"},
                                                   {"--perspective"},
                                                   {"--zoom", "0.5"},
                                                   {"--focus", "ColdRunner"}}) {
        SCOPED_TRACE(camera[0]);
        // The option brings its own dashes, so "--zoom" is written to camera--zoom.png.
        const Image turned = RenderSample("camera" + camera[0] + ".png", camera);
        EXPECT_GT(DifferingFraction(plain, turned, 24), 0.05);
    }
    // Half the zoom: the model spans about half of the frame it filled.
    const Image far = RenderSample("camera--zoom.png", {"--zoom", "0.5"});
    // The model can span at most the whole width at normal zoom, hence about 0.5 here; 0.6 leaves
    // room for rounding and edges.
    EXPECT_LT(MeasureCoverage(far).WidthFraction(far), 0.6);
}

// The items without the result (the coolant channels and the melt entrance) are the pixels that
// change when they are hidden; none of them may look like a colour of the map, neither their
// faces nor, clipped, their cut faces.
TEST(SamplePicture, ItemsWithoutTheResultHaveNoColourOfTheMap) {
    for (const std::string clip : {"", "y:0"}) {
        SCOPED_TRACE("clip " + clip);
        // Framed on the part, so that hiding the items leaves the camera as it is.
        std::vector<std::string> options = {"--supersample", "1", "--focus", "Plastic"};
        if (!clip.empty()) options.insert(options.end(), {"--clip", clip});
        std::vector<std::string> hidden = options;
        hidden.insert(hidden.end(), {"--hide", "CoolantChannel,MeltEntrance"});
        const std::string name = clip.empty() ? "whole" : "clipped";
        const Image all = RenderSample("neutral-" + name + ".png", options);
        const Image without = RenderSample("without-items-" + name + ".png", hidden);
        const corvane_view::ColorMap map(12);
        long itemPixels = 0;
        for (int y = 0; y < all.height; ++y) {
            for (int x = 0; x < all.width; ++x) {
                const unsigned char* p = all.At(x, y);
                if (std::equal(p, p + 3, without.At(x, y))) continue;
                ++itemPixels;
                const double sum = double(p[0]) + p[1] + p[2];
                if (sum == 0.0) continue;  // black has no hue
                // The neutral colours are greys that keep a trace of the model colour.
                double fromGrey = 0.0;
                for (int k = 0; k < 3; ++k) fromGrey += std::pow(p[k] / sum - 1.0 / 3.0, 2);
                ASSERT_LT(std::sqrt(fromGrey), 0.12) << "pixel " << x << "," << y << " is no grey";
                for (int b = 0; b < map.Bands(); ++b) {
                    // Light scales a colour but keeps its chromaticity (r, g, b over their sum).
                    const corvane_view::Rgb& band = map.Band(b);
                    const double bandSum = double(band[0]) + band[1] + band[2];
                    double distance = 0.0;
                    for (int k = 0; k < 3; ++k) {
                        distance += std::pow(p[k] / sum - band[k] / bandSum, 2);
                    }
                    ASSERT_GT(std::sqrt(distance), 0.2)
                        << "pixel " << x << "," << y << " looks like band " << b;
                }
            }
        }
        EXPECT_GT(itemPixels, all.width * all.height / 50) << "the items were not found";
    }
}

TEST(SamplePicture, UnlitResultFacesHaveExactlyTheLegendsColours) {
    // Exact equality needs all of these options: light or averaged samples would change the colour
    // bytes, and the items without the result would count as drawn but match no band.
    const Image image =
        RenderSample("flat.png", {"--lighting", "flat", "--supersample", "1", "--representation",
                                  "result", "--hide", "CoolantChannel,MeltEntrance"});
    // The number of bands must be the one the viewer draws with, as no option sets it here; other
    // bands would have other colours and few pixels would match.
    const corvane_view::ColorMap map(12);
    long exact = 0, drawn = 0;
    // The top left corner stands for the background, which holds as long as the fitted model does
    // not reach it. The pointer refers to the image's own pixels.
    const unsigned char* background = image.At(0, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = image.At(x, y);
            if (std::equal(p, p + 3, background)) continue;
            ++drawn;
            for (int b = 0; b < map.Bands(); ++b) {
                if (std::equal(p, p + 3, map.Band(b).data())) {
                    // Leaving the loop at the first match counts a pixel once, so exact can never
                    // exceed drawn. With 30 000 pixels drawn, more than 24 000 must match; with
                    // none drawn, the check fails too.
                    ++exact;
                    break;
                }
            }
        }
    }
    // All but the feature edges and the pixels on band borders.
    EXPECT_GT(exact, drawn * 8 / 10);
}

// Pixels of exactly the colour.
long CountColor(const Image& image, const corvane_view::Rgb& color) {
    long count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            count += std::equal(color.begin(), color.end(), image.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST(SamplePicture, ValuesOutsideAFixedRangeTakeTheUnderAndOverRangeColours) {
    const std::vector<std::string> flat = {"--lighting", "flat",   "--supersample",
                                           "1",          "--hide", "CoolantChannel,MeltEntrance"};
    std::vector<std::string> fixed = flat;
    fixed.insert(fixed.end(), {"--range", "0.3:0.6", "--color-map", "viridis"});
    const Image inside = RenderSample("in-range.png", flat);
    const Image outside = RenderSample("out-of-range.png", fixed);
    corvane_view::ColorScale scale;
    scale.map = corvane_view::ColorMapKind::Viridis;
    const corvane_view::ColorMap map(scale), rainbow(12);
    const long area = long(inside.width) * inside.height;
    // The sprue fills first (under 0.3 s), the far end of the part last (over 0.6 s).
    EXPECT_GT(CountColor(outside, map.Under()), area / 200);
    EXPECT_GT(CountColor(outside, map.Over()), area / 200);
    EXPECT_EQ(CountColor(inside, rainbow.Under()), 0) << "the shown values' own range";
    EXPECT_EQ(CountColor(inside, rainbow.Over()), 0);
}

TEST(SamplePicture, LogarithmicScaleOverARangeFromZeroIsRefused) {
    const RunResult refused = RunViewer({ModelPath("sample-mould.msh"), "--computed-result",
                                         "--scale", "log", "-q", "-o", OutputPath("log.png")});
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_NE(refused.output.find("--scale log: a logarithmic scale needs a range above 0"),
              std::string::npos)
        << refused.output;
    const RunResult fixed =
        RunViewer({ModelPath("sample-mould.msh"), "--computed-result", "--scale", "log", "--range",
                   "0.01:1", "-q", "-o", OutputPath("log-fixed.png")});
    EXPECT_EQ(fixed.exitCode, 0) << fixed.output;
}

TEST(SamplePicture, ExtremesAreNamedInTheReportAndMarkedOnThePicture) {
    // The view "Height" is each node's z: the block's minimum 0 lies on its bottom, the
    // maximum 10 on its top.
    const std::string marked = OutputPath("extremes.png"), plain = OutputPath("plain.png");
    const RunResult run = RunViewer(
        {ModelPath("block-views.msh"), "--locate-extremes", "--size", "400x300", "-o", marked});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::regex line(
        R"(Shown (minimum|maximum) (\S+) at node \d+ \((\S+), (\S+), (\S+)\), Plastic 0)");
    int found = 0;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), line);
         it != std::sregex_iterator(); ++it, ++found) {
        const double expected = (*it)[1] == "minimum" ? 0.0 : 10.0;
        EXPECT_DOUBLE_EQ(std::stod((*it)[2]), expected);
        EXPECT_DOUBLE_EQ(std::stod((*it)[5]), expected) << "the value is the node's z";
    }
    EXPECT_EQ(found, 2) << run.output;
    ASSERT_EQ(
        RunViewer({ModelPath("block-views.msh"), "--size", "400x300", "-q", "-o", plain}).exitCode,
        0);
    // The marks' white rings and label boxes: a colour the plain picture does not have.
    const corvane_view::Rgb white{255, 255, 255};
    EXPECT_EQ(CountColor(ReadPng(plain), white), 0);
    EXPECT_GT(CountColor(ReadPng(marked), white), 100);
}

}  // namespace
}  // namespace corvane_view_test
