#include "run/Viewer.h"

#include "cli/ViewerError.h"
#include "drawing/FrameRenderer.h"
#include "drawing/Legend.h"
#include "drawing/TextRenderer.h"
#include "host/HostMeshDatabase.h"
#include "host/ItemTypeNames.h"
#include "host/ViewerScene.h"
#include "input/FillingTime.h"
#include "input/GmshLoader.h"
#include "input/ResultChoice.h"
#include "output/PngFile.h"
#include "output/ProgressBar.h"
#include "output/SceneReport.h"

#include <filesystem>
#include <iostream>
#include <memory>

#ifndef CORVANE_VIEW_SAMPLE_SOURCE_PATH
#define CORVANE_VIEW_SAMPLE_SOURCE_PATH ""
#endif
#ifndef CORVANE_VIEW_SAMPLE_INSTALL_PATH
#define CORVANE_VIEW_SAMPLE_INSTALL_PATH ""
#endif

namespace corvane_view {
namespace {

using CorvaneDrawIt::CCorvaneDrawIt;

constexpr unsigned char kTextColor[3] = {24, 28, 36};

// What the result options ask for, resolved against the loaded files. View values are read
// here, while the model still holds its node tags.
ResultChoice ChooseResult(const ViewerOptions& options, bool sample, GmshSession& session,
                          const MeshModel& model) {
    ResultChoice choice;
    choice.analysisCode = options.analysisCode;
    choice.resultCode = options.resultCode;
    // Automatic: the computed field for the sample, else the first node-based view, if any.
    ResultSource source = options.resultSource;
    int index = options.resultView;
    if (source == ResultSource::Automatic) {
        source = sample ? ResultSource::Computed : ResultSource::None;
        for (const MeshView& view : model.views) {
            if (!sample && view.NodeBased()) {
                source = ResultSource::View;
                index = view.index;
                break;
            }
        }
    }
    if (options.analysisCode == 0) source = ResultSource::None;  // analysis 0: no analysis
    if (source == ResultSource::View) {
        if (index >= static_cast<int>(model.views.size())) {
            throw ViewerError(kExitUsage,
                              "--result-view " + std::to_string(index) + ": the files hold " +
                                  std::to_string(model.views.size()) + " post-processing view(s)");
        }
        const MeshView& view = model.views[index];
        choice.values = ReadNodeView(session, model, view, options.resultStep);
        choice.title = view.name.empty() ? "View " + std::to_string(index) : view.name;
        choice.source =
            "view " + std::to_string(index) + ", step " + std::to_string(options.resultStep);
        choice.active = true;
    }
    if (source == ResultSource::Computed) {
        choice.title = "Filling time [s]";
        choice.active = true;  // the values follow once the database exists
    }
    return choice;
}

void ApplyVisibility(const ViewerOptions& options, bool sample, ViewerScene& scene) {
    if (options.showAll || sample) {
        for (const ItemTypeName* type = ItemTypeNamesBegin(); type != ItemTypeNamesEnd(); ++type) {
            scene.SetTypeVisibility(type->code, true);
        }
    }
    for (int code : options.shownCodes) scene.SetTypeVisibility(code, true);
    for (int code : options.hiddenCodes) scene.SetTypeVisibility(code, false);
}

BoundingBox SceneBox(ViewerScene& scene, bool& found) {
    scene.UpdateBBox();
    BoundingBox box;
    found = scene.GetBBox(box.min[0], box.max[0], box.min[1], box.max[1], box.min[2], box.max[2]);
    return box;
}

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

std::string SampleModelPath() {
    for (const char* path : {CORVANE_VIEW_SAMPLE_SOURCE_PATH, CORVANE_VIEW_SAMPLE_INSTALL_PATH}) {
        std::error_code ec;
        if (path[0] != '\0' && std::filesystem::is_regular_file(path, ec)) return path;
    }
    throw ViewerError(kExitInput,
                      "the sample model sample-mould.geo is not installed; give a "
                      "model file");
}

void RunViewer(const ViewerOptions& options, std::ostream& out, std::FILE* progressStream) {
    const bool sample = options.modelPath.empty();
    LoadRequest request;
    request.path = sample ? SampleModelPath() : options.modelPath;
    request.merges = options.merges;

    ProgressBar bar(progressStream);
    SilentProgress silent;
    ProgressSink& progress = progressStream != nullptr ? static_cast<ProgressSink&>(bar) : silent;

    GmshSession session;
    MeshModel model = LoadModel(session, request, progress);
    ResultChoice result = ChooseResult(options, sample, session, model);

    HostMeshDatabase database(model, options.solverKind, options.resultThreshold);
    if (result.active && result.values.empty()) {
        const FillingTime filling = ComputeFillingTime(database);
        result.values = filling.values;
        result.source = "computed from " + filling.seeds;
    }

    DrawContext context;
    context.database = &database;
    context.colorMap = ColorMap(options.bands);
    context.featureAngle = options.featureAngle;
    context.outlineAlpha = options.transparency
                               ? static_cast<unsigned char>(options.transparencyLevel)
                               : static_cast<unsigned char>(CCorvaneDrawIt::TransparencyMedium);

    ViewerScene scene(database, context);
    ApplyVisibility(options, sample, scene);
    scene.SetModelOutline(options.outline);
    if (options.transparency) {
        scene.SetTransparency(true, options.transparencyLevel, options.transparentCodes);
    }

    progress.Begin("Initialising scene");
    ProgressBar::SetLibraryTarget(progressStream != nullptr ? &bar : nullptr);
    Nexil::SCorvaneNexilProgress record{&ProgressBar::OnLibraryProgress};
    scene.Initialize(&record);
    ProgressBar::SetLibraryTarget(nullptr);
    progress.End();

    if (result.active) {
        scene.SetCurrentAnalysisResult(1, result.analysisCode, result.resultCode, 0, &result.values,
                                       false);
    }
    if (options.representationGiven) scene.SetAllMeshsetRepresentation(options.representation);

    ReportInput report;
    report.model = &model;
    report.database = &database;
    report.scene = &scene;
    report.result = &result;
    report.gpu = options.gpu;
    report.box = SceneBox(scene, report.boxFound);
    report.rangeFound = scene.GetResultRange(report.rangeMin, report.rangeMax);
    context.rangeValid = report.rangeFound;
    context.rangeMin = report.rangeMin;
    context.rangeMax = report.rangeMax;
    if (!options.quiet && options.report) WriteSceneReport(out, report);

    bool legend = false;
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        legend = legend || (entry.meshset->GetVisibility() && ShowsResult(*entry.meshset, context));
    }
    legend = legend && options.legend;

    RenderSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.supersample = options.supersample;
    settings.gpu = options.gpu;
    settings.view = FindViewPreset(options.view);
    settings.background = options.background;
    settings.reservedRight = legend ? LegendWidth(options.width, options.height) : 0;
    RenderedFrame frame = RenderScene(scene, context, report.box, settings);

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
            content.min = report.rangeMin;
            content.max = report.rangeMax;
            DrawLegend(frame.image, context.colorMap, content, text, kTextColor);
        }
        DrawCaption(frame.image, Caption(options, model), text, kTextColor);
    }
    WritePng(frame.image, options.outputPath);
    if (!options.quiet) {
        out << "Wrote " << options.outputPath << " (" << frame.image.width << " x "
            << frame.image.height << ", " << (options.gpu ? "GPU" : "immediate-mode")
            << " path, renderer " << frame.renderer << ")\n";
    }
}

}  // namespace corvane_view
