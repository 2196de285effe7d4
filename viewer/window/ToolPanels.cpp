/*
 * Builds the panel controls for slicing planes and iso-surfaces and passes changes on to the
 * window state. Both functions work alike: they ask whether the tool is available, take the
 * checkbox from the scene's active tool, and call the state's setter only in a frame where a
 * control changed. Turning a tool off is done by setting an empty list. The axis, counts, shift
 * and iso value live in WindowState, so they are still there when the tool is turned on again.
 */
#include "window/ToolPanels.h"

#include "base/SectionTool.h"
#include "drawing/IsoSurface.h"

#include <imgui.h>

#include <algorithm>

namespace corvane_view {
namespace {

// These limits bound the sliders and the clamps below.
constexpr int kMostPanelSlices = 20;
constexpr int kMostPanelIsoValues = 10;

// count planes normal to the axis spread evenly over the box, each moved by shift spacings.
std::vector<SectionPlane> EvenSlices(const BoundingBox& box, int axis, int count, double shift) {
    std::vector<SectionPlane> planes;
    // Dividing by count + 1 keeps the planes off the ends of the box. For a box from 0 to 10 and 4
    // planes the spacing is 2 and the offsets are 2, 4, 6 and 8; a shift of 0.5 moves them to 3,
    // 5, 7 and 9. With shifts from -0.5 to 0.5 the planes stay inside.
    const double spacing = (box.max[axis] - box.min[axis]) / (count + 1);
    for (int i = 0; i < count; ++i) {
        SectionPlane plane;
        for (int k = 0; k < 3; ++k) plane.normal[k] = k == axis ? 1.0 : 0.0;
        plane.offset = box.min[axis] + (i + 1 + shift) * spacing;
        planes.push_back(plane);
    }
    return planes;
}

void SlicingControls(WindowState& state) {
    const std::string reason = state.session.ToolUnavailableReason(kToolSlicing);
    const bool active = state.session.scene->ActiveTool() == kToolSlicing;
    bool on = active;
    // The checkbox is greyed out only while the tool is off, so a tool that becomes unavailable
    // while in use can still be turned off.
    ImGui::BeginDisabled(!reason.empty() && !on);
    const bool toggled = ImGui::Checkbox("slice", &on);
    ImGui::EndDisabled();
    if (!reason.empty()) ImGui::TextWrapped("Slicing is off: %s.", reason.c_str());
    bool changed = toggled;
    if (on) {
        static const char* kAxes[] = {"x", "y", "z"};
        changed |= ImGui::Combo("slice normal", &state.sliceAxis, kAxes, 3);
        changed |= ImGui::SliderInt("planes", &state.sliceCount, 1, kMostPanelSlices);
        changed |= ImGui::SliderFloat("shift", &state.sliceShift, -0.5f, 0.5f, "%.2f");
    }
    if (!changed) return;
    // An ImGui slider also takes a typed number, which may lie beyond its ends.
    state.sliceCount = std::clamp(state.sliceCount, 1, kMostPanelSlices);
    state.SetSlices(
        on ? EvenSlices(state.session.box, state.sliceAxis, state.sliceCount, state.sliceShift)
           : std::vector<SectionPlane>{});
}

void IsoControls(WindowState& state) {
    ViewerSession& session = state.session;
    const std::string reason = session.ToolUnavailableReason(kToolIsoSurface);
    // The tool's own reason goes first; the missing range is named only when the tool would
    // otherwise be available.
    const std::string problem = !reason.empty()               ? reason
                                : !session.context.rangeValid ? "the result has no range"
                                                              : "";
    const bool active = session.scene->ActiveTool() == kToolIsoSurface;
    bool on = active;
    ImGui::BeginDisabled(!problem.empty() && !on);
    const bool toggled = ImGui::Checkbox("iso-surfaces", &on);
    ImGui::EndDisabled();
    if (!problem.empty()) ImGui::TextWrapped("Iso-surfaces are off: %s.", problem.c_str());
    const double lo = session.context.rangeMin, hi = session.context.rangeMax;
    // Turning the tool on starts in the middle of the range, for example at 50 for a range from 20
    // to 80, so an old value from another result is not reused.
    if (toggled && on) state.isoValue = 0.5 * (lo + hi);
    bool changed = toggled;
    if (on) {
        changed |= ImGui::SliderInt("surfaces", &state.isoCount, 1, kMostPanelIsoValues);
        if (state.isoCount == 1) {
            // The slider works on a float copy. The copy is written back only when the slider
            // moves, so a value held as a double is not rounded just by being displayed.
            float value = static_cast<float>(state.isoValue);
            if (ImGui::SliderFloat("value", &value, static_cast<float>(lo), static_cast<float>(hi),
                                   "%.4g")) {
                state.isoValue = value;
                changed = true;
            }
        }
    }
    if (!changed) return;
    state.isoCount = std::clamp(state.isoCount, 1, kMostPanelIsoValues);
    std::vector<double> values;
    if (on) {
        // One surface uses the value of the slider; several ignore it and are spread by
        // EvenIsoValues.
        values = state.isoCount == 1 ? std::vector<double>{state.isoValue}
                                     : EvenIsoValues(state.isoCount, lo, hi);
    }
    state.SetIsoValues(values);
}

}  // namespace

void SlicingAndIsoControls(WindowState& state) {
    ImGui::Separator();
    SlicingControls(state);
    ImGui::Separator();
    IsoControls(state);
    ImGui::Separator();
}

}  // namespace corvane_view
