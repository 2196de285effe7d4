/*
 * Writes the state of the window as the text of a script, one command a line. SessionScript sets
 * the number format of one stream and passes it through WriteSettings, WriteVisibility and
 * WriteSectionTool, adding the colours, animation, probes and camera itself. The order of the
 * lines matters, because a replay runs them from top to bottom and later ones build on earlier
 * ones. SaveSessionScript then puts the finished text into a file, so a failure while the text is
 * made leaves an existing file untouched.
 */
#include "window/SessionScript.h"

#include "base/ColorScaleNames.h"
#include "base/SettingNames.h"
#include "base/ViewerError.h"
#include "host/ItemTypeNames.h"
#include "window/SceneColors.h"
#include "window/WindowState.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace corvane_view {
namespace {

// Numbers as they read back to the same double.
std::ostream& Exact(std::ostream& out) {
    // The precision is 17 digits and stays set on the stream, so one call covers what is written
    // to it later. 0.1 comes out as 0.10000000000000001, which reads back as the same double.
    out.precision(std::numeric_limits<double>::max_digits10);
    return out;
}

// The text is built in a stream of its own, which does not take over the caller's precision, so
// Exact is applied again.
std::string PointText(const std::array<double, 3>& point) {
    std::ostringstream text;
    Exact(text) << point[0] << ',' << point[1] << ',' << point[2];
    return text.str();
}

// The point of the plane nearest the origin, as X,Y,Z.
std::string PlanePoint(const SectionPlane& plane) {
    // This holds for a normal of length 1: normal 0,0,1 with offset 2.5 gives 0,0,2.5.
    return PointText({plane.normal[0] * plane.offset, plane.normal[1] * plane.offset,
                      plane.normal[2] * plane.offset});
}

// The names come in ascending order of their codes. Each code needs a name, since a string cannot
// be made from null: WriteVisibility passes over codes without one, and WriteSettings does not
// call this for a set holding -1.
std::string ItemTypeList(const std::set<int>& codes) {
    std::string list;
    for (int code : codes)
        list += (list.empty() ? "" : ",") + std::string(ItemTypeNameOfCode(code));
    return list;
}

// A "set" line for every setting the window applies live, defaults too, so that the replay
// does not depend on the command line it runs under.
void WriteSettings(std::ostream& out, const ViewerOptions& o, int width, int height) {
    // These are the two words WithSetting accepts for a switch; "off" takes the switch out of the
    // command line.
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
            // The step is written only along with a result view, and after it.
            out << "set result-view " << o.resultView << "\nset step " << o.resultStep << '\n';
            break;
        case ResultSource::Automatic:  // the model's own choice, as on opening
            break;
    }
    out << "set analysis " << o.analysisCode << "\nset result-code " << o.resultCode << '\n';
    // Where a setting was left to the model or to its default, the word "default" is written in
    // place of the value held, so that the replay leaves the choice open again. WithSetting
    // handles the word by removing the option.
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
    // With transparency off, the first name of the table is written whatever level is stored, so
    // the order of kTransparencyNames matters here.
    out << "set transparency "
        << (o.transparency ? TransparencyName(o.transparencyLevel) : kTransparencyNames[0].name)
        << '\n';
    // An empty set and a set holding -1 both count as no choice of item types.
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
    // The option is the negative of the field, so a legend that is shown gives "off".
    out << "set no-legend " << onOff(!o.legend) << '\n';
    out << "set path " << NameOf(o.gpu, kPathNames) << '\n';
    // Six hex digits and the closing null take 7 of the 8 characters, for components from 0 to
    // 255. The colour 255, 128, 0 becomes ff8000.
    char color[8];
    std::snprintf(color, sizeof color, "%02x%02x%02x", o.background[0], o.background[1],
                  o.background[2]);
    out << "set background " << color << '\n';
    out << "set font " << (o.fontPath.empty() ? "default" : o.fontPath) << '\n';
    out << "set view " << o.view << '\n';
    // A negative code stands for no focus, and it must not reach ItemTypeNameOfCode.
    if (o.focusCode >= 0) {
        out << "set focus " << ItemTypeNameOfCode(o.focusCode) << '\n';
    } else {
        out << "set focus default\n";
    }
    out << "set average-elements " << onOff(o.averageElements) << '\n';
    out << "set component " << NameOf(o.vectorComponent, kComponentNames) << '\n';
    out << "set arrows " << onOff(o.arrows) << '\n';
    out << "set arrow-length " << o.arrowLength << "\nset arrow-count " << o.arrowCount << '\n';
    out << "set deform " << (o.deform.empty() ? "default" : o.deform) << '\n';
    out << "set undeformed " << onOff(o.undeformedOutline) << '\n';
    out << "set locate-extremes " << onOff(o.locateExtremes) << '\n';
    if (o.plotLineGiven) {
        out << "set plot-line " << PointText(o.plotFrom) << ':' << PointText(o.plotTo) << '\n';
    } else {
        out << "set plot-line default\n";
    }
}

// Visibility as the scene has it: by item type, then the meshsets that differ from their
// type's (the panel shows and hides them one by one, the options only by item type).
void WriteVisibility(std::ostream& out, ViewerScene& scene) {
    std::set<int> shown, hidden;
    std::string meshsetsHidden;
    for (int code = 0; code < CorvaneDrawIt::kItemTypeCodeCount; ++code) {
        const char* name = ItemTypeNameOfCode(code);
        const int count = scene.GetMeshsetCount(code);
        // Codes without a name or without meshsets in this model get no line.
        if (name == nullptr || count <= 0) continue;
        std::vector<bool> visible(static_cast<std::size_t>(count));
        bool any = false;
        for (int i = 0; i < count; ++i) {
            // Starts as false, so a meshset whose visibility is not filled in counts as hidden.
            bool one = false;
            scene.GetVisibility(code, i, one);
            visible[static_cast<std::size_t>(i)] = one;
            any = any || one;
        }
        (any ? shown : hidden).insert(code);  // shown when any of its meshsets is
        // Single meshsets are listed only for a type that is shown; for a hidden type the one line
        // for the type covers them. Three meshsets of type T with the middle one hidden give "show
        // T" and then "hide T#1".
        for (int i = 0; any && i < count; ++i) {
            if (visible[static_cast<std::size_t>(i)]) continue;
            meshsetsHidden +=
                (meshsetsHidden.empty() ? "" : ",") + std::string(name) + '#' + std::to_string(i);
        }
    }
    // The types come before the single meshsets, since showing a type after "hide T#1" would bring
    // that meshset back.
    if (!shown.empty()) out << "show " << ItemTypeList(shown) << '\n';
    if (!hidden.empty()) out << "hide " << ItemTypeList(hidden) << '\n';
    if (!meshsetsHidden.empty()) out << "hide " << meshsetsHidden << '\n';
}

// The section tool in use: the clipping plane, the slicing planes or the iso values.
void WriteSectionTool(std::ostream& out, const SceneSection& section) {
    if (section.active) {
        out << "clip " << PlanePoint(section.plane) << ':' << section.plane.normal[0] << ','
            << section.plane.normal[1] << ',' << section.plane.normal[2] << '\n';
    }
    if (!section.slices.empty()) {
        // Planes across one axis as AXIS:POS,POS...; any other as point and normal each.
        int axis = -1;
        for (int k = 0; k < 3; ++k) {
            // Only a component of exactly 1.0 counts as an axis. A normal along -x, or one
            // slightly off the axis, takes the longer form with point and normal. The planes that
            // EvenSlices makes for the panel have exact zeros and ones and so get the short form.
            if (section.slices[0].normal[k] == 1.0) axis = k;
        }
        for (const SectionPlane& plane : section.slices) {
            for (int k = 0; k < 3 && axis >= 0; ++k) {
                // One plane that differs from the axis sets it to -1, which also ends the inner
                // loop for the planes after it.
                if (plane.normal[k] != (k == axis ? 1.0 : 0.0)) axis = -1;
            }
        }
        out << "slice";
        if (axis >= 0) {
            // Along an axis the offset is the coordinate itself: two planes across z at 1 and 2.5
            // are written as "slice z:1,2.5".
            out << ' ' << "xyz"[axis] << ':';
            for (std::size_t i = 0; i < section.slices.size(); ++i) {
                out << (i == 0 ? "" : ",") << section.slices[i].offset;
            }
        } else {
            for (const SectionPlane& plane : section.slices) {
                out << ' ' << PlanePoint(plane) << ':' << plane.normal[0] << ',' << plane.normal[1]
                    << ',' << plane.normal[2];
            }
        }
        out << '\n';
    }
    if (!section.isoValues.empty()) {
        out << "iso ";
        for (std::size_t i = 0; i < section.isoValues.size(); ++i) {
            out << (i == 0 ? "" : ",") << section.isoValues[i];
        }
        out << '\n';
    }
}

}  // namespace

std::string SessionScript(WindowState& state, int windowWidth, int windowHeight) {
    std::ostringstream out;
    // The functions below write their numbers straight to this stream and rely on the precision
    // set here.
    Exact(out);
    out << "# corvane-view session of " << state.session.model.sourceName
        << "; replay with --session or --script\n";
    WriteSettings(out, state.options, windowWidth, windowHeight);
    WriteVisibility(out, *state.session.scene);
    // The colours changed in the Item types panel (or by "color"), meshset by meshset.
    for (const auto& [key, rgb] : state.colorChanges) {
        // The third part of the key is an index into the table of scene colours, and the command
        // names the colour by that row's name.
        const auto& [code, index, color] = key;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
        out << "color " << ItemTypeNameOfCode(code) << '#' << index << ' '
            << SceneColorsBegin()[color].name << ' ' << hex << '\n';
    }
    WriteSectionTool(out, state.section);
    out << "animate speed " << state.animation.speed << "\nanimate step-rate "
        << state.animation.stepsPerSecond << '\n';
    // The time is written only while the animation is on, and after "animate on". The speed and
    // step rate are written in either case.
    if (state.animation.on) out << "animate on\ntime " << state.animation.time << '\n';
    // The pinned probes where they were pinned, after the result and the deformation they read.
    if (!state.probes.Probes().empty()) out << "probe clear\n";
    for (const PinnedProbe& probe : state.probes.Probes()) {
        out << "probe " << PointText(probe.point) << '\n';
    }
    // The camera comes last, so that no earlier line, such as "set view", has the final word on
    // it. Its ten numbers are the back and up directions, the centre and half the height seen.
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
    // Closing writes out what is still buffered, so a full disk shows before the test below. A
    // file that could not be opened fails the same test, since the stream keeps its error through
    // the write and the close.
    file.close();
    if (!file) throw ViewerError(kExitRender, "cannot write the session " + path);
}

}  // namespace corvane_view
