#include "run/Viewer.h"

#include "cli/ViewerError.h"
#include "drawing/FontChoice.h"
#include "drawing/FrameRenderer.h"
#include "drawing/Legend.h"
#include "drawing/TextRenderer.h"
#include "host/HostMeshDatabase.h"
#include "host/ItemTypeNames.h"
#include "host/ViewerScene.h"
#include "input/FillingTime.h"
#include "input/GmshLoader.h"
#include "input/ResultChoice.h"
#include "input/ViewValues.h"
#include "output/PngFile.h"
#include "output/ProgressBar.h"
#include "output/SceneReport.h"
#include "output/StepTimes.h"

#include <algorithm>
#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <iostream>
#include <memory>
#include <thread>

#ifndef CORVANE_VIEW_SAMPLE_SOURCE_PATH
#define CORVANE_VIEW_SAMPLE_SOURCE_PATH ""
#endif
#ifndef CORVANE_VIEW_SAMPLE_INSTALL_PATH
#define CORVANE_VIEW_SAMPLE_INSTALL_PATH ""
#endif

namespace corvane_view {
namespace {

using CorvaneDrawIt::CCorvaneDrawIt;

// What the result options ask for, resolved against the loaded files. View values are read
// here, while the model still holds its node tags.
ResultChoice ChooseResult(const ViewerOptions& options, bool sample, GmshSession& session,
                          const MeshModel& model, std::vector<std::string>& warnings) {
    ResultChoice choice;
    choice.analysisCode = options.analysisCode;
    choice.resultCode = options.resultCode;
    // Automatic: the computed field for the sample, else the first view on the mesh, if any.
    ResultSource source = options.resultSource;
    int index = options.resultView;
    if (source == ResultSource::Automatic) {
        source = sample ? ResultSource::Computed : ResultSource::None;
        for (const MeshView& view : model.views) {
            if (!sample && view.ModelBased()) {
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
        ViewValues read = ReadViewValues(session, model, view, options.resultStep);
        choice.values = std::move(read.values);
        choice.title = view.name.empty() ? "View " + std::to_string(index) : view.name;
        choice.source = "view " + std::to_string(index) + ", step " +
                        std::to_string(options.resultStep) + ", " + read.how + ", " +
                        std::to_string(read.valuedNodes) + " of " +
                        std::to_string(model.NodeCount()) + " nodes with a value";
        if (view.stepCount > 1 || read.time != 0.0) {
            choice.step = "step " + std::to_string(options.resultStep + 1) + " of " +
                          std::to_string(view.stepCount) + ", time " + FormatValue(read.time);
        }
        if (read.nonFinite != 0) {
            warnings.push_back(std::to_string(read.nonFinite) + " value(s) of view " +
                               std::to_string(index) +
                               " are not finite numbers; those nodes are drawn as no value");
        }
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

// Meshsets of points alone are drawn through the node pipelines, whatever representation the
// scene chose for the others: a point has no face to shade.
void DrawPointMeshsetsAsNodes(ViewerScene& scene) {
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        const HostMeshDatabase::Meshset& record = *entry.record;
        if (!record.points.empty() && record.ElementCount() == 0 && record.lines.empty()) {
            entry.meshset->SetRepresentation(CorvaneDrawIt::RepresentationNode, false);
        }
    }
}

void Warn(const std::string& warning) { std::cerr << "corvane-view: warning: " << warning << "\n"; }

// Hands the heap that gmsh's model held back to the system, so that it does not count twice in
// the peak memory of a large model.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The solver kind given, or the one the model's elements call for: a model with volume elements
// was computed by a solid solver, a surface model by the shell solver.
int SolverKindFor(int given, const MeshModel& model) {
    if (given != kSolverFromModel) return given;
    for (const MeshGroup& group : model.groups) {
        for (int shape = kShapeTet; shape < kShapeCount; ++shape) {
            if (group.ElementCount(shape) != 0) return CorvaneDrawIt::DrawItSolverSolid;
        }
    }
    return CorvaneDrawIt::DrawItSolverShell;
}

// The library's ranges cover the nodes of its element shapes only: the values at the line
// segments the viewer draws itself, on the visible meshsets the result is valid for, widen the
// range the colours span.
void WidenRangeByLines(const ViewerScene& scene, const std::vector<double>& values, bool& found,
                       double& lo, double& hi) {
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        const CorvaneDrawIt::CCorvaneMeshsetBasic& meshset = *entry.meshset;
        if (entry.record->lines.empty() || !meshset.GetVisibility() ||
            meshset.GetResultValuePtr() == nullptr ||
            !meshset.IsFunctionSupportable(CorvaneDrawIt::FunctionResultValid)) {
            continue;
        }
        for (unsigned int node : entry.record->lines) {
            if (node == 0 || node > values.size() || !IsShowableValue(values[node - 1])) continue;
            const double value = values[node - 1];
            lo = found ? std::min(lo, value) : value;
            hi = found ? std::max(hi, value) : value;
            found = true;
        }
    }
}

// A task on a thread of its own, waited for at the latest when the object goes.
class BackgroundTask {
public:
    template <class Task>
    explicit BackgroundTask(Task task) : m_thread(std::move(task)) {}
    ~BackgroundTask() { Wait(); }
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;
    void Wait() {
        if (m_thread.joinable()) m_thread.join();
    }

private:
    std::thread m_thread;
};

BoundingBox SceneBox(ViewerScene& scene, bool& found) {
    scene.UpdateBBox();
    BoundingBox box;
    found = scene.GetBBox(box.min[0], box.max[0], box.min[1], box.max[1], box.min[2], box.max[2]);
    return box;
}

// The caption: what is shown first, how it is drawn after, so that a narrow picture keeps the
// model and the result.
std::vector<std::string> Caption(const ViewerOptions& options, const MeshModel& model,
                                 const ResultChoice& result, bool shown) {
    std::vector<std::string> parts = {model.sourceName};
    if (shown) parts.push_back(result.title + (result.step.empty() ? "" : ", " + result.step));
    parts.push_back(options.representationGiven ? RepresentationName(options.representation)
                                                : "default representation");
    parts.push_back(options.view + " view");
    parts.push_back(options.gpu ? "GPU path" : "immediate-mode path");
    return parts;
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
    // The command line's mappings win over the file's.
    if (!options.groupFile.empty()) ReadGroupMappingFile(request.naming, options.groupFile);
    for (const std::string& mapping : options.groupMappings) {
        AddGroupMapping(request.naming, mapping, "--group");
    }
    request.naming.strict = options.strictGroups;

    ProgressBar bar(progressStream);
    SilentProgress silent;
    StepTimes progress(progressStream != nullptr ? static_cast<ProgressSink&>(bar) : silent);
    for (const std::string& warning : options.warnings) Warn(warning);

    auto session = std::make_unique<GmshSession>();
    MeshModel model = LoadModel(*session, request, progress);
    ResultChoice result = ChooseResult(options, sample, *session, model, model.warnings);
    // gmsh's own copy of the model is not needed any more: it is released on a thread of its
    // own while the database and the scene are built, and its memory handed back.
    BackgroundTask release([released = std::move(session)]() mutable {
        released.reset();
        ReturnFreedMemory();
    });
    for (const std::string& warning : model.warnings) Warn(warning);

    progress.Begin("Building database");
    HostMeshDatabase database(model, SolverKindFor(options.solverKind, model),
                              options.resultThreshold);
    if (result.active && result.values.empty()) {
        progress.Begin("Computing filling");
        const FillingTime filling = ComputeFillingTime(database);
        result.values = filling.values;
        result.source = "computed from " + filling.seeds;
    }
    progress.End();

    DrawContext context;
    context.database = &database;
    context.colorMap = ColorMap(options.bands);
    context.featureAngle = options.featureAngle;
    context.lighting = options.lighting;
    context.keepModelColors = options.keepModelColors;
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

    release.Wait();
    progress.Begin("Selecting result");
    if (result.active) {
        scene.SetCurrentAnalysisResult(1, result.analysisCode, result.resultCode, 0, &result.values,
                                       false);
    }
    if (options.representationGiven) scene.SetAllMeshsetRepresentation(options.representation);
    DrawPointMeshsetsAsNodes(scene);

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
    if (result.active) {
        WidenRangeByLines(scene, result.values, context.rangeValid, context.rangeMin,
                          context.rangeMax);
    }
    if (options.rangeGiven && context.rangeValid) {
        context.rangeMin = options.rangeMin;
        context.rangeMax = options.rangeMax;
    }
    report.colorRangeDiffers =
        context.rangeValid && (!report.rangeFound || context.rangeMin != report.rangeMin ||
                               context.rangeMax != report.rangeMax);
    report.colorMin = context.rangeMin;
    report.colorMax = context.rangeMax;
    progress.End();
    if (!options.quiet && options.report) WriteSceneReport(out, report);

    bool legend = false;
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        legend = legend || (entry.meshset->GetVisibility() && ShowsResult(*entry.meshset, context));
    }
    if (result.active && !legend) {
        Warn("no visible meshset shows analysis " + std::to_string(result.analysisCode) +
             ", result " + std::to_string(result.resultCode) + " under the " +
             SolverName(database.Settings().solverKind) +
             " solver: the picture has no result colours (see --analysis, --result-code, "
             "--solver, --show)");
    }
    context.resultShown = legend;
    legend = legend && options.legend;

    TextRenderer text(ChooseFontFile(options.fontPath));
    if (options.legend && !text.Ready()) {
        Warn(text.Problem() +
             (options.fontPath.empty() ? " (install fonts-dejavu-core, or give --font)" : "") +
             "; the picture has no text");
    }
    LegendContent content;
    content.title = result.title;
    content.subtitle = result.step;
    content.min = context.rangeMin;
    content.max = context.rangeMax;
    const LegendLayout layout =
        legend ? LayoutLegend(options.width, options.height, content, text) : LegendLayout();

    RenderSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.supersample = options.supersample;
    settings.gpu = options.gpu;
    settings.view = FindViewPreset(options.view);
    settings.adjustment = options.camera;
    settings.focusItemType = options.focusCode;
    if (options.focusCode >= 0 && scene.VisibleSurfacePoints(database, options.focusCode).empty()) {
        Warn(std::string("--focus ") + ItemTypeNameOfCode(options.focusCode) +
             ": no visible meshset of that item type has anything drawn; the whole model is "
             "framed");
        settings.focusItemType = -1;
    }
    settings.background = options.background;
    settings.reservedRight = layout.width;
    progress.Begin("Rendering");
    RenderedFrame frame = RenderScene(scene, context, report.box, settings);

    if (options.legend) {
        const Rgb textColor = TextColorFor(options.background);
        if (legend) DrawLegend(frame.image, context.colorMap, content, layout, text, textColor);
        DrawCaption(frame.image, Caption(options, model, result, context.resultShown), layout.width,
                    text, textColor);
    }
    progress.Begin("Writing picture");
    WritePng(frame.image, options.outputPath);
    progress.End();
    if (options.timings) progress.Write(out);
    if (!options.quiet) {
        out << "Wrote " << options.outputPath << " (" << frame.image.width << " x "
            << frame.image.height << ", " << (options.gpu ? "GPU" : "immediate-mode")
            << " path, renderer " << frame.renderer << ")\n";
    }
}

}  // namespace corvane_view
