#include "run/Viewer.h"

#include "cli/ViewerError.h"
#include "drawing/FrameRenderer.h"
#include "drawing/Legend.h"
#include "drawing/TextRenderer.h"
#include "host/ViewerScene.h"
#include "run/ViewerSession.h"
#include "output/PngFile.h"
#include "output/SceneReport.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace corvane_view {
namespace {

constexpr unsigned char kTextColor[3] = {24, 28, 36};

std::string Caption(const ViewerOptions& options, const MeshModel& model) {
    std::string caption = model.sourceName + "  |  ";
    caption += options.representationGiven ? RepresentationName(options.representation)
                                           : "default representation";
    caption += "  |  ";
    caption += options.gpu ? "GPU path" : "immediate-mode path";
    caption += "  |  " + options.view + " view";
    return caption;
}

}  // namespace

void RunViewer(const ViewerOptions& options, std::ostream& out, std::FILE* progressStream) {
    ViewerSession session(options, progressStream);
    ViewerScene& scene = *session.scene;
    DrawContext& context = session.context;
    const ResultChoice& result = session.result;
    if (!options.quiet && options.report) WriteSceneReport(out, session.Report(options.gpu));

    const bool legend = options.legend && session.ShowsResult();

    RenderSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.supersample = options.supersample;
    settings.gpu = options.gpu;
    settings.view = FindViewPreset(options.view);
    settings.background = options.background;
    settings.reservedRight = legend ? LegendWidth(options.width, options.height) : 0;
    RenderedFrame frame = RenderScene(scene, context, session.box, settings);

    if (options.legend) {
        TextRenderer text(options.fontPath.empty() ? kDefaultFontPath : options.fontPath);
        if (!text.Ready()) {
            std::cerr << "corvane-view: warning: " << text.Problem()
                      << "; the picture has no text\n";
        }
        if (legend) {
            LegendContent content;
            content.title = result.title;
            content.subtitle = "analysis " + std::to_string(result.analysisCode) + ", result " +
                               std::to_string(result.resultCode);
            content.min = session.rangeMin;
            content.max = session.rangeMax;
            DrawLegend(frame.image, context.colorMap, content, text, kTextColor);
        }
        DrawCaption(frame.image, Caption(options, session.model), text, kTextColor);
    }
    WritePng(frame.image, options.outputPath);
    if (!options.quiet) {
        out << "Wrote " << options.outputPath << " (" << frame.image.width << " x "
            << frame.image.height << ", " << (options.gpu ? "GPU" : "immediate-mode")
            << " path, renderer " << frame.renderer << ")\n";
    }
}

}  // namespace corvane_view
