/*
 * Switches the section tool, filling animation and time step in the session, and keeps the panels'
 * own fields matching what is drawn. The tool setters first write the section fields, then hand
 * the session the matching tool, then mark caps and colours as stale. Their changes end in
 * SceneChanged, whose counter also tells ReportText when its kept text is out of date.
 * AfterSceneChange is the shared follow-up once settings have been applied to the session, and
 * ShowResultStep ends with it.
 */
#include "window/WindowState.h"

#include "base/SectionTool.h"
#include "base/ViewerError.h"
#include "output/SceneReport.h"
#include "window/LiveSettings.h"

#include <algorithm>
#include <sstream>

namespace corvane_view {

void WindowState::AfterSceneChange() {
    // Slicing and iso-surfaces keep the outline over a new result, or end where the scene no
    // longer allows them.
    const int tool = session.scene->ActiveTool();
    if (tool == kToolSlicing || tool == kToolIsoSurface) {
        if (session.ToolUnavailableReason(tool).empty()) {
            session.UseSectionTool(tool, options);
        } else {
            // The lists go together with the tool, so the state holds no planes or values for a
            // tool that has ended.
            section.slices.clear();
            section.isoValues.clear();
            session.UseSectionTool(kToolNone, options);
        }
    }
    session.Refresh();
    probes.Update(session);  // the pinned probes follow the step and the result
    session.context.animating = animation.on && session.context.rangeValid;
    // This clears animation.on, so the next line skips clamping to a range that is not valid.
    if (animation.on && !session.context.rangeValid) SetAnimation(false);
    if (animation.on) SetAnimationTime(animation.time);  // within the new range
    sectionDirty = true;
    colorMapDirty = true;
    SceneChanged();
}

void WindowState::SetAnimation(bool on) {
    if (on && !AnimationUnavailableReason().empty()) on = false;
    animation.on = on;
    // The time is kept, so turning the animation on again continues from it, clamped to the
    // current range.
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
    // A refused request becomes "off" without an error; callers learn the outcome from
    // section.active.
    if (on && !SectionUnavailableReason().empty()) on = false;
    if (on) {
        section.slices.clear();
        section.isoValues.clear();
    }
    // Turning the section off ends only clipping; slicing or iso-surfaces in use stay.
    if (on || session.scene->ActiveTool() == kToolClipping) {
        session.UseSectionTool(on ? kToolClipping : kToolNone, options);
    }
    section.active = on;
    sectionDirty = true;
    colorMapDirty = true;
    SceneChanged();
}

void WindowState::SetSlices(const std::vector<SectionPlane>& planes) {
    section.active = false;
    section.isoValues.clear();
    section.slices = planes;
    // The panel shows what is drawn: planes across one axis as its axis, count and shift from
    // even places (those the panel itself spreads give back the same).
    const int axis = planes.empty() ? -1 : SectionAxis(planes.front());
    bool across = axis >= 0;
    for (const SectionPlane& plane : planes) {
        // For a free plane across is already false, so the short circuit keeps a negative axis
        // from indexing the normal.
        across = across && SectionAxis(plane) == axis && plane.normal[axis] == 1.0;
    }
    if (across) {
        sliceAxis = axis;
        sliceCount = static_cast<int>(planes.size());
        // The planes split the box into one more gap than their count. With a box from 0 to 8 and
        // 3 planes the spacing is 2, and a first plane at 2.5 gives a shift of 2.5 / 2 - 1 = 0.25.
        const double spacing = (session.box.max[axis] - session.box.min[axis]) / (sliceCount + 1);
        const double shift =
            spacing > 0.0 ? (planes.front().offset - session.box.min[axis]) / spacing - 1.0 : 0.0;
        sliceShift = static_cast<float>(std::clamp(shift, -0.5, 0.5));
    }
    session.UseSectionTool(planes.empty() ? kToolNone : kToolSlicing, options);
    sectionDirty = true;
    colorMapDirty = true;
    SceneChanged();
}

void WindowState::SetIsoValues(const std::vector<double>& values) {
    section.active = false;
    section.slices.clear();
    section.isoValues = values;
    if (!values.empty()) {  // the panel shows what is drawn
        isoCount = static_cast<int>(values.size());
        isoValue = values.front();
    }
    session.UseSectionTool(values.empty() ? kToolNone : kToolIsoSurface, options);
    sectionDirty = true;
    colorMapDirty = true;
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
    // This also keeps the remainder below from dividing by zero.
    if (steps < 2) return false;
    ViewerOptions edited = options;
    edited.resultSource = ResultSource::View;  // the view shown, also when chosen automatically
    edited.resultView = session.result.viewIndex;
    // A remainder takes the sign of the dividend, hence the second one: of 5 steps, -1 gives -1,
    // then 4, and 5 gives 0.
    edited.resultStep = ((step % steps) + steps) % steps;
    try {
        ApplyLiveSettings(session, options, edited);
    } catch (const ViewerError& error) {
        status = std::string("cannot show the step: ") + error.what();
        return false;
    }
    // Stored only once the step has been applied, so a failure leaves the old options, and before
    // AfterSceneChange, which passes them to the section tool.
    options = edited;
    AfterSceneChange();
    return true;
}

const std::string& WindowState::ReportText() {
    // The kept generation starts at -1 and the scene's at 0, so the first call always builds the
    // text.
    if (reportGeneration != sceneGeneration) {
        std::ostringstream text;
        WriteSceneReport(text, session.Report(options.gpu));
        reportText = text.str();
        reportGeneration = sceneGeneration;
    }
    return reportText;
}

}  // namespace corvane_view
