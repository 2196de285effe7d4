/*
 * Marks the smallest and largest shown values with a ring and a label on top of the window's view.
 * The search over the scene is cached by scene generation, while the projection to window
 * coordinates runs on each call, so the marks follow the camera.
 */
#include "window/ExtremeMarks.h"

#include "drawing/Legend.h"
#include "scene/ShownExtremes.h"
#include "window/Panels.h"

#include <imgui.h>

#include <glm/glm.hpp>

namespace corvane_view {

void DrawExtremeMarks(WindowState& state, const ViewArea& view) {
    if (!state.options.locateExtremes || !state.session.context.resultShown) return;
    // Found again only when what the scene shows changed.
    static int generation = -1;
    // Shared by all calls, so the cache assumes one window state; whatever alters the shown values
    // must also change sceneGeneration, or old marks stay.
    static ShownExtremes extremes;
    if (generation != state.sceneGeneration) {
        extremes = FindShownExtremes(*state.session.scene, state.session.context,
                                     state.session.result.values);
        generation = state.sceneGeneration;
    }
    const CameraMatrices camera = state.camera.Matrices(state.session.box);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    for (const ShownExtreme* extreme : {&extremes.min, &extremes.max}) {
        if (!extreme->found) continue;
        const glm::dvec4 clip =
            camera.projection * camera.modelView *
            glm::dvec4(extreme->point[0], extreme->point[1], extreme->point[2], 1.0);
        // A point level with or behind the eye has no valid place on screen; the negated test also
        // drops NaN.
        if (!(clip.w > 0.0)) continue;
        // Maps -1..1 to the view: 0.5 in a view at x 345, 755 wide, gives 345 + 0.75 * 755 =
        // 911.25. For y the sign flips, as window y grows downwards.
        const float x = static_cast<float>(view.x + (clip.x / clip.w * 0.5 + 0.5) * view.width);
        const float y = static_cast<float>(view.y + (0.5 - clip.y / clip.w * 0.5) * view.height);
        // The wider white ring goes first, leaving a rim around the black one that shows on dark
        // colours.
        draw->AddCircle(ImVec2(x, y), 8.0f, IM_COL32(255, 255, 255, 255), 0, 5.0f);
        draw->AddCircle(ImVec2(x, y), 8.0f, IM_COL32(0, 0, 0, 255), 0, 2.0f);
        const std::string label =
            std::string(extreme == &extremes.min ? "min " : "max ") + FormatValue(extreme->value);
        const ImVec2 size = ImGui::CalcTextSize(label.c_str());
        draw->AddRectFilled(ImVec2(x + 12.0f, y - size.y / 2 - 2.0f),
                            ImVec2(x + 16.0f + size.x, y + size.y / 2 + 2.0f),
                            IM_COL32(255, 255, 255, 255));
        draw->AddText(ImVec2(x + 14.0f, y - size.y / 2), IM_COL32(0, 0, 0, 255), label.c_str());
    }
}

}  // namespace corvane_view
