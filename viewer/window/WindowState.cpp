#include "window/WindowState.h"

#include <algorithm>

namespace corvane_view {

void WindowState::AfterSceneChange() {
    session.Refresh();
    session.context.animating = animation.on && session.rangeFound;
    if (animation.on && !session.rangeFound) SetAnimation(false);
    sectionDirty = true;
    colorMapDirty = true;
    redraw = true;
}

void WindowState::SetAnimation(bool on) {
    ViewerScene& scene = *session.scene;
    if (on && !AnimationUnavailableReason().empty()) on = false;
    animation.on = on;
    if (!on) animation.playing = false;
    scene.SetAnimationOptions(on);
    // The scene passes the colour mapping on by itself only under the transparent outline;
    // otherwise the unfilled part shows as the outline of an opaque mapping.
    if (on && scene.GetAllMeshsetModelOutline() != CorvaneDrawIt::ModelOutlineTransparent) {
        scene.UpdateColorMapping(true, 255);
    }
    session.context.animating = on;
    if (on) SetAnimationTime(animation.time);
    colorMapDirty = true;
    redraw = true;
}

void WindowState::SetAnimationTime(double time) {
    animation.time = std::clamp(time, session.rangeMin, session.rangeMax);
    session.context.animationTime = animation.time;
    colorMapDirty = true;
    redraw = true;
}

void WindowState::SetSection(bool on) {
    if (on && !SectionUnavailableReason().empty()) on = false;
    section.active = on;
    session.scene->SetActiveTool(on ? 1 : 0);
    sectionDirty = true;
    redraw = true;
}

void WindowState::SetSectionPlane(const SectionPlane& plane) {
    section.plane = plane;
    const int axis = SectionAxis(plane);
    sectionAxis = axis < 0 ? 3 : axis;
    sectionDirty = true;
    redraw = true;
}

std::string WindowState::SectionUnavailableReason() {
    ViewerScene& scene = *session.scene;
    const int tool = scene.ActiveTool();
    scene.SetActiveTool(0);  // ask for clipping itself, not for the tool in use
    const bool supported = scene.IsSupportClipping();
    scene.SetActiveTool(tool);
    if (supported) return "";
    return "the scene does not allow clipping for the current result under this solver";
}

std::string WindowState::AnimationUnavailableReason() const {
    if (!session.result.active) return "there is no result to animate";
    if (!session.rangeFound) return "the result has no value range on the visible meshsets";
    return "";
}

}  // namespace corvane_view
