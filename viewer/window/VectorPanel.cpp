/*
 * Draws the component list and the arrow controls and writes the choices straight into the options
 * passed in. The return value tells the caller whether to apply them.
 */
#include "window/VectorPanel.h"

#include "base/SettingNames.h"

#include <imgui.h>

namespace corvane_view {

bool VectorControls(const ResultChoice& result, ViewerOptions& edit) {
    if (!result.active || result.vectors.empty()) return false;
    bool changed = false;
    // A tensor has no choice of component; its arrows are labelled as principal directions below.
    if (!result.tensor) {
        const char* current = NameOf(edit.vectorComponent, kComponentNames);
        if (ImGui::BeginCombo("component", current)) {
            for (const auto& row : kComponentNames) {
                if (ImGui::Selectable(row.name, row.value == edit.vectorComponent)) {
                    edit.vectorComponent = row.value;
                    changed = true;
                }
            }
            ImGui::EndCombo();
        }
    }
    changed |= ImGui::Checkbox(result.tensor ? "principal directions" : "arrows", &edit.arrows);
    if (edit.arrows) {
        // ImGui edits a float, so the option is written back only after a real change and
        // otherwise keeps its full precision.
        float length = static_cast<float>(edit.arrowLength);
        if (ImGui::SliderFloat("arrow length", &length, 0.01f, 0.5f, "%.2f")) {
            edit.arrowLength = length;
            changed = true;
        }
    }
    return changed;
}

}  // namespace corvane_view
