/*
 * Builds the window's panels with ImGui for one frame and turns what the user touches into changes
 * of the WindowState. The result and display panels edit a copy of the options and hand it to
 * ApplyEdit, so an edit that fails with a ViewerError leaves the stored options alone. The item,
 * section, animation and view controls act on the scene or the state directly. BuildPanels runs
 * the settings first and the status line, legend, probe and extreme marks after them, so that
 * these are built from the state the settings have just left.
 */
#include "window/Panels.h"

#include "base/ColorScaleNames.h"
#include "base/SettingNames.h"
#include "base/ViewerError.h"
#include "drawing/Legend.h"
#include "host/ItemTypeNames.h"
#include "scene/SceneColorKey.h"
#include "window/ColorKeyStrip.h"
#include "window/DeformPanel.h"
#include "window/ExtremeMarks.h"
#include "window/LiveSettings.h"
#include "window/PanelLayout.h"
#include "window/ProbePanel.h"
#include "window/SceneColors.h"
#include "window/ToolPanels.h"
#include "window/VectorPanel.h"
#include "window/WindowState.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace corvane_view {
namespace {

using CorvaneDrawIt::CCorvaneDrawIt;

// The choices of the combo boxes, in the order they list them; their names are the command
// line's.
constexpr int kRepresentationCount = CorvaneDrawIt::RepresentationModelOutline + 1;
// The counts rest on the last enumerator of each enum, so a value added behind it would be missing
// from the list.
constexpr int kOutlineCount = CorvaneDrawIt::ModelOutlineTransparent + 1;
constexpr int kSolverCount = CorvaneDrawIt::DrawItSolverSolid2 + 1;
// Off (opaque), then the scene's levels, as the command line names them.
constexpr int kTransparencyCount = sizeof(kTransparencyNames) / sizeof(kTransparencyNames[0]);

// A combo box over names that a function gives.
template <const char* (*Name)(int)>
bool NameCombo(const char* label, int* current, int count) {
    // The lambda captures nothing and so converts to the plain function pointer ImGui takes; the
    // name function reaches it as a template argument instead.
    return ImGui::Combo(
        label, current,
        [](void*, int index, const char** text) {
            *text = Name(index);
            return true;
        },
        nullptr, count);
}
const char* OutlineNameAt(int index) {
    return ModelOutlineName(static_cast<CorvaneDrawIt::eModelOutline>(index));
}
const char* TransparencyNameAt(int index) { return kTransparencyNames[index].name; }
constexpr int kLightingCount = sizeof(kLightingNames) / sizeof(kLightingNames[0]);
const char* LightingNameAt(int index) { return kLightingNames[index].name; }

// Keeps the edited copy as the current options only once the session has taken it. On a
// ViewerError the options stay as they were, so the controls show the old values again in the next
// frame, and the reason goes to the status line.
void ApplyEdit(WindowState& state, const ViewerOptions& edited) {
    try {
        const LiveChange change = ApplyLiveSettings(state.session, state.options, edited);
        state.options = edited;
        // An edit without a problem leaves the status text alone here.
        if (!change.problem.empty()) state.status = change.problem;
        state.AfterSceneChange();
    } catch (const ViewerError& error) {
        state.status = std::string("cannot apply: ") + error.what();
    }
}

// A combo over a table of names; true when the user chose another value.
template <class Value, std::size_t N>
bool NamedCombo(const char* label, Value& value, const NamedValue<Value> (&table)[N]) {
    bool changed = false;
    if (ImGui::BeginCombo(label, NameOf(value, table))) {
        for (const NamedValue<Value>& row : table) {
            // Clicking the row already chosen reports no change, so the scene is not worked
            // through for nothing.
            if (ImGui::Selectable(row.name, row.value == value) && row.value != value) {
                value = row.value;
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    return changed;
}

// The colour scale as the command line sets it: map, direction, style, bands, spacing and a
// fixed range (taken from the current one when first ticked).
bool ColorScaleControls(ViewerOptions& edit, const ViewerSession& session) {
    ColorScale& scale = edit.colorScale;
    bool changed = NamedCombo("color map", scale.map, kColorMapNames);
    changed |= NamedCombo("direction", scale.reversed, kMapDirectionNames);
    changed |= NamedCombo("style", scale.continuous, kScaleStyleNames);
    // A continuous scale hides the slider but keeps the number of bands, so switching back brings
    // the same bands again.
    if (!scale.continuous) {
        changed |=
            ImGui::SliderInt("bands", &scale.bands, ColorMap::kMinBands, ColorMap::kMaxBands);
    }
    changed |= NamedCombo("scale", scale.logarithmic, kScaleSpacingNames);
    if (ImGui::Checkbox("fixed range", &edit.rangeGiven)) {
        if (edit.rangeGiven) {
            edit.rangeMin = session.context.rangeMin;
            edit.rangeMax = session.context.rangeMax;
        }
        changed = true;
    }
    if (edit.rangeGiven) {
        double bounds[2] = {edit.rangeMin, edit.rangeMax};
        ImGui::InputScalarN("min, max", ImGuiDataType_Double, bounds, 2);
        // A pair whose maximum is not above its minimum is dropped: 12 and 10 leave the range in
        // the options as it was.
        if (ImGui::IsItemDeactivatedAfterEdit() && bounds[1] > bounds[0]) {
            edit.rangeMin = bounds[0];
            edit.rangeMax = bounds[1];
            changed = true;
        }
    }
    return changed;
}

void ResultPanel(WindowState& state) {
    if (!ImGui::CollapsingHeader("Result", ImGuiTreeNodeFlags_DefaultOpen)) return;
    // The controls below write to this copy and only set changed. One ApplyEdit near the end then
    // passes on the whole edit, so a click that alters several fields is applied as one.
    ViewerOptions edit = state.options;
    bool changed = false;
    // The sources: none, the computed filling time, and every view the model can show.
    std::string current = state.session.result.active ? state.session.result.title : "none";
    if (ImGui::BeginCombo("result", current.c_str())) {
        if (ImGui::Selectable("none", !state.session.result.active)) {
            edit.resultSource = ResultSource::None;
            changed = true;
        }
        if (ImGui::Selectable("computed filling time")) {
            edit.resultSource = ResultSource::Computed;
            // An analysis code of 0 gives way to 1, while any other is kept. Choosing a view below
            // does the same.
            if (edit.analysisCode == 0) edit.analysisCode = 1;
            changed = true;
        }
        for (const MeshView& view : state.session.model.views) {
            // Views that cannot be shown get no row, so the number in a label is the view's own
            // index and not a count of the rows. It also keeps two views of the same name apart,
            // since ImGui takes the label as the id.
            if (!view.Selectable()) continue;
            const std::string label = std::to_string(view.index) + ": " + view.name;
            if (ImGui::Selectable(label.c_str())) {
                edit.resultSource = ResultSource::View;
                edit.resultView = view.index;
                // The step of the view before may lie beyond the new view's last one, so each view
                // starts at its first.
                edit.resultStep = 0;
                if (edit.analysisCode == 0) edit.analysisCode = 1;
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    // resultView is used as a position in the list here, so a view's index must equal its place in
    // views. A number past the end gets no step slider.
    if (edit.resultSource == ResultSource::View &&
        edit.resultView < static_cast<int>(state.session.model.views.size())) {
        const int steps = state.session.model.views[edit.resultView].stepCount;
        // Steps count from 0: a view with 12 steps gets a slider from 0 to 11, and one with a
        // single step gets none.
        if (steps > 1) changed |= ImGui::SliderInt("step", &edit.resultStep, 0, steps - 1);
    }
    changed |= VectorControls(state.session.result, edit);
    changed |= DeformControls(state.session.model, edit);
    changed |= ImGui::InputInt("analysis", &edit.analysisCode);
    changed |= ImGui::InputInt("result code", &edit.resultCode);
    // The number fields accept whatever is typed, so both codes are brought into range before the
    // edit goes out: 9 typed as the analysis is applied as 8.
    edit.analysisCode = std::clamp(edit.analysisCode, 0, 8);
    edit.resultCode = std::clamp(edit.resultCode, 0, 9999);
    // The solver the settings record holds (the model's choice unless one was given).
    int solver = std::clamp(state.session.database->Settings().solverKind, 0, kSolverCount - 1);
    if (NameCombo<SolverName>("solver", &solver, kSolverCount)) {
        // Written only when the user chooses, so that showing the model's solver does not turn it
        // into a given one.
        edit.solverKind = solver;
        changed = true;
    }
    if (changed) ApplyEdit(state, edit);
    // Read after ApplyEdit, so the text gives the range that the edit has just produced.
    if (state.session.context.rangeValid) {
        ImGui::Text("range %s to %s", FormatValue(state.session.context.rangeMin).c_str(),
                    FormatValue(state.session.context.rangeMax).c_str());
    }
}

void DisplayPanel(WindowState& state) {
    if (!ImGui::CollapsingHeader("Display", ImGuiTreeNodeFlags_DefaultOpen)) return;
    ViewerOptions edit = state.options;
    bool changed = false;
    // Row 0 is the scene's choice, so the representations are shifted up by one: the enum's value
    // 2 is row 3.
    int representation = edit.representationGiven ? static_cast<int>(edit.representation) + 1 : 0;
    const char* shown =
        representation == 0
            ? "scene's choice"
            : RepresentationName(static_cast<CorvaneDrawIt::eRepresentation>(representation - 1));
    if (ImGui::BeginCombo("representation", shown)) {
        if (ImGui::Selectable("scene's choice", representation == 0)) {
            edit.representationGiven = false;
            changed = true;
        }
        for (int r = 0; r < kRepresentationCount; ++r) {
            const auto name = RepresentationName(static_cast<CorvaneDrawIt::eRepresentation>(r));
            if (ImGui::Selectable(name, representation == r + 1)) {
                edit.representationGiven = true;
                edit.representation = static_cast<CorvaneDrawIt::eRepresentation>(r);
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    int outline = static_cast<int>(edit.outline);
    if (NameCombo<OutlineNameAt>("outline", &outline, kOutlineCount)) {
        edit.outline = static_cast<CorvaneDrawIt::eModelOutline>(outline);
        changed = true;
    }
    // Looks for the row that holds the level in use. The search starts behind row 0, which is
    // "off", and a level that matches no row is shown as off too.
    int level = 0;  // off
    for (int i = 1; edit.transparency && i < kTransparencyCount; ++i) {
        if (kTransparencyNames[i].value == edit.transparencyLevel) level = i;
    }
    if (NameCombo<TransparencyNameAt>("transparency", &level, kTransparencyCount)) {
        // Choosing "off" clears the flag alone and leaves the level in the options.
        edit.transparency = level != 0;
        if (edit.transparency) {
            edit.transparencyLevel =
                static_cast<CCorvaneDrawIt::eTransparencyLevel>(kTransparencyNames[level].value);
        }
        changed = true;
    }
    if (edit.transparency && ImGui::TreeNode("transparent item types")) {
        // An empty set stands for all types, so every box is ticked then.
        const bool all = edit.transparentCodes.empty();
        for (const ViewerScene::Entry& entry : state.session.scene->Entries()) {
            const int code = entry.record->itemTypeCode;
            // There is an entry for each meshset, numbered by childId within its type. Taking
            // number 0 alone gives one checkbox for a type.
            if (entry.record->childId != 0) continue;
            bool chosen = all || edit.transparentCodes.count(code) != 0;
            if (ImGui::Checkbox(ItemTypeNameOfCode(code), &chosen)) {
                // The implied "all" is written out before a code is taken away, since erasing from
                // an empty set would leave it empty and still mean all. With types 2, 5 and 7,
                // unticking 5 leaves 2 and 7.
                if (all) {
                    for (const ViewerScene::Entry& other : state.session.scene->Entries()) {
                        edit.transparentCodes.insert(other.record->itemTypeCode);
                    }
                }
                if (chosen) {
                    edit.transparentCodes.insert(code);
                } else {
                    edit.transparentCodes.erase(code);
                }
                // Unticking the last type would leave the set empty, which means all again. The -1
                // keeps it filled and matches no type, as the codes count from 0.
                if (edit.transparentCodes.empty()) edit.transparentCodes.insert(-1);
                changed = true;
            }
        }
        ImGui::TreePop();
    }
    changed |= ColorScaleControls(edit, state.session);
    int lighting = static_cast<int>(edit.lighting);
    if (NameCombo<LightingNameAt>("lighting", &lighting, kLightingCount)) {
        edit.lighting = kLightingNames[lighting].value;
        changed = true;
    }
    changed |= ImGui::Checkbox("model colours", &edit.keepModelColors);
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("items without the result keep their model colours");
    float angle = static_cast<float>(edit.featureAngle);
    ImGui::SliderFloat("feature angle", &angle, 0.0f, 180.0f, "%.0f deg");
    if (ImGui::IsItemDeactivatedAfterEdit()) {  // the surfaces are rebuilt once, on release
        edit.featureAngle = angle;
        changed = true;
    }
    if (changed) ApplyEdit(state, edit);

    // The background, the legend and the extreme marks need nothing from the session, so they go
    // straight into the options with a redraw. They must come after ApplyEdit, which overwrites
    // state.options with the copy taken at the top and would undo them.
    float background[3];
    for (int k = 0; k < 3; ++k) background[k] = state.options.background[k] / 255.0f;
    if (ImGui::ColorEdit3("background", background)) {
        for (int k = 0; k < 3; ++k) {
            // Rounding brings an untouched channel back to its own byte: 128 becomes 0.50196 as a
            // float, and times 255 it rounds to 128 again, where cutting could lose one.
            state.options.background[k] = static_cast<unsigned char>(
                std::lround(std::clamp(background[k], 0.0f, 1.0f) * 255));
        }
        state.redraw = true;
    }
    // The |= keeps a redraw that something else has already asked for in this frame.
    state.redraw |= ImGui::Checkbox("legend", &state.options.legend);
    state.redraw |= ImGui::Checkbox("mark the minimum and maximum", &state.options.locateExtremes);
    bool gpu = state.options.gpu;
    if (ImGui::Checkbox("vertex buffers (GPU path)", &gpu)) {
        state.options.gpu = gpu;
        state.SceneChanged();
    }
}

// One colour button per colour; a change goes to count meshsets of the code from index.
void ColorControls(WindowState& state, int code, int index, int count) {
    ViewerScene& scene = *state.session.scene;
    for (const SceneColor* it = SceneColorsBegin(); it != SceneColorsEnd(); ++it) {
        const SceneColor& entry = *it;
        // The button shows the colour of the meshset at index. In a type's row that is the first
        // one, which stands for the type even when its meshsets differ.
        unsigned char rgb[3] = {0, 0, 0};
        (scene.*entry.get)(code, index, rgb[0], rgb[1], rgb[2]);
        float color[3] = {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f};
        ImGui::SameLine();
        if (ImGui::ColorEdit3(entry.name, color,
                              ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoLabel)) {
            for (int k = 0; k < 3; ++k) {
                rgb[k] =
                    static_cast<unsigned char>(std::lround(std::clamp(color[k], 0.0f, 1.0f) * 255));
            }
            // A type's row passes index 0 and its full count, so the change reaches all its
            // meshsets; a meshset's own row passes its index and a count of 1.
            for (int i = index; i < index + count; ++i) {
                SetMeshsetColor(state, code, i, entry, {rgb[0], rgb[1], rgb[2]});
            }
        }
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s colour", entry.name);
    }
}

// Searches the entries for the meshset numbered index within its type. A pair that is not found
// gives an empty text, so the row then shows its number alone.
std::string MaterialOf(const ViewerScene& scene, int code, int index) {
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        if (entry.record->itemTypeCode == code && entry.record->childId == index) {
            return entry.record->material;
        }
    }
    return "";
}

void ItemsPanel(WindowState& state) {
    if (!ImGui::CollapsingHeader("Item types and meshsets", ImGuiTreeNodeFlags_DefaultOpen)) return;
    ViewerScene& scene = *state.session.scene;
    for (int code = 0; code < CorvaneDrawIt::kItemTypeCodeCount; ++code) {
        const int count = scene.GetMeshsetCount(code);
        if (count <= 0) continue;
        // The boxes, trees and colour buttons carry the same labels in each row. The type's code,
        // and further down the meshset's number, keep their ImGui ids apart, and each PushID needs
        // its PopID on the way out.
        ImGui::PushID(code);
        // The type's box is ticked as soon as one of its meshsets shows. A type shown in part
        // therefore looks ticked, and the first click hides all of it, the second shows all.
        bool visible = false;
        for (int i = 0; i < count; ++i) {
            bool one = false;
            scene.GetVisibility(code, i, one);
            visible = visible || one;
        }
        if (ImGui::Checkbox("##type", &visible)) {
            scene.SetTypeVisibility(code, visible);
            state.AfterSceneChange();
        }
        // The name on the checkbox's line and the colours on the next, so that a long item
        // type name is never cut by the panel's edge.
        ImGui::SameLine();
        // The answer is kept, because the type's colours come before the meshset rows. TreePop may
        // be called only for a node that is open.
        const bool open = ImGui::TreeNode("type", "%s (%d)", ItemTypeNameOfCode(code), count);
        ImGui::TextDisabled("   colours");
        ColorControls(state, code, 0, count);
        if (open) {
            for (int i = 0; i < count; ++i) {
                ImGui::PushID(i);
                bool one = false;
                scene.GetVisibility(code, i, one);
                if (ImGui::Checkbox("##meshset", &one)) {
                    scene.SetVisibility(code, i, one);
                    state.AfterSceneChange();
                }
                ImGui::SameLine();
                ImGui::TextWrapped("%d %s", i, MaterialOf(scene, code, i).c_str());
                ImGui::TextDisabled("   colours");
                ColorControls(state, code, i, 1);
                ImGui::PopID();
            }
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
}

void SectionPanel(WindowState& state) {
    if (!ImGui::CollapsingHeader("Section", ImGuiTreeNodeFlags_DefaultOpen)) return;
    const std::string reason = state.SectionUnavailableReason();
    bool on = state.section.active;
    // Greyed out only while the clip is off, so that a section already on can still be switched
    // off when a reason against it turns up.
    ImGui::BeginDisabled(!reason.empty() && !on);
    if (ImGui::Checkbox("clip with a plane", &on)) state.SetSection(on);
    ImGui::EndDisabled();
    if (!reason.empty()) ImGui::TextWrapped("Clipping is off: %s.", reason.c_str());
    SlicingAndIsoControls(state);
    if (!state.section.active) return;
    const BoundingBox& box = state.session.box;
    static const char* kAxes[] = {"x", "y", "z", "free"};
    int axis = state.sectionAxis;
    SectionPlane plane = state.section.plane;
    bool changed = false;
    if (ImGui::Combo("normal", &axis, kAxes, 4)) {
        // An axis puts the plane across it through the middle of the box: with x from 10 to 30 the
        // normal becomes (1, 0, 0) and the offset 20. Choosing "free" keeps the plane as it is
        // until an angle is moved.
        if (axis < 3) {
            const double middle = 0.5 * (box.min[axis] + box.max[axis]);
            plane = SectionPlane{};
            for (int k = 0; k < 3; ++k) plane.normal[k] = k == axis ? 1.0 : 0.0;
            plane.offset = middle;
        }
        // Stored at once, so the angle sliders below appear or go in this same frame.
        state.sectionAxis = axis;
        changed = true;
    }
    if (state.sectionAxis == 3) {
        float angles[2] = {static_cast<float>(state.freeAngles[0]),
                           static_cast<float>(state.freeAngles[1])};
        const bool moved = ImGui::SliderFloat2("angles", angles, -180.0f, 180.0f, "%.0f");
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip("azimuth and elevation of the normal, degrees");
        }
        if (moved) {
            state.freeAngles[0] = angles[0];
            // The two sliders share one range, so the elevation is held to 90 degrees either way
            // here.
            state.freeAngles[1] = std::clamp(angles[1], -90.0f, 90.0f);
            const double a = state.freeAngles[0] * M_PI / 180.0,
                         e = state.freeAngles[1] * M_PI / 180.0;
            const double centre[3] = {0.5 * (box.min[0] + box.max[0]),
                                      0.5 * (box.min[1] + box.max[1]),
                                      0.5 * (box.min[2] + box.max[2])};
            const double along = plane.Distance(centre);
            // The azimuth turns from x towards y and the elevation lifts towards z: 90 and 0
            // degrees give the y axis, and an elevation of 90 gives z. The result has unit length
            // for any pair of angles.
            plane.normal[0] = std::cos(e) * std::cos(a);
            plane.normal[1] = std::cos(e) * std::sin(a);
            plane.normal[2] = std::sin(e);
            plane.offset = 0.0;
            plane.offset = plane.Distance(centre) + along;
            changed = true;
        }
    }
    // The offset runs over the box's extent along the normal.
    double lo = 0.0, hi = 0.0;
    // Projects the box's eight corners on the normal. The bits of corner choose between the box's
    // ends, so corner 5 takes the largest x, the smallest y and the largest z. Adding the offset
    // back to the distance leaves the position along the normal alone, so the bounds do not depend
    // on where the plane stands now.
    for (int corner = 0; corner < 8; ++corner) {
        const double p[3] = {(corner & 1) ? box.max[0] : box.min[0],
                             (corner & 2) ? box.max[1] : box.min[1],
                             (corner & 4) ? box.max[2] : box.min[2]};
        const double d = plane.Distance(p) + plane.offset;
        lo = corner == 0 ? d : std::min(lo, d);
        hi = corner == 0 ? d : std::max(hi, d);
    }
    // The slider works on a float, and the plane's double is overwritten only when the slider
    // moves, so showing the panel costs no precision.
    float offset = static_cast<float>(plane.offset);
    if (ImGui::SliderFloat("position", &offset, static_cast<float>(lo), static_cast<float>(hi))) {
        plane.offset = offset;
        changed = true;
    }
    ImGui::TextDisabled("Ctrl + drag in the view moves the plane");
    if (changed) {
        state.SetSectionPlane(plane);
        state.sectionAxis = axis;  // "free" stays chosen while the plane is still across an axis
    }
}

// The time steps of a transient view, played one after another.
void StepsControls(WindowState& state) {
    const int steps = state.ResultSteps();
    // With fewer than two steps there is nothing to play, and the controls are left out.
    if (steps < 2) return;
    FillingAnimation& animation = state.animation;
    // Steps count from 0 in the options and from 1 on the panel.
    ImGui::Text("Steps of the view (%d of %d)", state.options.resultStep + 1, steps);
    if (ImGui::Button(animation.stepsPlaying ? "pause steps" : "play steps")) {
        animation.stepsPlaying = !animation.stepsPlaying;
        // Set back on each press, so that no waiting time from before a pause is carried into the
        // next run.
        animation.sinceStep = 0.0;
    }
    ImGui::SameLine();
    // ImGui does not show what follows ##, but it takes it into the id. The melt front's buttons
    // are labelled < and > as well, and without the suffix the two pairs would clash.
    if (ImGui::Button("<##step")) state.ShowResultStep(state.options.resultStep - 1);
    ImGui::SameLine();
    if (ImGui::Button(">##step")) state.ShowResultStep(state.options.resultStep + 1);
    float rate = static_cast<float>(animation.stepsPerSecond);
    if (ImGui::SliderFloat("steps/s", &rate, static_cast<float>(FillingAnimation::kStepRateMin),
                           static_cast<float>(FillingAnimation::kStepRateMax), "%.1f")) {
        // As a double within the bounds, which a float at the slider's end may miss.
        animation.stepsPerSecond = std::clamp<double>(rate, FillingAnimation::kStepRateMin,
                                                      FillingAnimation::kStepRateMax);
    }
}

void AnimationPanel(WindowState& state) {
    if (!ImGui::CollapsingHeader("Animation", ImGuiTreeNodeFlags_DefaultOpen)) return;
    StepsControls(state);
    const std::string reason = state.AnimationUnavailableReason();
    bool on = state.animation.on;
    // As with the section, an animation that is already on can be switched off even when a reason
    // against it is given.
    ImGui::BeginDisabled(!reason.empty() && !on);
    if (ImGui::Checkbox("melt front", &on)) state.SetAnimation(on);
    ImGui::EndDisabled();
    if (!reason.empty()) ImGui::TextWrapped("No animation: %s.", reason.c_str());
    // Read from the state and not from the local copy, so that the controls follow what
    // SetAnimation left there.
    if (!state.animation.on) return;
    if (ImGui::Button(state.animation.playing ? "pause" : "play")) {
        state.animation.playing = !state.animation.playing;
        // Play pressed at the end of the range starts over from its minimum; anywhere else it goes
        // on from the time shown.
        if (state.animation.playing && state.animation.time >= state.session.context.rangeMax) {
            state.SetAnimationTime(state.session.context.rangeMin);
        }
    }
    // One press moves by an equal part of the range: 0 to 5 in 50 steps gives 0.1.
    const double step =
        (state.session.context.rangeMax - state.session.context.rangeMin) / state.animation.steps;
    ImGui::SameLine();
    if (ImGui::Button("<")) state.SetAnimationTime(state.animation.time - step);
    ImGui::SameLine();
    if (ImGui::Button(">")) state.SetAnimationTime(state.animation.time + step);
    float time = static_cast<float>(state.animation.time);
    if (ImGui::SliderFloat("time", &time, static_cast<float>(state.session.context.rangeMin),
                           static_cast<float>(state.session.context.rangeMax))) {
        state.SetAnimationTime(time);
    }
    float speed = static_cast<float>(state.animation.speed);
    if (ImGui::SliderFloat("speed", &speed, static_cast<float>(FillingAnimation::kSpeedMin),
                           static_cast<float>(FillingAnimation::kSpeedMax),
                           "%.2f of the range/s")) {
        // Clamped as a double for the same reason as the step rate above.
        state.animation.speed =
            std::clamp<double>(speed, FillingAnimation::kSpeedMin, FillingAnimation::kSpeedMax);
    }
}

void ReportPanel(WindowState& state) {
    // Closed until the user opens it, and the report's text is asked for only while it is open.
    if (!ImGui::CollapsingHeader("Scene report")) return;
    ImGui::TextUnformatted(state.ReportText().c_str());
}

void ViewPanel(WindowState& state, double aspect) {
    if (!ImGui::CollapsingHeader("View")) return;
    ViewerSession& session = state.session;
    int column = 0;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // Three equal buttons and the two gaps between them fill the row: 250 units with gaps of 8
    // give (250 - 16) / 3 = 78 each.
    const float buttonWidth = (ImGui::GetContentRegionAvail().x - 2.0f * spacing) / 3.0f;
    for (const ViewPreset* preset = ViewPresetsBegin(); preset != ViewPresetsEnd(); ++preset) {
        // Buttons 0, 3, 6 and so on begin a new row; the others stay on the line of the one
        // before.
        if (column++ % 3 != 0) ImGui::SameLine();
        if (ImGui::Button(preset->name, ImVec2(buttonWidth, 0))) {
            // The surface points are gathered at the click, so the fit goes by what is visible
            // now. The aspect is that of the 3D view's area, not of the whole window.
            state.camera.SetView(*preset, session.box,
                                 session.scene->VisibleSurfacePoints(*session.database), aspect);
            state.redraw = true;
        }
    }
    if (ImGui::Button("fit (F)")) {
        state.camera.Fit(session.box, session.scene->VisibleSurfacePoints(*session.database),
                         aspect);
        state.redraw = true;
    }
    // This button and the next only leave a request in the state; no picture or session is written
    // while the panels are being built.
    if (ImGui::Button("screenshot (S)")) ++state.screenshotsAsked;
    ImGui::SameLine();
    if (ImGui::Button("save session")) state.sessionAsked = true;
    ImGui::TextDisabled("Left drag: orbit. Right or middle drag: pan.");
    ImGui::TextDisabled("Wheel: zoom about the cursor. Click: pick.");
    ImGui::TextDisabled("Shift+click: pin a probe.");
    ImGui::TextDisabled("Keys: F fit, R reset, 1-9 views, Space play,");
    ImGui::TextDisabled("S screenshot, Esc close.");
}

void Legend(WindowState& state, const PanelLayout& layout, double windowWidth) {
    ViewerSession& session = state.session;
    if (!LegendShown(state)) return;
    if (!session.ShowsResult()) {  // the key of the model colours in the same strip
        const ViewArea strip{windowWidth - layout.legendWidth, 0.0, layout.legendWidth,
                             layout.view.height};
        DrawColorKeyStrip(SceneColorKey(*session.scene), strip, state.options.background);
        return;
    }
    const ColorMap& map = session.context.colorMap;
    // Drawn under the panels, inside the legend's own strip at the right of the view, so that it
    // never lies over the model or a panel; its text contrasts with the background as in the
    // offscreen pictures.
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const Rgb text = TextColorFor(state.options.background);
    const ImU32 ink = IM_COL32(text[0], text[1], text[2], 255);
    const float strip = static_cast<float>(windowWidth - layout.legendWidth);
    const float margin = 10.0f;
    const float titleWidth = static_cast<float>(layout.legendWidth) - 2.0f * margin;
    // A long title wraps, so its height is measured at the same width it is drawn with below, and
    // the bar starts under its last line.
    const float titleHeight =
        ImGui::CalcTextSize(session.result.title.c_str(), nullptr, false, titleWidth).y;
    const float barWidth = 26.0f;
    // The bar moves left in a narrow strip, so that the tick labels keep their room; the room of
    // an over-range triangle is kept above it.
    const float x = strip + margin + std::min(20.0f, 0.1f * static_cast<float>(layout.legendWidth)),
                y = margin + titleHeight + 16.0f + barWidth;
    // The bar gets the height left below its top, less the margin, 20 units and the room of an
    // under-range triangle, and stays between 40 and 420. In a view 452 high with y at 70 that is
    // 452 - 70 - 10 - 20 - 26 = 326.
    const float barHeight = std::max(
        40.0f,
        std::min(420.0f, static_cast<float>(layout.view.height) - y - margin - 20.0f - barWidth));
    draw->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(strip + margin, margin), ink,
                  session.result.title.c_str(), nullptr, titleWidth);
    if (map.Continuous()) {
        // Fills the bar from the foot upwards in rows one unit high, each with the colour at its
        // middle: in a bar of 400 units, row 0 takes the map at 0.5 / 400.
        for (int row = 0; row < static_cast<int>(barHeight); ++row) {
            const Rgb c = map.At((row + 0.5) / barHeight);
            const float at = y + barHeight - 1.0f - row;
            draw->AddRectFilled(ImVec2(x, at), ImVec2(x + barWidth, at + 1.0f),
                                IM_COL32(c[0], c[1], c[2], 255));
        }
    } else {
        const int bands = map.Bands();
        for (int b = 0; b < bands; ++b) {
            const Rgb& c = map.Band(b);
            // Band 0 lies at the foot, while y grows downwards. With 4 bands on 200 units, band 3
            // starts at the top of the bar and band 0 starts 150 below it.
            const float top = y + barHeight * (bands - 1 - b) / bands;
            // The extra unit lets neighbouring bands overlap, so that no gap shows where a band's
            // edge falls between two pixels.
            draw->AddRectFilled(ImVec2(x, top),
                                ImVec2(x + barWidth, top + barHeight / bands + 1.0f),
                                IM_COL32(c[0], c[1], c[2], 255));
        }
    }
    // The frame comes after the fills, which would otherwise cover its lines.
    draw->AddRect(ImVec2(x, y), ImVec2(x + barWidth, y + barHeight), ink);
    if (state.options.rangeGiven) {
        // Values outside the fixed range: the over- and under-range colours as triangles.
        const Rgb &over = map.Over(), &under = map.Under();
        // The tip ends 3 + 26 = 29 units above the bar, within the 42 that y keeps free below the
        // title.
        draw->AddTriangleFilled(ImVec2(x, y - 3.0f), ImVec2(x + barWidth, y - 3.0f),
                                ImVec2(x + barWidth / 2, y - 3.0f - barWidth),
                                IM_COL32(over[0], over[1], over[2], 255));
        const float bottom = y + barHeight + 3.0f;
        draw->AddTriangleFilled(ImVec2(x, bottom), ImVec2(x + barWidth / 2, bottom + barWidth),
                                ImVec2(x + barWidth, bottom),
                                IM_COL32(under[0], under[1], under[2], 255));
    }
    // The ticks of the offscreen legend, over the range the colours span.
    const double lo = session.context.rangeMin, hi = session.context.rangeMax;
    for (const LegendTick& tick : LegendTicks(map, lo, hi, 8)) {
        // A tick's position runs from 0 at the foot to 1 at the top, hence the 1 - position: 0.25
        // on a bar of 400 units lies 300 below its top.
        const float at = y + barHeight * static_cast<float>(1.0 - tick.position);
        draw->AddLine(ImVec2(x + barWidth, at), ImVec2(x + barWidth + 4.0f, at), ink);
        draw->AddText(ImVec2(x + barWidth + 7.0f, at - 7.0f), ink, tick.label.c_str());
    }
    if (state.animation.on) {
        // The mark is placed by the map's own Position and not by a plain division, so that it
        // follows the same rule as the colours beside it.
        const float at =
            y + barHeight * static_cast<float>(1.0 - map.Position(state.animation.time,
                                                                  session.context.rangeMin,
                                                                  session.context.rangeMax));
        draw->AddLine(ImVec2(x - 6.0f, at), ImVec2(x + barWidth + 4.0f, at), ink, 2.0f);
    }
}

// The settings at the left, in their strip.
void SettingsPanel(WindowState& state, const PanelLayout& layout) {
    // The place and size come from the SetNextWindow calls in BuildPanels. ImGui gives them to the
    // next window begun, so no other may begin in between.
    ImGui::Begin("corvane-view", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    if (layout.compact) {
        if (ImGui::Button("< hide the settings (P)")) state.panelsOpenWhenCompact = false;
    }
    ImGui::TextWrapped("%s", state.session.model.sourceName.c_str());
    // The fields take what the longest label leaves, so that no label is cut.
    const float labels =
        ImGui::CalcTextSize("representation").x + ImGui::GetStyle().ItemInnerSpacing.x;
    // Applies to the fields of all the panels up to the PopItemWidth, and never goes below 60
    // units however narrow the strip is.
    ImGui::PushItemWidth(std::max(60.0f, ImGui::GetContentRegionAvail().x - labels));
    // Each panel copies the options when its turn comes, so an edit applied by the result panel is
    // already in the display panel's copy.
    ResultPanel(state);
    DisplayPanel(state);
    SectionPanel(state);
    AnimationPanel(state);
    ItemsPanel(state);
    ViewPanel(state, layout.view.width / layout.view.height);
    ReportPanel(state);
    ImGui::PopItemWidth();
    ImGui::End();
}

// The status line along the foot of the view.
void StatusLine(WindowState& state, const PanelLayout& layout, double windowWidth,
                double windowHeight, double framesPerSecond) {
    const float panelWidth = static_cast<float>(layout.panelWidth);
    const float statusHeight = static_cast<float>(layout.statusHeight);
    ImGui::SetNextWindowPos(ImVec2(panelWidth, static_cast<float>(windowHeight) - statusHeight));
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(windowWidth) - panelWidth, statusHeight));
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin("status", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoNav);
    // The frame rate keeps its place at the right; the status is clipped before it, and shown
    // whole in a tooltip.
    char fps[32];
    std::snprintf(fps, sizeof(fps), "%.0f fps", framesPerSecond);
    const ImGuiStyle& style = ImGui::GetStyle();
    // Counted from the status window's own left edge. The text's width and the padding are taken
    // off so that the figure ends at the right edge, and a very narrow window still leaves it 10
    // units in.
    const float fpsX = std::max(10.0f, static_cast<float>(windowWidth) - panelWidth -
                                           ImGui::CalcTextSize(fps).x - style.WindowPadding.x);
    const ImVec2 start = ImGui::GetCursorScreenPos();
    // SameLine counts from the window's edge but the clip rectangle is in screen coordinates, so
    // the window's position is added here.
    const float clipRight = ImGui::GetWindowPos().x + fpsX - style.ItemSpacing.x;
    ImGui::PushClipRect(start, ImVec2(clipRight, start.y + ImGui::GetTextLineHeight()), true);
    // Printed without formatting, so a percent sign in a file name or message shows as it is.
    ImGui::TextUnformatted(state.status.c_str());
    ImGui::PopClipRect();
    // Still asks about the status text, the last item submitted; the frame rate must therefore
    // come after this test.
    if (ImGui::IsItemHovered() && !state.status.empty()) {
        ImGui::SetTooltip("%s", state.status.c_str());
    }
    ImGui::SameLine(fpsX);
    ImGui::TextUnformatted(fps);
    ImGui::End();
}

}  // namespace

// The colour key is built only when the legend is on and no result shows, since the tests stop at
// the first one that settles the answer.
bool LegendShown(WindowState& state) {
    // As offscreen: without a result, a key of the model colours when two or more meshsets show.
    return state.options.legend &&
           (state.session.ShowsResult() || SceneColorKey(*state.session.scene).size() >= 2);
}

// Must run within an ImGui frame, with a layout made for the same window size, because the strips
// are placed from both.
void BuildPanels(WindowState& state, const PanelLayout& layout, double windowWidth,
                 double windowHeight, double framesPerSecond) {
    const float panelWidth = static_cast<float>(layout.panelWidth);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(panelWidth, static_cast<float>(windowHeight)));
    if (layout.collapsed) {
        // A small window: only the button that opens the settings.
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(2.0f, 4.0f));
        ImGui::Begin("settings", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings);
        // The button fills the strip less the padding of 2 on either side: 28 - 4 = 24. The click
        // changes only the flag, so this frame still shows the closed strip and the settings open
        // with a later layout.
        if (ImGui::Button(">", ImVec2(panelWidth - 4.0f, 0))) state.panelsOpenWhenCompact = true;
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("show the settings (P)");
        ImGui::End();
        ImGui::PopStyleVar();
    } else {
        SettingsPanel(state, layout);
    }
    StatusLine(state, layout, windowWidth, windowHeight, framesPerSecond);
    Legend(state, layout, windowWidth);
    ProbePanel(state, layout.view);
    DrawExtremeMarks(state, layout.view);
}

}  // namespace corvane_view
