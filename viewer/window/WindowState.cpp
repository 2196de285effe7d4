#include "window/WindowState.h"

#include <algorithm>

namespace corvane_view {

void WindowState::AfterSceneChange() {
    session.Refresh();
    session.context.animating = animation.on && session.rangeFound;
    if (animation.on && !session.rangeFound) SetAnimation(false);
    sectionDirty = true;
    colorMapDirty = true;
    SceneChanged();
}

void WindowState::SetAnimation(bool on) {
    if (on && !AnimationUnavailableReason().empty()) on = false;
    animation.on = on;
    if (!on) animation.playing = false;
    session.SetFillingAnimation(on);
    if (on) SetAnimationTime(animation.time);
    colorMapDirty = true;
    SceneChanged();
}

void WindowState::SetAnimationTime(double time) {
    animation.time = std::clamp(time, session.rangeMin, session.rangeMax);
    session.context.animationTime = animation.time;
    colorMapDirty = true;
    SceneChanged();
}

void WindowState::SetSection(bool on) {
    if (on && !SectionUnavailableReason().empty()) on = false;
    section.active = on;
    session.scene->SetActiveTool(on ? 1 : 0);
    sectionDirty = true;
    SceneChanged();
}

void WindowState::SetSectionPlane(const SectionPlane& plane) {
    section.plane = plane;
    const int axis = SectionAxis(plane);
    sectionAxis = axis < 0 ? 3 : axis;
    sectionDirty = true;
    SceneChanged();
}

}  // namespace corvane_view
