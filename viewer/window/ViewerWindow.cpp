#include "window/ViewerWindow.h"

#include "cli/ViewerError.h"
#include "drawing/FillingFront.h"
#include "drawing/GlHeaders.h"
#include "drawing/GlState.h"
#include "drawing/ImmediateBackend.h"
#include "drawing/VertexBufferBackend.h"
#include "output/PngFile.h"
#include "output/SceneReport.h"
#include "window/FrameTimings.h"
#include "window/KeptBatches.h"
#include "window/LiveSettings.h"
#include "window/Panels.h"
#include "window/ScriptCommands.h"
#include "window/WindowState.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl2.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace corvane_view {
namespace {

constexpr double kOrbitDegreesPerPixel = 0.4;
constexpr double kZoomPerWheelStep = 1.15;
constexpr double kClickSlop = 3.0;  // pixels a click may move and still pick
constexpr float kLineWidth = 1.0f;
constexpr float kPointSize = 3.0f;
// Frames drawn before a screenshot is read, so that the panels have settled their layout.
constexpr int kSettleFrames = 2;

// GLFW and its window, closed in the right order whatever happens.
class GlfwWindow {
public:
    GlfwWindow(int width, int height, const std::string& title) {
        if (!glfwInit()) {
            throw ViewerError(kExitRender, "no window can be opened (is there a display?)");
        }
        glfwWindowHint(GLFW_DOUBLEBUFFER, GLFW_TRUE);
        glfwWindowHint(GLFW_DEPTH_BITS, 24);
        m_window = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
        if (m_window == nullptr) {
            glfwTerminate();
            throw ViewerError(kExitRender, "no OpenGL window of " + std::to_string(width) + " x " +
                                               std::to_string(height) + " can be opened");
        }
        glfwMakeContextCurrent(m_window);
        glfwSwapInterval(0);
    }
    ~GlfwWindow() {
        glfwDestroyWindow(m_window);
        glfwTerminate();
    }
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;
    GLFWwindow* Get() const { return m_window; }

private:
    GLFWwindow* m_window = nullptr;
};

class ImGuiSession {
public:
    explicit ImGuiSession(GLFWwindow* window) {
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the user's files
        ImGui::StyleColorsLight();
        ImGui_ImplGlfw_InitForOpenGL(window, true);
        ImGui_ImplOpenGL2_Init();
    }
    ~ImGuiSession() {
        ImGui_ImplOpenGL2_Shutdown();
        ImGui_ImplGlfw_Shutdown();
        ImGui::DestroyContext();
    }
    ImGuiSession(const ImGuiSession&) = delete;
    ImGuiSession& operator=(const ImGuiSession&) = delete;
};

class WindowApp {
public:
    WindowApp(WindowState& state, GLFWwindow* window, std::ostream& out)
        : m_state(state), m_window(window), m_out(out) {
        m_texture = UploadFrameColorMap(0, m_state.session.context);
        m_immediate = std::make_unique<ImmediateBackend>(m_texture);
        m_buffers = std::make_unique<VertexBufferBackend>(m_texture);
        m_kept = std::make_unique<KeptBatches>(m_texture);
        m_state.session.context.immediate = m_immediate.get();
        m_state.session.context.gpu = m_buffers.get();
        Size();
        m_state.camera.SetView(*FindViewPreset(m_state.options.view), m_state.session.box,
                               VisiblePoints(), Aspect());
        m_initialView = m_state.camera;
        if (!m_state.options.clip.empty()) {  // --clip: the window opens with the plane on
            m_state.SetSectionPlane(m_state.session.ClipOptionPlane(m_state.options.clip));
            m_state.SetSection(true);
        }
    }
    ~WindowApp() {
        m_state.session.context.immediate = nullptr;
        m_state.session.context.gpu = nullptr;
    }
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    void RunInteractive() {
        auto last = std::chrono::steady_clock::now();
        int quietFrames = 0;
        while (!glfwWindowShouldClose(m_window)) {
            if (quietFrames > kSettleFrames && !m_state.animation.playing &&
                !m_state.animation.stepsPlaying) {
                glfwWaitEvents();
                quietFrames = 0;
            } else {
                glfwPollEvents();
            }
            const auto now = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(now - last).count();
            last = now;
            Advance(seconds);
            const int changes = m_state.session.scene->ChangeCount();
            DrawFrame(true, true);
            const bool changed = m_state.redraw || changes != m_lastChanges;
            m_lastChanges = m_state.session.scene->ChangeCount();
            m_state.redraw = false;
            quietFrames = changed ? 0 : quietFrames + 1;
        }
    }

    void RunScript(const std::vector<ScriptCommand>& commands, const std::string& fileName) {
        for (int i = 0; i < kSettleFrames; ++i) DrawFrame(false, true);
        for (const ScriptCommand& command : commands) {
            glfwPollEvents();
            Execute(command, fileName);
            DrawFrame(false, true);
        }
    }

private:
    std::vector<const double*> VisiblePoints() const {
        return m_state.session.scene->VisibleSurfacePoints(*m_state.session.database);
    }
    double Aspect() const { return double(ViewWidth()) / double(std::max(1, m_height)); }
    int ViewWidth() const {
        const int legend = LegendShown(m_state) ? kLegendStripWidth : 0;
        return std::max(1, m_width - kPanelWidth - legend);
    }
    void Size() {
        glfwGetFramebufferSize(m_window, &m_width, &m_height);
        m_state.camera.SetAspect(Aspect());
    }
    // A window pixel (from the top left) as a viewport point from -1 to 1, y up.
    void ToView(double x, double y, double& sx, double& sy) const {
        sx = 2.0 * (x - kPanelWidth + 0.5) / ViewWidth() - 1.0;
        sy = 1.0 - 2.0 * (y + 0.5) / std::max(1, m_height);
    }

    PickResult PickAt(double x, double y) {
        double sx = 0.0, sy = 0.0;
        ToView(x, y, sx, sy);
        glm::dvec3 origin, direction;
        m_state.camera.Ray(sx, sy, m_state.session.box, origin, direction);
        return PickScene(*m_state.session.scene, m_state.session.context, m_state.section, origin,
                         direction);
    }

    void Advance(double seconds) {
        FillingAnimation& animation = m_state.animation;
        if (animation.stepsPlaying) {
            animation.sinceStep += seconds;
            if (animation.sinceStep * animation.stepsPerSecond >= 1.0) {
                animation.sinceStep = 0.0;
                animation.stepsPlaying = m_state.ShowResultStep(m_state.options.resultStep + 1);
            }
        }
        if (!animation.on || !animation.playing) return;
        const double span = m_state.session.rangeMax - m_state.session.rangeMin;
        m_state.SetAnimationTime(animation.time + seconds * animation.speed * span);
        if (animation.time >= m_state.session.rangeMax) animation.playing = false;
    }

    void MoveSectionBy(double distance) {
        SectionPlane plane = m_state.section.plane;
        plane.offset += distance;
        m_state.SetSectionPlane(plane);
    }

    void HandleInput() {
        ImGuiIO& io = ImGui::GetIO();
        const double x = io.MousePos.x, y = io.MousePos.y;
        const bool inView = x >= kPanelWidth && x < m_width && y >= 0 && y < m_height;
        if (!io.WantCaptureKeyboard) HandleKeys();
        if (io.WantCaptureMouse || !inView) {
            m_dragging = false;
            return;
        }
        const double pixelsToView = 2.0 * m_state.camera.HalfHeight() / std::max(1, m_height);
        if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
            m_pressX = x;
            m_pressY = y;
            m_dragging = false;
        }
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
        if (ImGui::IsMouseReleased(ImGuiMouseButton_Left) && !m_dragging) {
            const PickResult pick = PickAt(x, y);
            m_state.status = DescribePick(pick, m_state.session.result.title);
            m_out << "pick " << std::lround(x) << ' ' << std::lround(y) << ": " << m_state.status
                  << std::endl;
        }
        if ((ImGui::IsMouseDown(ImGuiMouseButton_Right) ||
             ImGui::IsMouseDown(ImGuiMouseButton_Middle)) &&
            (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
            m_state.camera.Pan(io.MouseDelta.x / ViewWidth(), -io.MouseDelta.y / m_height);
            m_state.redraw = true;
        }
        if (io.MouseWheel != 0.0f) {
            double sx = 0.0, sy = 0.0;
            ToView(x, y, sx, sy);
            m_state.camera.Zoom(std::pow(kZoomPerWheelStep, io.MouseWheel), sx, sy);
            m_state.redraw = true;
        }
        if (!ImGui::IsAnyMouseDown() && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
            m_state.hover = PickAt(x, y);
            m_state.status = DescribePick(m_state.hover, m_state.session.result.title);
            m_state.redraw = true;
        }
    }

    void HandleKeys() {
        ViewerSession& session = m_state.session;
        if (ImGui::IsKeyPressed(GLFW_KEY_F)) {
            m_state.camera.Fit(session.box, VisiblePoints(), Aspect());
            m_state.redraw = true;
        }
        if (ImGui::IsKeyPressed(GLFW_KEY_R)) {
            m_state.camera = m_initialView;
            m_state.redraw = true;
        }
        int key = GLFW_KEY_1;
        for (const ViewPreset* preset = ViewPresetsBegin();
             preset != ViewPresetsEnd() && key <= GLFW_KEY_9; ++preset, ++key) {
            if (ImGui::IsKeyPressed(key)) {
                m_state.camera.SetView(*preset, session.box, VisiblePoints(), Aspect());
                m_state.redraw = true;
            }
        }
        if (m_state.animation.on && ImGui::IsKeyPressed(GLFW_KEY_SPACE)) {
            m_state.animation.playing = !m_state.animation.playing;
        }
        const double step = (session.rangeMax - session.rangeMin) / m_state.animation.steps;
        if (m_state.animation.on && ImGui::IsKeyPressed(GLFW_KEY_RIGHT)) {
            m_state.SetAnimationTime(m_state.animation.time + step);
        }
        if (m_state.animation.on && ImGui::IsKeyPressed(GLFW_KEY_LEFT)) {
            m_state.SetAnimationTime(m_state.animation.time - step);
        }
        if (ImGui::IsKeyPressed(GLFW_KEY_ESCAPE)) glfwSetWindowShouldClose(m_window, GLFW_TRUE);
    }

    void DrawScene(FrameTimings* timings) {
        ViewerSession& session = m_state.session;
        DrawContext& context = session.context;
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
        setup.viewportX = kPanelWidth;
        setup.viewportWidth = ViewWidth();
        setup.viewportHeight = m_height;
        setup.background = m_state.options.background;
        setup.camera = m_state.camera.Matrices(session.box);
        for (int k = 0; k < 3; ++k) context.viewDirection[k] = setup.camera.viewDirection[k];
        context.lineWidth = kLineWidth;
        context.pointSize = kPointSize;
        BeginFrame(setup);
        // On the GPU path, what the scene draws is kept in buffer objects until it changes, so
        // that turning the view only draws them again. Transparent faces are sorted along the
        // view and the melt front moves, so those frames are built anew.
        const bool keep = m_state.options.gpu && !context.animating && !m_buildEveryFrame &&
                          !m_state.options.transparency &&
                          m_state.options.outline != CorvaneDrawIt::ModelOutlineTransparent;
        const int changes = session.scene->ChangeCount();
        if (keep && m_keptValid && m_keptGeneration == m_state.sceneGeneration &&
            m_keptChanges == changes) {
            const auto start = std::chrono::steady_clock::now();
            m_kept->Replay(m_state.section);
            if (timings != nullptr) {
                timings->replay +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
        } else {
            m_kept->Clear();
            m_keptValid = false;
            DrawBackend* gpu = context.gpu;
            if (keep) context.gpu = m_kept.get();
            DrawSceneContent(*session.scene, context, m_state.section, m_state.options.gpu);
            context.gpu = gpu;
            m_keptValid = keep;
            m_keptGeneration = m_state.sceneGeneration;
            m_keptChanges = changes;
        }
        ResetBatchState();
        glViewport(0, 0, m_width, m_height);
    }

    // Draws one frame: the scene, then the panels over it. Input is handled while the panels
    // are built unless the script drives the window. With timings, each phase is timed and the
    // rasterisation is waited for.
    void DrawFrame(bool interactive, bool swap, FrameTimings* timings = nullptr) {
        using Clock = std::chrono::steady_clock;
        auto seconds = [](Clock::time_point from) {
            return std::chrono::duration<double>(Clock::now() - from).count();
        };
        auto mark = Clock::now();
        Size();
        ImGui_ImplOpenGL2_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        if (interactive) HandleInput();
        const double sinceLast = seconds(m_lastFrame);
        m_lastFrame = Clock::now();
        m_fps = 0.9 * m_fps + 0.1 * (sinceLast > 0.0 ? 1.0 / sinceLast : 0.0);
        BuildPanels(m_state, m_width, m_height, m_fps);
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
        ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
        const GLenum error = glGetError();
        if (error != GL_NO_ERROR) {
            throw ViewerError(kExitRender, "OpenGL reported error " + std::to_string(error) +
                                               " while drawing the window");
        }
        if (!m_pendingScreenshot.empty()) {
            WriteScreenshot(m_pendingScreenshot);
            m_pendingScreenshot.clear();
        }
        if (timings != nullptr) {
            glFinish();
            timings->overlay += seconds(mark);
            mark = Clock::now();
        }
        if (swap) glfwSwapBuffers(m_window);
        if (timings != nullptr) {
            glFinish();
            timings->swap += seconds(mark);
            ++timings->frames;
        }
    }

    // Draws frames while the view turns a full circle and says where their time went; or
    // measures how long a change of visibility and of result takes to show.
    void Benchmark(const ScriptCommand& command, const std::string& fileName) {
        ViewerSession& session = m_state.session;
        DrawContext& context = session.context;
        FrameTimings timings;
        TimedBackend gpu(*m_buffers, timings), immediate(*m_immediate, timings);
        context.gpu = &gpu;
        context.immediate = &immediate;
        if (command.arguments[0] != "changes") {
            const double frames = ScriptNumber(command, 0, fileName);
            const int count = std::clamp(static_cast<int>(frames), 1, 100000);
            // "anew": every frame builds its batches again, as if nothing were kept.
            const bool anew = command.arguments.size() > 1 && command.arguments[1] == "anew";
            m_buildEveryFrame = anew;
            DrawFrame(false, true);  // not counted: the first frame after a change
            timings = FrameTimings{};
            for (int i = 0; i < count; ++i) {
                m_state.camera.Orbit(360.0 / count, 0.0);
                DrawFrame(false, true, &timings);
            }
            m_buildEveryFrame = false;
            m_out << "benchmark orbit" << (anew ? ", batches built anew," : "") << " at " << m_width
                  << " x " << m_height << ": " << timings.Describe() << std::endl;
        } else {
            // Each change, then the frame that shows it, finished; the mean of a few.
            auto measure = [&](const char* what, auto change) {
                constexpr int kRepetitions = 4;
                double total = 0.0;
                for (int i = 0; i < kRepetitions; ++i) {
                    const auto start = std::chrono::steady_clock::now();
                    change(i % 2 == 0);
                    DrawFrame(false, true);
                    glFinish();
                    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                                 .count();
                }
                m_out << "benchmark change of " << what << ": " << 1000.0 * total / kRepetitions
                      << " ms until the frame that shows it is drawn" << std::endl;
            };
            const std::vector<ViewerScene::Entry> entries = session.scene->Entries();
            const int code = entries.empty() ? 0 : entries.front().record->itemTypeCode;
            measure("visibility", [&](bool hide) {
                session.scene->SetTypeVisibility(code, !hide);
                m_state.AfterSceneChange();
            });
            const ViewerOptions shown = m_state.options;
            ViewerOptions none = shown;
            none.resultSource = ResultSource::None;
            measure("result", [&](bool off) {
                const ViewerOptions& to = off ? none : shown;
                ApplyLiveSettings(session, m_state.options, to);
                m_state.options = to;
                m_state.AfterSceneChange();
            });
        }
        context.gpu = m_buffers.get();
        context.immediate = m_immediate.get();
    }

    void WriteScreenshot(const std::string& path) {
        glFinish();
        Image image(m_width, m_height);
        std::vector<unsigned char> rows(std::size_t(m_width) * m_height * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        const std::size_t rowBytes = std::size_t(m_width) * 4;
        for (int y = 0; y < m_height; ++y) {
            std::copy_n(&rows[std::size_t(m_height - 1 - y) * rowBytes], rowBytes, image.At(0, y));
        }
        WritePng(image, path);
        m_out << "Wrote " << path << " (" << m_width << " x " << m_height << ")" << std::endl;
    }

    void Execute(const ScriptCommand& command, const std::string& fileName) {
        ViewerSession& session = m_state.session;
        auto number = [&](std::size_t i) { return ScriptNumber(command, i, fileName); };
        auto fail = [&](const std::string& message) {
            throw ViewerError(kExitInput, "script " + fileName + ":" +
                                              std::to_string(command.line) + ": " + message);
        };
        const std::vector<std::string>& args = command.arguments;
        switch (command.verb) {
            case ScriptVerb::Orbit:
                m_state.camera.Orbit(number(0), number(1));
                break;
            case ScriptVerb::Pan:
                m_state.camera.Pan(number(0), number(1));
                break;
            case ScriptVerb::Zoom: {
                double sx = 0.0, sy = 0.0;
                if (args.size() == 3) ToView(number(1), number(2), sx, sy);
                if (!(number(0) > 0.0)) fail("the zoom factor must be above 0");
                m_state.camera.Zoom(number(0), sx, sy);
                break;
            }
            case ScriptVerb::View: {
                const ViewPreset* preset = FindViewPreset(args[0]);
                if (preset == nullptr)
                    fail("unknown view '" + args[0] + "'; choose one of " + ViewPresetNameList());
                m_state.camera.SetView(*preset, session.box, VisiblePoints(), Aspect());
                break;
            }
            case ScriptVerb::Fit:
                m_state.camera.Fit(session.box, VisiblePoints(), Aspect());
                break;
            case ScriptVerb::Set: {
                std::vector<std::string> values(args.begin() + 1, args.end());
                ViewerOptions edited;
                try {
                    edited = OptionsWith(m_state.commandLine, args[0], values);
                } catch (const ViewerError& error) {
                    fail(error.what());
                }
                ApplyLiveSettings(session, m_state.options, edited);
                // The next "set" starts from this one.
                m_state.commandLine.push_back("--" + args[0]);
                m_state.commandLine.insert(m_state.commandLine.end(), values.begin(), values.end());
                m_state.options = edited;
                m_state.AfterSceneChange();
                break;
            }
            case ScriptVerb::Show:
            case ScriptVerb::Hide: {
                std::vector<std::string> list = {args[0]};
                ViewerOptions parsed;
                try {
                    parsed =
                        OptionsWith({}, command.verb == ScriptVerb::Show ? "show" : "hide", list);
                } catch (const ViewerError& error) {
                    fail(error.what());
                }
                const std::set<int>& codes =
                    command.verb == ScriptVerb::Show ? parsed.shownCodes : parsed.hiddenCodes;
                for (int code : codes) {
                    session.scene->SetTypeVisibility(code, command.verb == ScriptVerb::Show);
                }
                m_state.AfterSceneChange();
                break;
            }
            case ScriptVerb::Pick: {
                const PickResult pick = PickAt(number(0), number(1));
                m_state.status = DescribePick(pick, session.result.title);
                m_out << "pick " << args[0] << ' ' << args[1] << ": " << m_state.status;
                if (pick.hit) {
                    m_out << " [point " << pick.point.x << ' ' << pick.point.y << ' '
                          << pick.point.z;
                    if (pick.hasValue) m_out << " value " << pick.value;
                    m_out << "]";
                }
                m_out << std::endl;
                break;
            }
            case ScriptVerb::Clip: {
                if (args[0] == "off") {
                    m_state.SetSection(false);
                    break;
                }
                SectionPlane plane;
                std::string problem;
                if (!session.ClipPlane(args[0], plane, problem)) fail("cannot clip: " + problem);
                m_state.SetSectionPlane(plane);
                m_state.SetSection(true);
                break;
            }
            case ScriptVerb::Animate: {
                if (args[0] != "on" && args[0] != "off") fail("usage: animate on|off");
                if (args[0] == "on" && !m_state.AnimationUnavailableReason().empty()) {
                    fail("cannot animate: " + m_state.AnimationUnavailableReason());
                }
                m_state.SetAnimation(args[0] == "on");
                if (m_state.animation.on) m_state.SetAnimationTime(session.rangeMin);
                break;
            }
            case ScriptVerb::Time: {
                if (!m_state.animation.on) fail("the animation is off; write 'animate on' first");
                std::string text = args[0];
                const bool percent = !text.empty() && text.back() == '%';
                if (percent) text.pop_back();
                ScriptCommand value = command;
                value.arguments = {text};
                const double t = ScriptNumber(value, 0, fileName);
                m_state.SetAnimationTime(
                    percent ? session.rangeMin + t / 100.0 * (session.rangeMax - session.rangeMin)
                            : t);
                break;
            }
            case ScriptVerb::Step: {
                const double steps = args.empty() ? 1.0 : number(0);
                if (!m_state.animation.on) {
                    // Without the melt front, the time steps of a transient view.
                    if (m_state.ResultSteps() < 2) {
                        fail("nothing to step: the animation is off and the result has no steps");
                    }
                    if (!m_state.ShowResultStep(m_state.options.resultStep +
                                                static_cast<int>(steps))) {
                        fail(m_state.status);
                    }
                    break;
                }
                m_state.SetAnimationTime(m_state.animation.time +
                                         steps * (session.rangeMax - session.rangeMin) /
                                             m_state.animation.steps);
                break;
            }
            case ScriptVerb::Benchmark:
                Benchmark(command, fileName);
                break;
            case ScriptVerb::Screenshot:
                // Read after the next frame is drawn, before it is shown.
                m_pendingScreenshot = args[0];
                for (int i = 0; i + 1 < kSettleFrames; ++i) DrawFrame(false, true);
                break;
        }
        m_state.SceneChanged();
    }

    WindowState& m_state;
    GLFWwindow* m_window;
    std::ostream& m_out;
    unsigned int m_texture = 0;
    std::unique_ptr<ImmediateBackend> m_immediate;
    std::unique_ptr<VertexBufferBackend> m_buffers;
    OrbitCamera m_initialView;
    int m_width = 1, m_height = 1;
    int m_lastChanges = -1;
    bool m_dragging = false;
    double m_pressX = 0.0, m_pressY = 0.0;
    double m_fps = 0.0;
    std::chrono::steady_clock::time_point m_lastFrame = std::chrono::steady_clock::now();
    std::string m_pendingScreenshot;
    std::unique_ptr<KeptBatches> m_kept;
    bool m_buildEveryFrame = false;  // the benchmark's frames built anew
    bool m_keptValid = false;
    int m_keptGeneration = -1;
    int m_keptChanges = -1;
};

}  // namespace

void RunWindow(const ViewerOptions& options, const std::vector<std::string>& commandLine,
               std::ostream& out, std::FILE* progress) {
    if (!options.animatePath.empty()) {
        throw ViewerError(kExitUsage,
                          "--animate writes the animation offscreen; leave out --window and "
                          "--script (the window plays it in its Animation panel)");
    }
    // The script is read first, so that a bad one stops before the model loads.
    std::vector<ScriptCommand> script;
    if (!options.scriptPath.empty()) script = ReadScript(options.scriptPath);
    WindowState state(options, commandLine, progress);
    if (!options.quiet && options.report) WriteSceneReport(out, state.session.Report(options.gpu));
    GlfwWindow window(options.width, options.height,
                      "corvane-view - " + state.session.model.sourceName);
    ImGuiSession imgui(window.Get());
    WindowApp app(state, window.Get(), out);
    if (options.scriptPath.empty()) {
        app.RunInteractive();
    } else {
        app.RunScript(script, options.scriptPath);
    }
}

}  // namespace corvane_view
