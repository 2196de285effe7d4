#include "run/ViewerSession.h"

#include "base/SectionTool.h"
#include "base/SettingNames.h"
#include "base/ViewerError.h"
#include "drawing/Legend.h"
#include "drawing/MeshsetPainter.h"
#include "host/ItemTypeNames.h"
#include "input/BeamDiameters.h"
#include "input/Deformation.h"
#include "input/FillingTime.h"
#include "input/GmshLoader.h"
#include "input/GroupNaming.h"
#include "input/ViewValues.h"
#include "output/ProgressBar.h"
#include "scene/InnerWalls.h"
#include "scene/SectionTools.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifndef CORVANE_VIEW_SAMPLE_SOURCE_PATH
#define CORVANE_VIEW_SAMPLE_SOURCE_PATH ""
#endif
#ifndef CORVANE_VIEW_SAMPLE_FROM_EXECUTABLE
#define CORVANE_VIEW_SAMPLE_FROM_EXECUTABLE ""
#endif

namespace corvane_view {

using CorvaneDrawIt::CCorvaneDrawIt;

namespace {

// The share of the mesh's nodes (or elements) a view must cover to be shown without being asked.
constexpr double kLeastAutomaticCoverage = 0.1;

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

// The colours of an element result span its elements' own values too, which can lie beyond the
// nodes' averages the library ranges.
void WidenRangeByElements(const ViewerScene& scene, bool& found, double& lo, double& hi) {
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        const CorvaneDrawIt::CCorvaneMeshsetBasic& meshset = *entry.meshset;
        const ElementValues* elements = entry.ops->drawData(entry.meshset).elementValues;
        if (elements == nullptr || !meshset.GetVisibility() ||
            meshset.GetResultValuePtr() == nullptr ||
            !meshset.IsFunctionSupportable(CorvaneDrawIt::FunctionResultValid)) {
            continue;
        }
        for (const std::vector<double>& values : *elements) {
            for (double value : values) {
                if (!IsShowableValue(value)) continue;
                lo = found ? std::min(lo, value) : value;
                hi = found ? std::max(hi, value) : value;
                found = true;
            }
        }
    }
}

bool HasSensorNodes(const MeshModel& model) {
    for (const MeshGroup& group : model.groups) {
        if (group.itemTypeCode == CorvaneDrawIt::CCorvaneSensorNode::kItemTypeCode &&
            !group.points.empty()) {
            return true;
        }
    }
    return false;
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

}  // namespace

DeformRequest DeformRequestOf(const ViewerOptions& options) {
    DeformRequest request;
    std::string problem;
    if (!ParseDeformRequest(options.deform, request, problem)) {
        throw ViewerError(kExitUsage, "--deform: " + problem);
    }
    request.step = options.resultStep;  // the displacement follows the step shown
    return request;
}

void Warn(const std::string& warning) { std::cerr << "corvane-view: warning: " << warning << "\n"; }

std::string SampleModelPath() {
    namespace fs = std::filesystem;
    // The installed sample first, found from the executable wherever its tree now lies; then
    // the source tree's, for the executable of a build.
    std::vector<fs::path> candidates;
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && CORVANE_VIEW_SAMPLE_FROM_EXECUTABLE[0] != '\0') {
        candidates.push_back(executable.parent_path() / CORVANE_VIEW_SAMPLE_FROM_EXECUTABLE);
    }
    if (CORVANE_VIEW_SAMPLE_SOURCE_PATH[0] != '\0')
        candidates.push_back(CORVANE_VIEW_SAMPLE_SOURCE_PATH);
    for (const fs::path& path : candidates) {
        if (fs::is_regular_file(path, ec)) return path.lexically_normal().string();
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
ResultChoice ViewerSession::ChooseResult(const ViewerOptions& options,
                                         std::vector<std::string>& warnings) {
    ResultChoice choice;
    choice.analysisCode = options.analysisCode;
    choice.resultCode = options.resultCode;
    // Automatic: the computed field for the sample, else the first view on the mesh, if any.
    ResultSource source = options.resultSource;
    int index = options.resultView;
    if (source == ResultSource::Automatic) {
        source = sample ? ResultSource::Computed : ResultSource::None;
        std::string small;  // the views passed over, for one warning
        int smallCount = 0;
        for (const MeshView& view : model.views) {
            if (sample || !view.Selectable() || IsBeamDiameterView(view)) continue;
            // A view on a small part of the mesh (a homology basis on a few curves) is no
            // result to open the model with.
            const std::size_t of = view.NodeBased() ? model.nodeTags.size() : model.elementCount;
            if (view.ModelBased() &&
                double(view.valueCount) < kLeastAutomaticCoverage * double(of)) {
                small += std::string(smallCount++ == 0 ? "" : ", ") + std::to_string(view.index) +
                         " '" + view.name + "' (" + std::to_string(view.valueCount) + " of " +
                         std::to_string(of) + (view.NodeBased() ? " nodes)" : " elements)");
                continue;
            }
            source = ResultSource::View;
            index = view.index;
            break;
        }
        if (smallCount != 0) {
            warnings.push_back(std::to_string(smallCount) +
                               " view(s) with values on under a tenth of the mesh, not shown "
                               "unless asked for with --result-view N: " +
                               small);
        }
    }
    if (options.analysisCode == 0) source = ResultSource::None;  // analysis 0: no analysis
    if (options.stepGiven && source != ResultSource::View && !options.window) {
        warnings.push_back(
            "--step selects a time step of a post-processing view; the result shown is not one");
    }
    if (source == ResultSource::View) {
        if (index >= static_cast<int>(model.views.size())) {
            throw ViewerError(kExitUsage,
                              "--result-view " + std::to_string(index) + ": the files hold " +
                                  std::to_string(model.views.size()) + " post-processing view(s)");
        }
        if (!gmsh) throw ViewerError(kExitFailure, "the files' views were released");
        const MeshView& view = model.views[index];
        ViewValues read = ReadViewValues(*gmsh, model, view, options.resultStep);
        choice.values = std::move(read.values);
        choice.vectors = std::move(read.vectors);
        choice.tensor = read.tensor;
        if (options.averageElements && !read.elementValues.empty()) {
            read.how = "element values averaged to the nodes";
        } else {
            choice.elementValues = std::move(read.elementValues);
        }
        choice.viewIndex = index;
        choice.title = view.name.empty() ? "View " + std::to_string(index) : view.name;
        if (choice.tensor) {
            choice.title += " (largest principal value)";
        } else if (!choice.vectors.empty()) {
            choice.title +=
                std::string(" (") + NameOf(options.vectorComponent, kComponentNames) + ")";
        }
        choice.source = "view " + std::to_string(index) + ", step " +
                        std::to_string(options.resultStep) + ", " + read.how + ", " +
                        std::to_string(read.valuedNodes) + " of " +
                        std::to_string(model.NodeCount()) + " nodes with a value";
        choice.stepIndex = options.resultStep;
        choice.stepCount = std::max(1, view.stepCount);
        choice.time = read.time;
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
        choice.active = true;
        if (database) {
            // Computed once: choosing it again (the window's panels) reuses the field.
            if (!computed) computed = std::make_unique<FillingTime>(ComputeFillingTime(*database));
            choice.values = computed->values;
            choice.source = "computed from " + computed->seeds;
            if (computed->movedEntrances != 0) {
                warnings.push_back(std::to_string(computed->movedEntrances) +
                                   " melt entrance point(s) lie on no element of the part or "
                                   "feed system; the melt enters at the nearest node instead");
            }
            const std::string unreached = DescribeUnreached(*computed);
            if (!unreached.empty()) warnings.push_back(unreached + "; they are drawn as no value");
        }  // else the values follow once the database exists
    }
    return choice;
}

ResultChoice ViewerSession::ChooseResult(const ViewerOptions& options) {
    std::vector<std::string> warnings;
    ResultChoice choice = ChooseResult(options, warnings);
    for (const std::string& warning : warnings) Warn(warning);
    return choice;
}

ViewerSession::ViewerSession(const ViewerOptions& options, std::FILE* progressStream,
                             bool keepViews, const std::function<void()>& afterLoading)
    : bar(progressStream),
      steps(progressStream != nullptr ? static_cast<ProgressSink&>(bar)
                                      : static_cast<ProgressSink&>(silent)) {
    sample = options.modelPath.empty();
    LoadRequest request;
    request.path = sample ? SampleModelPath() : options.modelPath;
    request.merges = options.merges;
    request.meshDimension = options.meshDimension;
    // The command line's mappings win over the file's.
    if (!options.groupFile.empty()) ReadGroupMappingFile(request.naming, options.groupFile);
    for (const std::string& mapping : options.groupMappings) {
        AddGroupMapping(request.naming, mapping, "--group");
    }
    request.naming.strict = options.strictGroups;
    request.listView = options.resultSource == ResultSource::View        ? options.resultView
                       : options.resultSource == ResultSource::Automatic ? kAutomaticListView
                                                                         : kNoListView;
    for (const std::string& warning : options.warnings) Warn(warning);

    gmsh = std::make_unique<GmshSession>();
    model = LoadModel(*gmsh, request, steps);
    AssignBeamDiameters(*gmsh, options.beamDiameters, model);
    result = ChooseResult(options, model.warnings);
    if (keepViews) restNodes = model.coordinates;  // the window changes the deformation live
    if (!options.deform.empty()) {
        if (options.undeformedOutline) undeformed = model.coordinates;
        const Deformation moved = DeformModel(*gmsh, model, DeformRequestOf(options));
        deformation = moved.Describe();
        deformScale = moved.scale;
    }
    // gmsh's own copy of the model is not needed any more, unless other views are to be read
    // later (the window): it is released on a thread of its own while the database and the
    // scene are built, and its memory handed back.
    // Probes read every step of a transient result, so they keep the views too.
    const bool series = !options.probes.empty() || !options.probeCsvPath.empty() ||
                        !options.plotPath.empty() || HasSensorNodes(model);
    if (series && result.stepCount > 1) keepViews = true;
    BackgroundTask release([released = keepViews ? nullptr : std::move(gmsh)]() mutable {
        if (!released) return;
        released.reset();
        ReturnFreedMemory();
    });
    for (const std::string& warning : model.warnings) Warn(warning);
    if (afterLoading) afterLoading();

    steps.Begin("Building database");
    // The database takes the coordinates over; a model whose views are read later keeps a copy,
    // since reading a view checks it against the model's nodes.
    std::vector<double> coordinates;
    if (keepViews) coordinates = model.coordinates;
    database = std::make_unique<HostMeshDatabase>(model, SolverKindFor(options.solverKind, model),
                                                  options.resultThreshold);
    if (keepViews) model.coordinates = std::move(coordinates);
    if (result.active && result.values.empty()) {
        steps.Begin("Computing filling");
        // Only what the computed values add: the rest was written with the model's warnings.
        std::vector<std::string> warnings;
        result = ChooseResult(options, warnings);
        for (const std::string& warning : warnings) {
            if (std::find(model.warnings.begin(), model.warnings.end(), warning) ==
                model.warnings.end()) {
                Warn(warning);
            }
        }
    }
    steps.End();

    context.database = database.get();
    context.undeformed = undeformed.empty() ? nullptr : &undeformed;
    SetColorScale(options);
    context.featureAngle = options.featureAngle;
    context.lighting = options.lighting;
    context.keepModelColors = options.keepModelColors;
    context.outlineAlpha = options.transparency
                               ? static_cast<unsigned char>(options.transparencyLevel)
                               : static_cast<unsigned char>(CCorvaneDrawIt::TransparencyMedium);

    scene = std::make_unique<ViewerScene>(*database, context);
    ApplyVisibility(options, sample, *scene);
    scene->SetModelOutline(options.outline);
    const std::string innerWall =
        options.innerWalls == InnerWalls::Auto ? FindInnerWall(*scene, *database) : "";
    const bool seeThrough = options.innerWalls == InnerWalls::On || !innerWall.empty();
    innerWalls = options.innerWalls == InnerWalls::On ? "volumes see-through (--inner-walls on)"
                 : seeThrough                         ? "volumes see-through: '" + innerWall +
                                    "' lies inside one (--inner-walls off keeps them opaque)"
                              : "volumes opaque";
    scene->SetTransparentVolumesOnly(seeThrough);
    if (options.transparency || seeThrough) {
        scene->SetTransparency(
            true,
            options.transparency ? options.transparencyLevel : CCorvaneDrawIt::TransparencyMedium,
            options.transparentCodes);
    }

    steps.Begin("Initialising scene");
    ProgressBar::SetLibraryTarget(progressStream != nullptr ? &bar : nullptr);
    Nexil::SCorvaneNexilProgress record{&ProgressBar::OnLibraryProgress};
    scene->Initialize(&record);
    ProgressBar::SetLibraryTarget(nullptr);
    steps.End();

    release.Wait();
    steps.Begin("Selecting result");
    // The same selection the window makes when a setting changes, so that what the scene allows
    // (clipping without a result, say) is the same offscreen and in the window.
    SelectResult(options);
    Refresh();
    view = options.viewGiven ? ViewChoice{options.view, "--view"} : DefaultViewFor(box, boxFound);
    steps.End();
    const std::string problem = ColorScaleProblem();
    if (!problem.empty()) throw ViewerError(kExitUsage, "--scale log: " + problem);
}

void ViewerSession::SetDeformation(const ViewerOptions& options, bool stepOnly) {
    if (!gmsh) throw ViewerError(kExitFailure, "the files' views were released");
    std::vector<double> nodes = restNodes;
    Deformation moved;
    if (!options.deform.empty()) {
        DeformRequest request = DeformRequestOf(options);
        if (stepOnly && !request.scaleGiven) {
            // The scale chosen stays while the steps change, so that they compare.
            request.scaleGiven = true;
            request.scale = deformScale;
        }
        moved = DeformNodes(*gmsh, model, nodes, request);
    }
    if (!database->SetNodeCoordinates(nodes)) {
        throw ViewerError(kExitFailure, "the model's nodes were not kept");
    }
    model.coordinates = nodes;
    deformation = options.deform.empty() ? "" : moved.Describe();
    deformScale = moved.scale;
    undeformed =
        options.undeformedOutline && !options.deform.empty() ? restNodes : std::vector<double>{};
    context.undeformed = undeformed.empty() ? nullptr : &undeformed;
    scene->Initialize(nullptr);  // each meshset rebuilds its surface on the moved nodes
}

void ViewerSession::SetColorScale(const ViewerOptions& options) {
    scale = options.colorScale;
    context.colorMap = ColorMap(scale);
    rangeGiven = options.rangeGiven;
    givenMin = options.rangeMin;
    givenMax = options.rangeMax;
}

std::string ViewerSession::ColorScaleProblem() const {
    if (!scale.logarithmic || context.colorMap.Logarithmic()) return "";
    return "a logarithmic scale needs a range above 0, and the colours span " +
           FormatValue(context.rangeMin) + " .. " + FormatValue(context.rangeMax) +
           "; give --range with a positive minimum (values below it take the under-range "
           "colour)";
}

void ViewerSession::BindElementValues() {
    const std::vector<HostMeshDatabase::Meshset>& records = database->Meshsets();
    for (const ViewerScene::Entry& entry : scene->Entries()) {
        const std::size_t group = static_cast<std::size_t>(entry.record - records.data());
        MeshsetDrawData& data = entry.ops->drawData(entry.meshset);
        data.elementValues = result.active && group < result.elementValues.size()
                                 ? &result.elementValues[group]
                                 : nullptr;
    }
}

void ViewerSession::ChooseVectorComponent(const ViewerOptions& options) {
    context.vectors = result.active && !result.vectors.empty() ? &result.vectors : nullptr;
    context.vectorComponent = options.vectorComponent;
    context.arrows = options.arrows;
    context.arrowLength = options.arrowLength;
    context.arrowCount = options.arrowCount;
    context.principalDirections = result.tensor;
    // A tensor shows its principal value: it has no vector component to choose.
    if (context.vectors != nullptr && !result.tensor)
        scene->SetVectorComponent(&result.values, options.vectorComponent);
    BindElementValues();
}

void ViewerSession::SelectResult(const ViewerOptions& options) {
    ChooseVectorComponent(options);
    if (result.active) {
        scene->SetCurrentAnalysisResult(1, result.analysisCode, result.resultCode, 0,
                                        &result.values, false);
    } else {
        scene->SetCurrentAnalysisResult(1, 0, 0, 0, nullptr, false);
    }
    if (options.representationGiven) scene->SetAllMeshsetRepresentation(options.representation);
    DrawPointMeshsetsAsNodes(*scene);
}

void ViewerSession::Refresh() {
    scene->UpdateBBox();
    boxFound =
        scene->GetBBox(box.min[0], box.max[0], box.min[1], box.max[1], box.min[2], box.max[2]);
    rangeFound = scene->GetResultRange(rangeMin, rangeMax);
    context.rangeValid = rangeFound;
    context.rangeMin = rangeMin;
    context.rangeMax = rangeMax;
    if (result.active) {
        WidenRangeByLines(*scene, result.values, context.rangeValid, context.rangeMin,
                          context.rangeMax);
        WidenRangeByElements(*scene, context.rangeValid, context.rangeMin, context.rangeMax);
    }
    if (rangeGiven && context.rangeValid) {
        context.rangeMin = givenMin;
        context.rangeMax = givenMax;
    }
    context.resultShown = ShowsResult();
    context.modelSize = boxFound ? glm::length(box.max - box.min) : 1.0;
    // A logarithmic scale spans only a range above 0; over another it is drawn linear, and
    // ColorScaleProblem says why.
    ColorScale drawn = scale;
    drawn.logarithmic = scale.logarithmic &&
                        (!context.rangeValid || (context.rangeMin > 0.0 && context.rangeMax > 0.0));
    if (drawn.logarithmic != context.colorMap.Logarithmic()) context.colorMap = ColorMap(drawn);
}

bool ViewerSession::ShowsResult() const {
    // Slices and iso-surfaces show the result whatever the representation of the rest.
    const int tool = scene->ActiveTool();
    for (const ViewerScene::Entry& entry : scene->Entries()) {
        if (!entry.meshset->GetVisibility()) continue;
        if (corvane_view::ShowsResult(*entry.meshset, context)) return true;
        if ((tool == kToolSlicing &&
             ToolShowsResult(*entry.meshset, context, CorvaneDrawIt::FunctionSlicing)) ||
            (tool == kToolIsoSurface &&
             ToolShowsResult(*entry.meshset, context, CorvaneDrawIt::FunctionIsoSurface))) {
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
    report.deformation = deformation;
    report.box = box;
    report.boxFound = boxFound;
    report.view = view;
    report.innerWalls = innerWalls;
    report.rangeFound = rangeFound;
    report.rangeMin = rangeMin;
    report.rangeMax = rangeMax;
    report.colorRangeDiffers = context.rangeValid && (!rangeFound || context.rangeMin != rangeMin ||
                                                      context.rangeMax != rangeMax);
    report.colorMin = context.rangeMin;
    report.colorMax = context.rangeMax;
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
    if (!context.rangeValid) return "the result has no value range on the visible meshsets";
    return "";
}

void ViewerSession::UseSectionTool(int tool, const ViewerOptions& options) {
    const auto outlined = [](int t) { return t == kToolSlicing || t == kToolIsoSurface; };
    const bool wasOutlined = outlined(scene->ActiveTool());
    scene->SetActiveTool(tool);
    if (!options.representationGiven && outlined(tool)) {
        scene->SetAllMeshsetRepresentation(CorvaneDrawIt::RepresentationModelOutline);
        DrawPointMeshsetsAsNodes(*scene);
    } else if (wasOutlined && !outlined(tool)) {
        SelectResult(options);
    }
    Refresh();
}

std::string ViewerSession::ToolUnavailableReason(int tool) {
    const int active = scene->ActiveTool();
    scene->SetActiveTool(kToolNone);  // ask for the tool itself, not for the one in use
    const bool supported = tool == kToolClipping     ? scene->IsSupportClipping()
                           : tool == kToolSlicing    ? scene->IsSupportSlicing()
                           : tool == kToolIsoSurface ? scene->IsSupportIsoSurface()
                                                     : false;
    scene->SetActiveTool(active);
    if (supported) return "";
    return std::string("the scene does not allow ") +
           (tool == kToolClipping  ? "clipping"
            : tool == kToolSlicing ? "slicing"
                                   : "iso-surfaces") +
           " for the current result under this solver";
}

std::string ViewerSession::ClippingUnavailableReason() {
    return ToolUnavailableReason(kToolClipping);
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
