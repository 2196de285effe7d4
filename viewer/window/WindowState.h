// What the window keeps between frames besides the session: the camera, the section tool, the
// filling animation, the last pick, and the settings as the panels edit them.
#ifndef CORVANE_VIEW_WINDOW_STATE_H
#define CORVANE_VIEW_WINDOW_STATE_H

#include "base/ViewerOptions.h"
#include "run/ViewerSession.h"
#include "scene/SceneSection.h"
#include "window/OrbitCamera.h"
#include "window/Picking.h"
#include "window/PinnedProbes.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace corvane_view {

struct FillingAnimation {
    // The speeds the panel's sliders and the script's "animate speed" and "animate step-rate"
    // take.
    static constexpr double kSpeedMin = 0.01, kSpeedMax = 2.0;
    static constexpr double kStepRateMin = 0.2, kStepRateMax = 20.0;

    bool on = false;
    bool playing = false;
    double time = 0.0;   // in the result's unit, from the range's minimum to its maximum
    double speed = 0.2;  // of the whole range per second
    int steps = 50;      // how far one step goes: the range divided by steps
    // A view with time steps: its steps played one after another.
    bool stepsPlaying = false;
    double stepsPerSecond = 2.0;
    double sinceStep = 0.0;  // seconds since the last step
};

struct WindowState {
    WindowState(const ViewerOptions& startOptions, const std::vector<std::string>& line,
                std::FILE* progress)
        : options(startOptions), commandLine(line), session(startOptions, progress, true) {}

    ViewerOptions options;
    std::vector<std::string> commandLine;
    ViewerSession session;
    OrbitCamera camera;
    SceneSection section;
    int sectionAxis = 0;  // 0 x, 1 y, 2 z, 3 free
    // The slicing panel: the planes' axis and count, and how far they are moved from their even
    // places, in parts of their spacing; the iso-surface panel: how many values, or the one.
    int sliceAxis = 2, sliceCount = 3;
    float sliceShift = 0.0f;
    int isoCount = 1;
    double isoValue = 0.0;
    double freeAngles[2] = {0.0, 0.0};  // azimuth and elevation of a free plane's normal, degrees
    FillingAnimation animation;
    PickResult hover;
    PinnedProbes probes;  // pinned by Shift+click or the script's "probe"
    std::string status;
    bool sectionDirty = true;            // the caps must be cut again
    bool colorMapDirty = true;           // the colour-map texture must be uploaded again
    bool redraw = true;                  // something changed since the last frame
    int screenshotsAsked = 0;            // presses of the screenshot key or button not written yet
    bool sessionAsked = false;           // the panel's session button was pressed
    bool panelsOpenWhenCompact = false;  // the settings opened in a window below 640 x 480
    // The meshset colours changed in the window, by item type code, meshset index and colour
    // (its place in the library's list), for the saved session.
    std::map<std::tuple<int, int, int>, Rgb> colorChanges;
    int sceneGeneration = 0;  // counts the changes of what the scene draws (not the camera)

    // What the scene draws changed: the frame must draw it anew, not from what it kept.
    void SceneChanged() {
        ++sceneGeneration;
        redraw = true;
    }

    // Rebuilds what the scene's last change invalidated and reads its box and range.
    void AfterSceneChange();
    // Turns the animation on or off through the scene's animation option.
    void SetAnimation(bool on);
    // Moves the animation to a time (clamped to the range).
    void SetAnimationTime(double time);
    // The section plane on or off; the scene's active tool follows (turning it on ends slicing
    // and iso-surfaces).
    void SetSection(bool on);
    // Slicing through the planes, or iso-surfaces at the values, in place of any other section
    // tool; empty ends the tool. The scene's active tool follows, and the rest of the model is
    // drawn as its outline while either is in use.
    void SetSlices(const std::vector<SectionPlane>& planes);
    void SetIsoValues(const std::vector<double>& values);
    void SetSectionPlane(const SectionPlane& plane);
    // The time steps of the view the result comes from; 0 or 1 for a result without steps.
    int ResultSteps() const;
    // Shows another time step of the view (wrapping round); false when the result has no steps
    // or the step cannot be read (the status says why).
    bool ShowResultStep(int step);
    // The scene report as text, made again when the scene changed.
    const std::string& ReportText();

    std::string reportText;
    int reportGeneration = -1;

    std::string SectionUnavailableReason() { return session.ClippingUnavailableReason(); }
    std::string AnimationUnavailableReason() const { return session.AnimationUnavailableReason(); }
};

}  // namespace corvane_view

#endif
