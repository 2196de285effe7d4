#include "window/SessionScript.h"

#include "base/ColorScaleNames.h"
#include "base/SettingNames.h"
#include "base/ViewerError.h"
#include "host/ItemTypeNames.h"
#include "window/SceneColors.h"
#include "window/WindowState.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace corvane_view {
namespace {

// Numbers as they read back to the same double.
std::ostream& Exact(std::ostream& out) {
    out.precision(std::numeric_limits<double>::max_digits10);
    return out;
}

std::string ItemTypeList(const std::set<int>& codes) {
    std::string list;
    for (int code : codes)
        list += (list.empty() ? "" : ",") + std::string(ItemTypeNameOfCode(code));
    return list;
}

// A "set" line for every setting the window applies live, defaults too, so that the replay
// does not depend on the command line it runs under.
void WriteSettings(std::ostream& out, const ViewerOptions& o, int width, int height) {
    auto onOff = [](bool on) { return on ? "on" : "off"; };
    out << "set size " << width << 'x' << height << '\n';
    switch (o.resultSource) {
        case ResultSource::None:
            out << "set no-result\n";
            break;
        case ResultSource::Computed:
            out << "set computed-result\n";
            break;
        case ResultSource::View:
            out << "set result-view " << o.resultView << "\nset step " << o.resultStep << '\n';
            break;
        case ResultSource::Automatic:  // the model's own choice, as on opening
            break;
    }
    out << "set analysis " << o.analysisCode << "\nset result-code " << o.resultCode << '\n';
    if (o.solverKind == kSolverFromModel) {
        out << "set solver default\n";
    } else {
        out << "set solver " << SolverName(o.solverKind) << '\n';
    }
    out << "set threshold " << o.resultThreshold << '\n';
    if (o.representationGiven) {
        out << "set representation " << RepresentationName(o.representation) << '\n';
    } else {
        out << "set representation default\n";
    }
    out << "set outline " << ModelOutlineName(o.outline) << '\n';
    out << "set transparency "
        << (o.transparency ? TransparencyName(o.transparencyLevel) : kTransparencyNames[0].name)
        << '\n';
    if (!o.transparentCodes.empty() && o.transparentCodes.count(-1) == 0) {
        out << "set transparent-items " << ItemTypeList(o.transparentCodes) << '\n';
    } else {
        out << "set transparent-items default\n";
    }
    out << "set feature-angle " << o.featureAngle << '\n';
    const ColorScale& scale = o.colorScale;
    out << "set bands " << scale.bands << '\n';
    out << "set color-map " << NameOf(scale.map, kColorMapNames) << '\n';
    out << "set map-direction " << NameOf(scale.reversed, kMapDirectionNames) << '\n';
    out << "set scale-style " << NameOf(scale.continuous, kScaleStyleNames) << '\n';
    out << "set scale " << NameOf(scale.logarithmic, kScaleSpacingNames) << '\n';
    if (o.rangeGiven) {
        out << "set range " << o.rangeMin << ':' << o.rangeMax << '\n';
    } else {
        out << "set range default\n";
    }
    out << "set lighting " << NameOf(o.lighting, kLightingNames) << '\n';
    out << "set model-colors " << onOff(o.keepModelColors) << '\n';
    out << "set no-legend " << onOff(!o.legend) << '\n';
    out << "set path " << NameOf(o.gpu, kPathNames) << '\n';
    char color[8];
    std::snprintf(color, sizeof color, "%02x%02x%02x", o.background[0], o.background[1],
                  o.background[2]);
    out << "set background " << color << '\n';
    out << "set font " << (o.fontPath.empty() ? "default" : o.fontPath) << '\n';
    out << "set view " << o.view << '\n';
    if (o.focusCode >= 0) {
        out << "set focus " << ItemTypeNameOfCode(o.focusCode) << '\n';
    } else {
        out << "set focus default\n";
    }
}

}  // namespace

std::string SessionScript(WindowState& state, int windowWidth, int windowHeight) {
    std::ostringstream out;
    Exact(out);
    out << "# corvane-view session of " << state.session.model.sourceName
        << "; replay with --session or --script\n";
    WriteSettings(out, state.options, windowWidth, windowHeight);
    // Visibility as the scene has it, by item type: the panels change it without an option.
    std::set<int> shown, hidden;
    for (const ViewerScene::Entry& entry : state.session.scene->Entries()) {
        const int code = entry.record->itemTypeCode;
        if (ItemTypeNameOfCode(code) == nullptr) continue;
        (entry.meshset->GetVisibility() ? shown : hidden).insert(code);
    }
    for (int code : shown) hidden.erase(code);  // shown when any of its meshsets is
    if (!shown.empty()) out << "show " << ItemTypeList(shown) << '\n';
    if (!hidden.empty()) out << "hide " << ItemTypeList(hidden) << '\n';
    // The colours changed in the Item types panel (or by "color"), meshset by meshset.
    for (const auto& [key, rgb] : state.colorChanges) {
        const auto& [code, index, color] = key;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
        out << "color " << ItemTypeNameOfCode(code) << '#' << index << ' '
            << SceneColorsBegin()[color].name << ' ' << hex << '\n';
    }
    if (state.section.active) {
        const SectionPlane& plane = state.section.plane;
        out << "clip " << plane.normal[0] * plane.offset << ',' << plane.normal[1] * plane.offset
            << ',' << plane.normal[2] * plane.offset << ':' << plane.normal[0] << ','
            << plane.normal[1] << ',' << plane.normal[2] << '\n';
    }
    if (state.animation.on) out << "animate on\ntime " << state.animation.time << '\n';
    const OrbitCamera& camera = state.camera;
    const glm::dvec3 back = camera.Back(), up = camera.Up(), centre = camera.Centre();
    out << "camera " << back.x << ' ' << back.y << ' ' << back.z << ' ' << up.x << ' ' << up.y
        << ' ' << up.z << ' ' << centre.x << ' ' << centre.y << ' ' << centre.z << ' '
        << camera.HalfHeight() << '\n';
    return out.str();
}

void SaveSessionScript(const std::string& path, const std::string& script) {
    std::ofstream file(path);
    file << script;
    file.close();
    if (!file) throw ViewerError(kExitRender, "cannot write the session " + path);
}

}  // namespace corvane_view
