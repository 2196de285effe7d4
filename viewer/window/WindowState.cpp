#include "window/WindowState.h"

#include "base/ViewerError.h"
#include "output/SceneReport.h"
#include "window/LiveSettings.h"

#include <algorithm>
#include <sstream>

namespace corvane_view {

void WindowState::AfterSceneChange() {
    session.Refresh();
    probes.Update(session);  // the pinned probes follow the step and the result
    session.context.animating = animation.on && session.context.rangeValid;
    if (animation.on && !session.context.rangeValid) SetAnimation(false);
    if (animation.on) SetAnimationTime(animation.time);  // within the new range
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
    animation.time = std::clamp(time, session.context.rangeMin, session.context.rangeMax);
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

int WindowState::ResultSteps() const {
    const int view = session.result.viewIndex;
    if (!session.result.active || view < 0) return 0;
    return session.model.views[view].stepCount;
}

bool WindowState::ShowResultStep(int step) {
    const int steps = ResultSteps();
    if (steps < 2) return false;
    ViewerOptions edited = options;
    edited.resultSource = ResultSource::View;  // the view shown, also when chosen automatically
    edited.resultView = session.result.viewIndex;
    edited.resultStep = ((step % steps) + steps) % steps;
    try {
        ApplyLiveSettings(session, options, edited);
    } catch (const ViewerError& error) {
        status = std::string("cannot show the step: ") + error.what();
        return false;
    }
    options = edited;
    AfterSceneChange();
    return true;
}

const std::string& WindowState::ReportText() {
    if (reportGeneration != sceneGeneration) {
        std::ostringstream text;
        WriteSceneReport(text, session.Report(options.gpu));
        reportText = text.str();
        reportGeneration = sceneGeneration;
    }
    return reportText;
}

}  // namespace corvane_view
