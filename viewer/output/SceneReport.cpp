/*
 * Turns the data gathered in a ReportInput into lines of text, going from the model as a whole to
 * each meshset and on to the scene. WriteSceneReport fixes the order of the sections and writes
 * the headings; the helpers before it write one section or supply one phrase each. Facts about a
 * meshset's drawing are asked from the library's object at the moment of writing, while its
 * points, lines and skipped elements come from the viewer's own record in the same entry. Nothing
 * is kept between calls, so the report shows the scene as the caller has left it.
 */
#include "output/SceneReport.h"

#include "base/SectionTool.h"
#include "base/SettingNames.h"
#include "drawing/Legend.h"
#include "host/ItemTypeNames.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace corvane_view {
namespace {

// The segments drawn as tubes and their diameters, when there are any.
void ReportTubes(const std::vector<double>& diameters, std::ostream& out) {
    std::size_t tubes = 0;
    double low = 0.0, high = 0.0;
    for (double d : diameters) {
        // Written as a negated test so that a NaN diameter is skipped along with zero and negative
        // ones.
        if (!(d > 0.0)) continue;
        // The first accepted diameter sets both ends, since the starting zeros are no
        // measurements: 0, 2, 3.5, 2 gives 3 segments with low 2 and high 3.5.
        low = tubes == 0 ? d : std::min(low, d);
        high = tubes == 0 ? d : std::max(high, d);
        ++tubes;
    }
    if (tubes == 0) return;
    out << "        tubes         " << tubes << " segment(s), diameter " << FormatValue(low);
    if (high != low) out << " .. " << FormatValue(high);
    out << "\n";
}

using CorvaneDrawIt::CCorvaneMeshsetBasic;

// The names of the support entries, in index order.
#define CORVANE_VIEW_SUPPORT_NAME(entry, name) name,
// Built from the library's own entry list, so the names follow its order; the assertion below
// stops the build when the list and the entry count disagree.
constexpr const char* kSupportNames[] = {CORVANE_DRAWIT_SUPPORT_ENTRIES(CORVANE_VIEW_SUPPORT_NAME)};
#undef CORVANE_VIEW_SUPPORT_NAME
static_assert(sizeof(kSupportNames) / sizeof(kSupportNames[0]) ==
                  static_cast<std::size_t>(CorvaneDrawIt::kFunctionSupportCount),
              "one name per support entry");

const char* YesNo(bool value) { return value ? "yes" : "no"; }

std::string Counts(CCorvaneMeshsetBasic& meshset) {
    std::ostringstream text;
    bool any = false;
    for (const ShapeInfo& shape : kShapes) {
        const auto* list = meshset.GetConnectivityPtr(shape.entityType);
        // A null pointer and an empty list both count as none of this shape and leave no trace in
        // the text, not even a comma.
        if (list == nullptr || list->empty()) continue;
        text << (any ? ", " : "") << shape.name << " " << list->size();
        any = true;
    }
    return any ? text.str() : "no elements";
}

std::string Support(const CCorvaneMeshsetBasic& meshset) {
    std::string text;
    for (int entry = 0; entry < CorvaneDrawIt::kFunctionSupportCount; ++entry) {
        // The loop's number is cast straight to the library's enum and also indexes kSupportNames,
        // so both must run from 0 without gaps.
        if (!meshset.IsFunctionSupportable(
                static_cast<CorvaneDrawIt::eFunctionSupportTable>(entry))) {
            continue;
        }
        if (!text.empty()) text += " ";
        text += kSupportNames[entry];
    }
    return text.empty() ? "none" : text;
}

void WriteViews(std::ostream& out, const MeshModel& model) {
    out << "Views      ";
    if (model.views.empty()) out << "none";
    for (const MeshView& view : model.views) {
        // The view with index 0 stays beside the heading; the others start a line of their own,
        // indented by eleven spaces to stand under it.
        out << (view.index == 0 ? "" : "\n           ") << view.index << " '" << view.name << "' "
            << view.dataType << ", " << view.stepCount << " step(s)";
        // Tested before ModelBased, so a view placed with nodes of its own is described that way
        // whatever the other test would say.
        if (!view.listNodes.empty()) {
            out << ", list-based, placed with nodes of its own";
        } else if (view.ModelBased()) {
            out << ", " << view.valueCount << (view.NodeBased() ? " node" : " element")
                << " values";
        } else {
            out << " (not selectable: not values at the mesh's nodes or elements, nor the list "
                   "view placed)";
        }
    }
    out << "\n";
}

// Every element of the files that no meshset draws, counted by reason.
void WriteLeftOut(std::ostream& out, const MeshModel& model) {
    out << "Left out   ";
    if (model.leftOut.empty()) out << "no element";
    for (std::size_t i = 0; i < model.leftOut.size(); ++i) {
        out << (i == 0 ? "" : "\n           ") << model.leftOut[i].count << " element(s) "
            << model.leftOut[i].why;
    }
    out << "\n";
}

void WriteMeshset(std::ostream& out, const ViewerScene::Entry& entry) {
    CCorvaneMeshsetBasic& meshset = *entry.meshset;
    // The calls below fill these variables by reference, so each starts with a printable default:
    // what a call leaves untouched is printed as it was set here.
    CorvaneDrawIt::eRepresentation representation = CorvaneDrawIt::RepresentationShading;
    meshset.GetRepresentation(representation);
    std::string material;
    meshset.GetMaterialInfo(material);
    double lo = 0.0, hi = 0.0;
    const bool valid = meshset.GetResultRange(lo, hi);
    unsigned char alpha = 255;
    meshset.GetDrawItAlpha(alpha);

    out << "    #" << meshset.GetChildId() << " '" << entry.record->groupName << "'  "
        << (meshset.GetVisibility() ? "visible" : "hidden") << ", " << Counts(meshset) << "\n";
    if (!material.empty()) out << "        material      " << material << "\n";
    if (!entry.record->points.empty()) {
        out << "        nodes         " << entry.record->points.size()
            << " point(s), drawn through the library's node pipelines\n";
    }
    // Two entries make one segment, so 6 entries are reported as 3 segments.
    if (!entry.record->lines.empty()) {
        out << "        lines         " << entry.record->lines.size() / 2
            << " line segment(s), drawn by the viewer itself (the library has no line shapes)\n";
        ReportTubes(entry.record->lineDiameters, out);
    }
    if (entry.record->skippedElements != 0) {
        out << "        left out      " << entry.record->skippedElements
            << " element(s) of shapes the viewer does not draw\n";
    }
    // The cast prints alpha as a number, where an unsigned char would go out as a character. Both
    // pipelines are named, whichever path draws the picture.
    out << "        drawn as      " << RepresentationName(representation) << ", alpha "
        << int(alpha) << "; pipelines IM " << entry.ops->pipelineName(entry.meshset, false)
        << ", GPU " << entry.ops->pipelineName(entry.meshset, true) << "\n";
    // Being valid and having a range are separate questions: a meshset that is valid but has no
    // value says so instead of printing the limits.
    out << "        result        "
        << (valid ? (meshset.HasResultRange()
                         ? "valid, range " + FormatValue(lo) + " .. " + FormatValue(hi)
                         : std::string("valid, no value found"))
                  : std::string("not shown here"))
        << "\n";
    out << "        support       " << Support(meshset) << "\n";
}

}  // namespace

// The model, database, scene and result pointers of input are followed without a test, so the
// caller must have set all four. Optional parts are marked by a flag or an empty text instead.
void WriteSceneReport(std::ostream& out, const ReportInput& input) {
    const MeshModel& model = *input.model;
    ViewerScene& scene = *input.scene;
    const std::vector<ViewerScene::Entry> entries = scene.Entries();
    const Nexil::SCorvaneNexilSettings& settings = input.database->Settings();

    out << "Model      " << model.sourceName << ": " << input.database->NodeCount() << " nodes, "
        << entries.size() << " meshset(s)"
        << (model.hasPhysicalGroups ? ""
                                    : " (no physical groups: one Plastic meshset per dimension)")
        << "\n";
    WriteLeftOut(out, model);
    // The solver appears twice, once from the database's settings and once from the scene, so that
    // a difference between them can be seen.
    out << "Settings   solver " << SolverName(settings.solverKind) << " (scene solver "
        << SolverName(scene.GetSolverType()) << "), result threshold "
        << FormatValue(settings.resultThreshold) << "\n";
    WriteViews(out, model);
    const ResultChoice& result = *input.result;
    out << "Result     ";
    if (result.active) {
        out << result.title << " (" << result.source << "), analysis " << result.analysisCode
            << ", result " << result.resultCode << "\n";
    } else {
        out << "none\n";
    }
    if (!input.deformation.empty()) out << "Deformed   by " << input.deformation << "\n";

    out << "Meshsets by item type\n";
    int lastCode = -1;
    for (const ViewerScene::Entry& entry : entries) {
        const int code = entry.meshset->GetMeshsetId();
        // The code is compared only with that of the entry before, so entries of one item type
        // must stand side by side: codes 5, 5, 7 give two headings, but 5, 7, 5 would give three.
        if (code != lastCode) {
            const char* name = ItemTypeNameOfCode(code);
            out << "  " << (name != nullptr ? name : "?") << " (item type " << code << ")\n";
            lastCode = code;
        }
        WriteMeshset(out, entry);
    }

    out << "Scene\n";
    out << "  bounding box  ";
    if (input.boxFound) {
        const char* axes = "xyz";
        for (int k = 0; k < 3; ++k) {
            out << (k ? "   " : "") << axes[k] << " " << FormatValue(input.box.min[k]) << " .. "
                << FormatValue(input.box.max[k]);
        }
        out << "\n";
    } else {
        out << "none (no visible meshset has nodes)\n";
    }
    out << "  view          " << input.view.name << " (" << input.view.reason << ")\n";
    out << "  inner walls   " << input.innerWalls << "\n";
    out << "  value range   ";
    if (input.rangeFound) {
        out << FormatValue(input.rangeMin) << " .. " << FormatValue(input.rangeMax) << "\n";
    } else {
        out << "none\n";
    }
    if (input.colorRangeDiffers) {
        out << "  colour range  " << FormatValue(input.colorMin) << " .. "
            << FormatValue(input.colorMax) << "\n";
    }
    out << "  support       result valid " << YesNo(scene.IsResultValid()) << ", analysis item "
        << YesNo(scene.IsAnalysisItem()) << ", clipping " << YesNo(scene.IsSupportClipping())
        << ", slicing " << YesNo(scene.IsSupportSlicing()) << ", iso-surface "
        << YesNo(scene.IsSupportIsoSurface()) << "\n";
    out << "  active tool   " << SectionToolName(scene.ActiveTool()) << "\n";
    out << "  drawing path  " << (input.gpu ? "GPU (vertex buffer objects)" : "immediate mode")
        << "\n";
}

}  // namespace corvane_view
