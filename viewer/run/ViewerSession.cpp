#include "run/ViewerSession.h"

#include "cli/ViewerError.h"
#include "drawing/MeshsetPainter.h"
#include "host/ItemTypeNames.h"
#include "input/FillingTime.h"
#include "input/GmshLoader.h"
#include "output/ProgressBar.h"

#include <filesystem>

#ifndef CORVANE_VIEW_SAMPLE_SOURCE_PATH
#define CORVANE_VIEW_SAMPLE_SOURCE_PATH ""
#endif
#ifndef CORVANE_VIEW_SAMPLE_INSTALL_PATH
#define CORVANE_VIEW_SAMPLE_INSTALL_PATH ""
#endif

namespace corvane_view {

using CorvaneDrawIt::CCorvaneDrawIt;

std::string SampleModelPath() {
    for (const char* path : {CORVANE_VIEW_SAMPLE_SOURCE_PATH, CORVANE_VIEW_SAMPLE_INSTALL_PATH}) {
        std::error_code ec;
        if (path[0] != '\0' && std::filesystem::is_regular_file(path, ec)) return path;
    }
    throw ViewerError(kExitInput,
                      "the sample model sample-mould.geo is not installed; give a "
                      "model file");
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

// What the result options ask for, resolved against the loaded files. View values are read
// here, while the model still holds its node tags.
ResultChoice ViewerSession::ChooseResult(const ViewerOptions& options) {
    GmshSession& session = gmsh;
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
        choice.viewIndex = index;
        choice.title = view.name.empty() ? "View " + std::to_string(index) : view.name;
        choice.source =
            "view " + std::to_string(index) + ", step " + std::to_string(options.resultStep);
        choice.active = true;
    }
    if (source == ResultSource::Computed) {
        choice.title = "Filling time [s]";
        choice.active = true;
        if (database) {
            // Computed once: choosing it again (the window's panels) reuses the field.
            if (!computed) computed = std::make_unique<FillingTime>(ComputeFillingTime(*database));
            choice.values = computed->values;
            choice.source = "computed from " + computed->seeds;
        }  // else the values follow once the database exists
    }
    return choice;
}

ViewerSession::ViewerSession(const ViewerOptions& options, std::FILE* progressStream) {
    sample = options.modelPath.empty();
    LoadRequest request;
    request.path = sample ? SampleModelPath() : options.modelPath;
    request.merges = options.merges;

    ProgressBar bar(progressStream);
    SilentProgress silent;
    ProgressSink& progress = progressStream != nullptr ? static_cast<ProgressSink&>(bar) : silent;

    model = LoadModel(gmsh, request, progress);
    result = ChooseResult(options);

    // The database takes the coordinates over; the model keeps a copy, since reading another
    // view later (the window's result and step) checks the view against the model's nodes.
    std::vector<double> coordinates = model.coordinates;
    database =
        std::make_unique<HostMeshDatabase>(model, options.solverKind, options.resultThreshold);
    model.coordinates = std::move(coordinates);
    if (result.active && result.values.empty()) result = ChooseResult(options);

    context.database = database.get();
    context.colorMap = ColorMap(options.bands);
    context.featureAngle = options.featureAngle;
    context.outlineAlpha = options.transparency
                               ? static_cast<unsigned char>(options.transparencyLevel)
                               : static_cast<unsigned char>(CCorvaneDrawIt::TransparencyMedium);

    scene = std::make_unique<ViewerScene>(*database, context);
    ApplyVisibility(options, sample, *scene);
    scene->SetModelOutline(options.outline);
    if (options.transparency) {
        scene->SetTransparency(true, options.transparencyLevel, options.transparentCodes);
    }

    progress.Begin("Initialising scene");
    ProgressBar::SetLibraryTarget(progressStream != nullptr ? &bar : nullptr);
    Nexil::SCorvaneNexilProgress record{&ProgressBar::OnLibraryProgress};
    scene->Initialize(&record);
    ProgressBar::SetLibraryTarget(nullptr);
    progress.End();

    if (result.active) {
        scene->SetCurrentAnalysisResult(1, result.analysisCode, result.resultCode, 0,
                                        &result.values, false);
    }
    if (options.representationGiven) scene->SetAllMeshsetRepresentation(options.representation);
    Refresh();
}

void ViewerSession::SelectResult(const ViewerOptions& options) {
    if (result.active) {
        scene->SetCurrentAnalysisResult(1, result.analysisCode, result.resultCode, 0,
                                        &result.values, false);
    } else {
        scene->SetCurrentAnalysisResult(1, 0, 0, 0, nullptr, false);
    }
    if (options.representationGiven) scene->SetAllMeshsetRepresentation(options.representation);
}

void ViewerSession::Refresh() {
    scene->UpdateBBox();
    boxFound =
        scene->GetBBox(box.min[0], box.max[0], box.min[1], box.max[1], box.min[2], box.max[2]);
    rangeFound = scene->GetResultRange(rangeMin, rangeMax);
    context.rangeValid = rangeFound;
    context.rangeMin = rangeMin;
    context.rangeMax = rangeMax;
}

bool ViewerSession::ShowsResult() const {
    for (const ViewerScene::Entry& entry : scene->Entries()) {
        if (entry.meshset->GetVisibility() && corvane_view::ShowsResult(*entry.meshset, context)) {
            return true;
        }
    }
    return false;
}

ReportInput ViewerSession::Report(bool gpu) {
    ReportInput report;
    report.model = &model;
    report.database = database.get();
    report.scene = scene.get();
    report.result = &result;
    report.gpu = gpu;
    report.box = box;
    report.boxFound = boxFound;
    report.rangeFound = rangeFound;
    report.rangeMin = rangeMin;
    report.rangeMax = rangeMax;
    return report;
}

void ViewerSession::SetFillingAnimation(bool on) {
    scene->SetAnimationOptions(on);
    if (on && scene->GetAllMeshsetModelOutline() != CorvaneDrawIt::ModelOutlineTransparent) {
        scene->UpdateColorMapping(true, 255);
    }
    context.animating = on;
}

std::string ViewerSession::AnimationUnavailableReason() const {
    if (!result.active) return "there is no result to animate";
    if (!rangeFound) return "the result has no value range on the visible meshsets";
    return "";
}

std::string ViewerSession::ClippingUnavailableReason() {
    const int tool = scene->ActiveTool();
    scene->SetActiveTool(0);  // ask for clipping itself, not for the tool in use
    const bool supported = scene->IsSupportClipping();
    scene->SetActiveTool(tool);
    if (supported) return "";
    return "the scene does not allow clipping for the current result under this solver";
}

bool ViewerSession::ClipPlane(const std::string& text, SectionPlane& plane, std::string& problem) {
    if (!ParseSectionPlane(text, box, plane, problem)) return false;
    problem = ClippingUnavailableReason();
    return problem.empty();
}

SectionPlane ViewerSession::ClipOptionPlane(const std::string& text) {
    SectionPlane plane;
    std::string problem;
    if (!ClipPlane(text, plane, problem)) throw ViewerError(kExitUsage, "--clip: " + problem);
    return plane;
}

}  // namespace corvane_view
