/*
 * Builds the widgets that edit the deform option, whose text is the only state kept from one call
 * to the next. Each call parses that text into a request, lets the widgets alter the request, and
 * writes it back as text once something changed.
 */
#include "window/DeformPanel.h"

#include "input/Deformation.h"

#include <imgui.h>

#include <sstream>

namespace corvane_view {
namespace {

bool CanDeform(const MeshView& view) { return view.NodeBased() && view.componentCount == 3; }

std::string ViewLabel(const MeshView& view) {
    return std::to_string(view.index) + ": " + view.name;
}

}  // namespace

bool DeformControls(const MeshModel& model, ViewerOptions& edit) {
    const MeshView* first = nullptr;
    for (const MeshView& view : model.views) {
        if (CanDeform(view) && first == nullptr) first = &view;
    }
    if (first == nullptr) return false;
    DeformRequest request;
    std::string problem;
    // Empty or unparsable text counts as no deformation, so the combo then shows "none".
    const bool on = !edit.deform.empty() && ParseDeformRequest(edit.deform, request, problem);
    const MeshView* current = nullptr;
    for (const MeshView& view : model.views) {
        if (on && view.index == request.view) current = &view;
    }
    bool changed = false;
    if (ImGui::BeginCombo("deform by", current != nullptr ? ViewLabel(*current).c_str() : "none")) {
        if (ImGui::Selectable("none", current == nullptr)) {
            edit.deform.clear();
            current = nullptr;
            changed = true;
        }
        for (const MeshView& view : model.views) {
            if (!CanDeform(view)) continue;
            if (ImGui::Selectable(ViewLabel(view).c_str(), &view == current)) {
                // Only the view is replaced; a scale already in the request carries over to the
                // new view.
                request.view = view.index;
                current = &view;
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    if (current != nullptr) {
        // 0 lets the viewer choose the scale from the model's size.
        float scale = request.scaleGiven ? static_cast<float>(request.scale) : 0.0f;
        if (ImGui::InputFloat("deform scale", &scale, 0.0f, 0.0f, "%.4g",
                              ImGuiInputTextFlags_EnterReturnsTrue)) {
            // Typing 0 drops the scale from the text: view 1 with 0.4 gives "1:0.4", with 0 just
            // "1".
            request.scaleGiven = scale != 0.0f;
            request.scale = scale;
            changed = true;
        }
        // The |= still draws the checkbox when changed is already true; || would skip it for that
        // frame.
        changed |= ImGui::Checkbox("undeformed outline", &edit.undeformedOutline);
        if (changed) {
            std::ostringstream text;
            text << request.view;
            if (request.scaleGiven) text << ':' << request.scale;
            edit.deform = text.str();
        }
    }
    return changed;
}

}  // namespace corvane_view
