/*
 * Runs the open window: input, animation, drawing, screenshots and saved sessions. RunInteractive
 * and RunScript both go through DrawFrame, which measures the window, gives ImGui its keys,
 * handles input, builds the panels, draws the scene and then the panels over it, and swaps last.
 * Key callbacks only queue; the queues are emptied inside a frame. Changes go to the shared
 * WindowState, whose dirty flags, generation and scene change count tell DrawScene what to rebuild
 * and whether the kept batches can be drawn again.
 */
#include "window/WindowApp.h"

#include "base/ViewerError.h"
#include "drawing/FillingFront.h"
#include "drawing/GlHeaders.h"
#include "drawing/GlState.h"
#include "output/PngFile.h"
#include "run/SectionChoice.h"
#include "window/Panels.h"
#include "window/ScreenshotPath.h"
#include "window/ScriptSetting.h"
#include "window/SessionScript.h"
#include "window/WindowLoss.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl2.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace corvane_view {
namespace {

// A drag of 100 pixels turns the view by 40 degrees.
constexpr double kOrbitDegreesPerPixel = 0.4;
// Two wheel steps zoom by 1.15 * 1.15, about 1.32; a step back divides by 1.15.
constexpr double kZoomPerWheelStep = 1.15;
constexpr double kClickSlop = 3.0;  // pixels a click may move and still pick
constexpr float kLineWidth = 1.0f;
constexpr float kPointSize = 3.0f;

}  // namespace

WindowApp::WindowApp(WindowState& state, GLFWwindow* window, std::ostream& out)
    : m_state(state), m_window(window), m_out(out) {
    // The three backends share this texture. DrawScene later passes it back to upload a changed
    // colour map and ignores the result, so the texture's name has to stay the same.
    m_texture = UploadFrameColorMap(0, m_state.session.context);
    m_immediate = std::make_unique<ImmediateBackend>(m_texture);
    m_buffers = std::make_unique<VertexBufferBackend>(m_texture);
    m_kept = std::make_unique<KeptBatches>(m_texture);
    // The context gets plain pointers, while this object keeps the ownership; the destructor sets
    // them back to null.
    m_state.session.context.immediate = m_immediate.get();
    m_state.session.context.gpu = m_buffers.get();
    // The callbacks are static and find this object through the user pointer, so it is set before
    // they are installed. The callbacks they replace are ImGui's, kept for DeliverPanelKeys to
    // call.
    glfwSetWindowUserPointer(m_window, this);
    m_panelsKeyCallback = glfwSetKeyCallback(m_window, &WindowApp::OnKey);
    m_panelsCharCallback = glfwSetCharCallback(m_window, &WindowApp::OnChar);
    GuardAgainstWindowLoss();
    if (m_state.options.camera.perspective) {
        Warn(std::string("--perspective: ") + NotLiveReason("--perspective"));
    }
    FrameFromOptions();
    // The view that the R key returns to.
    m_initialView = m_state.camera;
    if (!m_state.options.clip.empty()) {  // --clip: the window opens with the plane on
        m_state.SetSectionPlane(m_state.session.ClipOptionPlane(m_state.options.clip));
        m_state.SetSection(true);
    } else {
        // The Section panel's plane starts across x through the middle of the model, where
        // choosing an axis puts it, not at x = 0, which may lie at or outside its end.
        SectionPlane plane;
        plane.offset = 0.5 * (m_state.session.box.min[0] + m_state.session.box.max[0]);
        m_state.SetSectionPlane(plane);
    }
    OpenWithSectionTool();
}

// Slices go before iso values when both are given. A choice that cannot be met throws a usage
// error naming the option, while warnings about iso values are only reported and the values still
// used.
void WindowApp::OpenWithSectionTool() {
    const ViewerOptions& options = m_state.options;
    std::string problem;
    if (!options.slices.empty()) {
        std::vector<SectionPlane> planes;
        if (!ChooseSlicePlanes(m_state.session, options.slices, planes, problem)) {
            throw ViewerError(kExitUsage, "--slice: " + problem);
        }
        m_state.SetSlices(planes);
    } else if (!options.isoValues.empty() || options.isoCount > 0) {
        const std::string option = options.isoCount > 0 ? "--iso-count" : "--iso";
        std::vector<double> values;
        std::vector<std::string> warnings;
        if (!ChooseIsoValues(m_state.session, options.isoValues, options.isoCount, values, warnings,
                             problem)) {
            throw ViewerError(kExitUsage, option + ": " + problem);
        }
        for (const std::string& warning : warnings) Warn(option + ": " + warning);
        m_state.SetIsoValues(values);
    }
}

// The state outlives this object, so its context must not keep pointers to the backends that are
// about to be freed. ImGui gets its own callbacks back before it shuts down.
WindowApp::~WindowApp() {
    glfwSetKeyCallback(m_window, m_panelsKeyCallback);
    glfwSetCharCallback(m_window, m_panelsCharCallback);
    glfwSetWindowUserPointer(m_window, nullptr);
    m_state.session.context.immediate = nullptr;
    m_state.session.context.gpu = nullptr;
}

void WindowApp::RunInteractive() {
    auto last = std::chrono::steady_clock::now();
    int quietFrames = 0;
    while (!Closing()) {
        // The loop sleeps only when nothing is playing, no key is queued and more than
        // kSettleFrames frames in a row brought no change. A key still queued would otherwise wait
        // for the next event.
        if (quietFrames > kSettleFrames && m_keys.empty() && m_panelKeys.Empty() &&
            !m_state.animation.playing && !m_state.animation.stepsPlaying) {
            glfwWaitEvents();
            // After waking, the count starts again, so several frames are drawn and the panels can
            // settle after the event.
            quietFrames = 0;
        } else {
            glfwPollEvents();
        }
        const auto now = std::chrono::steady_clock::now();
        // The time spent asleep is included, but Advance ignores it, since neither animation plays
        // during a wait.
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        Advance(seconds);
        const int changes = m_state.session.scene->ChangeCount();
        DrawFrame(true, true);
        const bool changed = m_state.redraw || changes != m_lastChanges;
        m_lastChanges = m_state.session.scene->ChangeCount();
        m_state.redraw = false;
        // A change starts the count again, and an unchanged frame brings the loop one step nearer
        // to sleep.
        quietFrames = changed ? 0 : quietFrames + 1;
    }
    if (!WindowLossReason().empty()) {
        std::cerr << "corvane-view: " << WindowLossReason() << "; the window ends" << std::endl;
    }
}

void WindowApp::RunScript(const std::vector<ScriptCommand>& commands, const std::string& fileName) {
    // The first frames set the window's size and layout, which commands may depend on, before the
    // first command runs.
    for (int i = 0; i < kSettleFrames; ++i) DrawFrame(false, true);
    for (const ScriptCommand& command : commands) {
        glfwPollEvents();
        if (Closing()) {
            m_out << ScriptLocation(fileName, command.line) << "script stopped: "
                  << (WindowLossReason().empty() ? "the window was closed" : WindowLossReason())
                  << std::endl;
            // Closing the window during a script is reported but is no error, so the caller goes
            // on as after a normal end.
            return;
        }
        try {
            Execute(command, fileName);
            // A frame follows each command, so the next one finds the layout and the scene brought
            // up to date. An error while drawing it is charged to this command as well.
            DrawFrame(false, true);
        } catch (const ViewerError& error) {
            const std::string where = ScriptLocation(fileName, command.line);
            const std::string message = error.what();
            // A message that already starts with this place is passed on unchanged, so the file
            // and line are not printed twice. The exit code becomes the one for scripts in either
            // case.
            throw ViewerError(kExitScript, message.compare(0, where.size(), where) == 0
                                               ? message
                                               : where + message);
        }
    }
}

// Besides answering, this empties m_keys when a script is given. In a session replay without a
// script the keys stay queued, and RunInteractive handles them afterwards.
bool WindowApp::Closing() {
    // A script is driven without the panels' input: of the keys, only Esc counts, as a stop.
    if (!m_state.options.scriptPath.empty()) {
        if (std::find(m_keys.begin(), m_keys.end(), GLFW_KEY_ESCAPE) != m_keys.end()) {
            glfwSetWindowShouldClose(m_window, GLFW_TRUE);
        }
        m_keys.clear();
    }
    // The close flag stays set, so a window closed during a session replay also ends the run that
    // follows.
    return glfwWindowShouldClose(m_window) || !WindowLossReason().empty();
}

void WindowApp::OnKey(GLFWwindow* window, int key, int scancode, int action, int mods) {
    auto* app = static_cast<WindowApp*>(glfwGetWindowUserPointer(window));
    if (app == nullptr) return;
    // The window's shortcuts take presses and repeats. The panels' queue below gets releases too,
    // or ImGui would take a key to be held down for ever.
    if (action == GLFW_PRESS || action == GLFW_REPEAT) app->m_keys.push_back(key);
    app->m_panelKeys.Push({key, scancode, action, mods, 0});
}

void WindowApp::OnChar(GLFWwindow* window, unsigned int character) {
    auto* app = static_cast<WindowApp*>(glfwGetWindowUserPointer(window));
    // A character of 0 marks a key event in the shared queue, so a real 0 is dropped here.
    if (app == nullptr || character == 0) return;
    app->m_panelKeys.Push({0, 0, 0, 0, character});
}

// Passes queued events to the callbacks ImGui installed. DrawFrame calls it before ImGui's new
// frame, so that they count for that frame.
void WindowApp::DeliverPanelKeys() {
    m_panelKeys.DeliverFrame([this](const PanelKeyEvent& event) {
        if (event.character != 0) {
            if (m_panelsCharCallback != nullptr) m_panelsCharCallback(m_window, event.character);
        } else if (m_panelsKeyCallback != nullptr) {
            m_panelsKeyCallback(m_window, event.key, event.scancode, event.action, event.mods);
        }
    });
}

std::vector<const double*> WindowApp::VisiblePoints() const {
    return m_state.session.scene->VisibleSurfacePoints(*m_state.session.database);
}

double WindowApp::Aspect() const { return m_layout.view.width / m_layout.view.height; }

void WindowApp::Size() {
    glfwGetFramebufferSize(m_window, &m_width, &m_height);
    glfwGetWindowSize(m_window, &m_windowWidth, &m_windowHeight);
    // A minimized window can report a size of 0, and DrawScene divides by these numbers.
    m_windowWidth = std::max(1, m_windowWidth);
    m_windowHeight = std::max(1, m_windowHeight);
    m_layout = LayoutPanels(m_windowWidth, m_windowHeight, LegendShown(m_state),
                            m_state.panelsOpenWhenCompact);
    // The layout gives the view's area, so the camera's aspect can be set only after it.
    m_state.camera.SetAspect(Aspect());
}

void WindowApp::ToView(double x, double y, double& sx, double& sy) const {
    const ViewArea& view = m_layout.view;
    // Maps the middle of a pixel to -1 to 1 across the view, with y turned to run upwards. In a
    // view 200 wide that starts at 0, x = 0 gives -0.995 and x = 199 gives 0.995.
    sx = 2.0 * (x - view.x + 0.5) / view.width - 1.0;
    sy = 1.0 - 2.0 * (y - view.y + 0.5) / view.height;
}

PickResult WindowApp::PickAt(double x, double y) {
    double sx = 0.0, sy = 0.0;
    ToView(x, y, sx, sy);
    glm::dvec3 origin, direction;
    m_state.camera.Ray(sx, sy, m_state.session.box, origin, direction);
    // Line elements are picked within a few pixels: the width of those pixels at the model's
    // centre, from a second ray beside the first.
    constexpr double kLinePickPixels = 4.0;
    glm::dvec3 besideOrigin, besideDirection;
    // The view is 2 units wide in these coordinates, so 4 pixels of an 800 pixel view are 0.01.
    m_state.camera.Ray(sx + 2.0 * kLinePickPixels / m_layout.view.width, sy, m_state.session.box,
                       besideOrigin, besideDirection);
    const glm::dvec3 centre = 0.5 * (m_state.session.box.min + m_state.session.box.max);
    // The point of the ray nearest the model's centre, which needs a direction of length 1. The
    // same point on the second ray lies 4 pixels away on the screen, so their distance is the pick
    // width in model units.
    const glm::dvec3 here = origin + direction * glm::dot(centre - origin, direction);
    const glm::dvec3 beside =
        besideOrigin + besideDirection * glm::dot(centre - besideOrigin, besideDirection);
    return PickScene(*m_state.session.scene, m_state.session.context, m_state.section, origin,
                     direction, glm::length(beside - here));
}

void WindowApp::Advance(double seconds) {
    FillingAnimation& animation = m_state.animation;
    if (animation.stepsPlaying) {
        animation.sinceStep += seconds;
        if (animation.sinceStep * animation.stepsPerSecond >= 1.0) {
            // At most one step is taken in a call, and the time left over is dropped, so a slow
            // frame delays the steps but does not skip any. At 4 steps a second a step is due
            // after 0.25 seconds.
            animation.sinceStep = 0.0;
            // ShowResultStep decides whether playing goes on: a false ends it.
            animation.stepsPlaying = m_state.ShowResultStep(m_state.options.resultStep + 1);
        }
    }
    if (!animation.on || !animation.playing) return;
    const double span = m_state.session.context.rangeMax - m_state.session.context.rangeMin;
    // The speed is a share of the result's range per second: 0.1 over a range from 0 to 50
    // advances the time by 5 each second.
    m_state.SetAnimationTime(animation.time + seconds * animation.speed * span);
    // Only the playing stops at the end; the animation stays on and keeps showing the last time.
    if (animation.time >= m_state.session.context.rangeMax) animation.playing = false;
}

void WindowApp::MoveSectionBy(double distance) {
    SectionPlane plane = m_state.section.plane;
    plane.offset += distance;
    m_state.SetSectionPlane(plane);
}

// Must run between ImGui's new frame and its render, as it reads the mouse and the capture flags
// of the current frame. Keys go first, because the mouse part returns early over a panel or
// outside the view.
void WindowApp::HandleInput() {
    ImGuiIO& io = ImGui::GetIO();
    const double x = io.MousePos.x, y = io.MousePos.y;
    const ViewArea& view = m_layout.view;
    const bool inView =
        x >= view.x && x < view.x + view.width && y >= view.y && y < view.y + view.height;
    if (io.WantCaptureKeyboard) {
        m_keys.clear();  // typed into a panel's field
    } else {
        HandleKeys();
    }
    if (io.WantCaptureMouse || !inView) {
        m_dragging = false;
        return;
    }
    // The view's height shows twice the half height: with a half height of 10 and 500 pixels, one
    // pixel is 0.04 model units.
    const double pixelsToView = 2.0 * m_state.camera.HalfHeight() / view.height;
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        m_pressX = x;
        m_pressY = y;
        m_dragging = false;
    }
    // The distance is measured from where the button went down, so slow movements add up to a drag
    // too.
    if (ImGui::IsMouseDown(ImGuiMouseButton_Left) &&
        std::hypot(x - m_pressX, y - m_pressY) > kClickSlop) {
        m_dragging = true;
    }
    if (m_dragging && ImGui::IsMouseDown(ImGuiMouseButton_Left) &&
        (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
        if (io.KeyCtrl && m_state.section.active) {
            // Ctrl + drag moves the plane along its normal, by the drag up the screen.
            MoveSectionBy(-io.MouseDelta.y * pixelsToView);
        } else {
            m_state.camera.Orbit(io.MouseDelta.x * kOrbitDegreesPerPixel,
                                 io.MouseDelta.y * kOrbitDegreesPerPixel);
        }
        m_state.redraw = true;
    }
    // In the frame of the release m_dragging still has its value from the drag, which tells the
    // end of a drag from a click. The next press resets it.
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left) && !m_dragging) {
        const PickResult pick = PickAt(x, y);
        m_state.status = DescribePick(pick, m_state.session.result.title);
        if (io.KeyShift && pick.hit) {
            m_state.probes.Pin(m_state.session, {pick.point.x, pick.point.y, pick.point.z});
            // The probe just pinned is the last in the list, and its description replaces that of
            // the pick.
            m_state.status = m_state.probes.Describe(m_state.probes.Probes().size() - 1,
                                                     m_state.session.result.title);
            m_state.redraw = true;
        }
        m_out << "pick " << std::lround(x) << ' ' << std::lround(y) << ": " << m_state.status
              << std::endl;
    }
    if ((ImGui::IsMouseDown(ImGuiMouseButton_Right) ||
         ImGui::IsMouseDown(ImGuiMouseButton_Middle)) &&
        (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
        // The camera takes the movement as a share of the view. Window coordinates run down, hence
        // the minus for y.
        m_state.camera.Pan(io.MouseDelta.x / view.width, -io.MouseDelta.y / view.height);
        m_state.redraw = true;
    }
    if (io.MouseWheel != 0.0f) {
        double sx = 0.0, sy = 0.0;
        ToView(x, y, sx, sy);
        // The cursor's place in the view goes along, so the zoom can be centred on it.
        m_state.camera.Zoom(std::pow(kZoomPerWheelStep, io.MouseWheel), sx, sy);
        m_state.redraw = true;
    }
    // Hovering picks only when the mouse has moved with no button down, so a still mouse costs no
    // pick and a drag is not slowed by one.
    if (!ImGui::IsAnyMouseDown() && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
        m_state.hover = PickAt(x, y);
        m_state.status = DescribePick(m_state.hover, m_state.session.result.title);
        m_state.redraw = true;
    }
}

void WindowApp::HandleKeys() {
    while (!m_keys.empty()) {
        const int key = m_keys.front();
        m_keys.pop_front();
        HandleKey(key);
    }
}

// The tests do not exclude each other, and the last line asks for a redraw whatever the key was,
// even one with no meaning here.
void WindowApp::HandleKey(int pressed) {
    ViewerSession& session = m_state.session;
    if (pressed == GLFW_KEY_F) {
        m_state.camera.Fit(session.box, VisiblePoints(), Aspect());
        m_state.redraw = true;
    }
    if (pressed == GLFW_KEY_R) {
        m_state.camera = m_initialView;
        m_state.redraw = true;
    }
    // GLFW numbers the keys 1 to 9 in sequence, so key n selects the nth preset; presets after the
    // ninth have no key.
    int key = GLFW_KEY_1;
    for (const ViewPreset* preset = ViewPresetsBegin();
         preset != ViewPresetsEnd() && key <= GLFW_KEY_9; ++preset, ++key) {
        if (pressed == key) {
            m_state.camera.SetView(*preset, session.box, VisiblePoints(), Aspect());
            m_state.redraw = true;
        }
    }
    if (m_state.animation.on && pressed == GLFW_KEY_SPACE) {
        m_state.animation.playing = !m_state.animation.playing;
    }
    // One arrow key press moves the animation by the range divided by its steps: 2 for a range of
    // 100 in 50 steps.
    const double step =
        (session.context.rangeMax - session.context.rangeMin) / m_state.animation.steps;
    if (m_state.animation.on && pressed == GLFW_KEY_RIGHT) {
        m_state.SetAnimationTime(m_state.animation.time + step);
    }
    if (m_state.animation.on && pressed == GLFW_KEY_LEFT) {
        m_state.SetAnimationTime(m_state.animation.time - step);
    }
    // Only counted here. DrawFrame writes the pictures once the frame is drawn.
    if (pressed == GLFW_KEY_S) ++m_state.screenshotsAsked;
    if (pressed == GLFW_KEY_P && m_layout.compact) {
        m_state.panelsOpenWhenCompact = !m_state.panelsOpenWhenCompact;
    }
    if (pressed == GLFW_KEY_ESCAPE) glfwSetWindowShouldClose(m_window, GLFW_TRUE);
    m_state.redraw = true;
}

void WindowApp::DrawScene(FrameTimings* timings) {
    ViewerSession& session = m_state.session;
    DrawContext& context = session.context;
    // The section and the colour map are brought up to date before drawing, and their flags
    // cleared so that the next frame does not repeat the work.
    if (m_state.sectionDirty) {
        BuildSceneSection(*session.scene, context, m_state.section);
        m_state.sectionDirty = false;
    }
    if (m_state.colorMapDirty) {
        UploadFrameColorMap(m_texture, context);
        m_state.colorMapDirty = false;
    }
    FrameSetup setup;
    setup.frameWidth = m_width;
    setup.frameHeight = m_height;
    // The view in framebuffer pixels: on a HiDPI screen they are more than the window's units.
    const PixelArea pixels =
        ToFramebuffer(m_layout.view, m_windowHeight, double(m_width) / m_windowWidth,
                      double(m_height) / m_windowHeight);
    setup.viewportX = pixels.x;
    setup.viewportY = pixels.y;
    setup.viewportWidth = pixels.width;
    setup.viewportHeight = pixels.height;
    setup.background = m_state.options.background;
    setup.camera = m_state.camera.Matrices(session.box);
    for (int k = 0; k < 3; ++k) context.viewDirection[k] = setup.camera.viewDirection[k];
    context.lineWidth = kLineWidth;
    context.pointSize = kPointSize;
    // Lines and markers take their contrast from the background: a new background rebuilds
    // them. Markers face the camera; the kept ones are turned to it as they are drawn again.
    SetScreenFrame(context, setup.camera, setup.viewportWidth, &session.box.min[0],
                   &session.box.max[0]);
    // The comparison has to come before the next line overwrites the old background.
    const bool lookChanged = context.background != setup.background;
    context.background = setup.background;
    BeginFrame(setup);
    // On the GPU path, what the scene draws is kept in buffer objects until it changes, so
    // that turning the view only draws them again. Transparent faces are sorted along the
    // view and the melt front moves, so those frames are built anew.
    const bool keep = m_state.options.gpu && !context.animating && !m_buildEveryFrame &&
                      !m_state.options.transparency &&
                      m_state.options.outline != CorvaneDrawIt::ModelOutlineTransparent;
    const int changes = session.scene->ChangeCount();
    // The kept batches are drawn again only if the background, the scene generation and the change
    // count are those they were built with. A new kind of change that affects the drawing must
    // raise one of these, or the old picture stays.
    if (keep && m_keptValid && !lookChanged && m_keptGeneration == m_state.sceneGeneration &&
        m_keptChanges == changes) {
        const auto start = std::chrono::steady_clock::now();
        m_kept->Replay(m_state.section, m_keptFrame,
                       {context.screenRight, context.screenUp, context.pixelSize});
        if (timings != nullptr) {
            timings->replay +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    } else {
        m_kept->Clear();
        // Stays false until the build is complete, so a build broken off by an exception is not
        // drawn again later.
        m_keptValid = false;
        ++m_batchBuilds;
        DrawBackend* gpu = context.gpu;
        // For this one call the kept batches stand in for the GPU backend and collect what the
        // scene draws; the real backend is put back right after.
        if (keep) context.gpu = m_kept.get();
        DrawSceneContent(*session.scene, context, m_state.section, m_state.options.gpu);
        context.gpu = gpu;
        // A frame that may not be kept leaves this false, so the first one that may be is built
        // anew.
        m_keptValid = keep;
        m_keptGeneration = m_state.sceneGeneration;
        m_keptChanges = changes;
        // The screen directions and pixel size at the time of the build, which Replay gets next to
        // the current ones.
        m_keptFrame = {context.screenRight, context.screenUp, context.pixelSize};
    }
    ResetBatchState();
    // Goes back from the view's area to the whole framebuffer.
    glViewport(0, 0, m_width, m_height);
}

// A script passes false for interactive, so the real mouse and keys do not disturb it. When
// timings are asked for, glFinish waits for the GPU at each stage, so that its work is counted
// where it belongs; this makes such frames slower than usual ones.
void WindowApp::DrawFrame(bool interactive, bool swap, FrameTimings* timings) {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from) {
        return std::chrono::duration<double>(Clock::now() - from).count();
    };
    auto mark = Clock::now();
    GuardAgainstWindowLoss();
    Size();
    // Destroyed by another client: its size came back as an X error, so nothing is drawn; the
    // loop ends on the loss.
    if (!WindowLossReason().empty()) return;
    // Fonts have to be loaded before ImGui's new frame, as its font atlas may not change between
    // that call and the render.
    LoadFont();
    DeliverPanelKeys();
    ImGui_ImplOpenGL2_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    // The window can also be destroyed between the two size reads: the second one is then an
    // X error's, with whatever size came back, and the frame is left undrawn too.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Returning here, before ImGui::NewFrame, leaves no ImGui frame begun without its render.
    if (!WindowLossReason().empty() || display.x < 0.0f || display.y < 0.0f) return;
    ImGui::NewFrame();
    if (interactive) HandleInput();
    const double sinceLast = seconds(m_lastFrame);
    m_lastFrame = Clock::now();
    // A running mean, so that the number shown does not flicker: at 60, a frame of 0.05 seconds
    // (20 a second) brings it to 0.9 * 60 + 0.1 * 20 = 56.
    m_fps = 0.9 * m_fps + 0.1 * (sinceLast > 0.0 ? 1.0 / sinceLast : 0.0);
    BuildPanels(m_state, m_layout, m_windowWidth, m_windowHeight, m_fps);
    ImGui::Render();
    if (timings != nullptr) timings->panels += seconds(mark), mark = Clock::now();
    DrawScene(timings);
    if (timings != nullptr) {
        timings->scene += seconds(mark);
        mark = Clock::now();
        glFinish();
        timings->finish += seconds(mark);
        mark = Clock::now();
    }
    // The panels are drawn over the scene and before the pictures below are taken, so screenshots
    // include them.
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        throw ViewerError(kExitRender, "OpenGL reported error " + std::to_string(error) +
                                           " while drawing the window");
    }
    // The key or the button: a new numbered file for each press.
    // A file that cannot be written is said in the status line; the window goes on.
    for (; m_state.screenshotsAsked > 0; --m_state.screenshotsAsked) {
        try {
            WriteScreenshot(NextScreenshotPath(m_state.options.outputPath));
        } catch (const ViewerError& error) {
            m_state.status = error.what();
            m_out << "corvane-view: warning: " << error.what() << std::endl;
        }
    }
    if (m_state.sessionAsked) {
        // Cleared before the attempt, so a failed save is reported once and not tried again in the
        // next frame.
        m_state.sessionAsked = false;
        try {
            SaveSession(m_state.options.saveSessionPath.empty()
                            ? SessionPathBeside(m_state.options.outputPath)
                            : m_state.options.saveSessionPath);
        } catch (const ViewerError& error) {
            m_state.status = error.what();
            m_out << "corvane-view: warning: " << error.what() << std::endl;
        }
    }
    if (!m_pendingScreenshot.empty()) {
        // An error is not caught here, unlike in the two cases above: it leaves the frame, and in
        // a script it stops the run with the command's place.
        WriteScreenshot(m_pendingScreenshot);
        m_pendingScreenshot.clear();
    }
    if (timings != nullptr) {
        glFinish();
        timings->overlay += seconds(mark);
        mark = Clock::now();
    }
    // Screenshots have to be taken before this, since the content of the back buffer is undefined
    // after a swap.
    if (swap) glfwSwapBuffers(m_window);
    if (timings != nullptr) {
        glFinish();
        timings->swap += seconds(mark);
        ++timings->frames;
    }
}

void WindowApp::SaveSession(const std::string& path) {
    // The size written is that of the last frame, in window units. An error in writing leaves the
    // status unchanged and goes to the caller: DrawFrame turns it into a warning,
    // SaveSessionOnClose lets it pass.
    SaveSessionScript(path, SessionScript(m_state, m_windowWidth, m_windowHeight));
    m_state.status = "saved the session to " + path;
    m_out << "Saved the session to " << path << std::endl;
}

void WindowApp::SaveSessionOnClose() {
    if (!m_state.options.saveSessionPath.empty()) SaveSession(m_state.options.saveSessionPath);
}

void WindowApp::WriteScreenshot(const std::string& path) {
    glFinish();
    Image image(m_width, m_height);
    std::vector<unsigned char> rows(std::size_t(m_width) * m_height * 4);
    glReadBuffer(GL_BACK);
    // Rows are read without padding, which the row length computed below relies on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t rowBytes = std::size_t(m_width) * 4;
    for (int y = 0; y < m_height; ++y) {
        // OpenGL gives the bottom row first and the picture starts at the top, so the rows are
        // turned round: at a height of 600, row 0 comes from row 599.
        std::copy_n(&rows[std::size_t(m_height - 1 - y) * rowBytes], rowBytes, image.At(0, y));
    }
    WritePng(image, path);
    m_out << "Wrote " << path << " (" << m_width << " x " << m_height << ")" << std::endl;
}

}  // namespace corvane_view
