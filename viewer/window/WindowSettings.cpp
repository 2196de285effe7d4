// The settings the window applies itself when a "set" changes them: the camera, the section
// plane, the window's size and the panels' font; the rest goes through the scene.
#include "base/ViewerError.h"
#include "drawing/TextRenderer.h"
#include "window/LiveSettings.h"
#include "window/WindowApp.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_opengl2.h>
#include <imgui.h>

#include <chrono>
#include <thread>

namespace corvane_view {
namespace {

constexpr float kPanelFontPixels = 15.0f;
constexpr double kResizeWaitSeconds = 5.0;

bool CameraDiffers(const ViewerOptions& a, const ViewerOptions& b) {
    return a.view != b.view || a.camera.azimuth != b.camera.azimuth ||
           a.camera.elevation != b.camera.elevation || a.camera.zoom != b.camera.zoom ||
           a.focusCode != b.focusCode;
}

}  // namespace

void WindowApp::ApplyOptions(const ViewerOptions& edited) {
    const ViewerOptions before = m_state.options;
    if (edited.fontPath != before.fontPath && !edited.fontPath.empty()) {
        const TextRenderer font(edited.fontPath);  // refused before anything changes
        if (!font.Problem().empty()) throw ViewerError(kExitInput, "--font: " + font.Problem());
    }
    SectionPlane plane;
    if (!edited.clip.empty() && edited.clip != before.clip) {
        std::string problem;
        if (!ParseSectionPlane(edited.clip, m_state.session.box, plane, problem)) {
            throw ViewerError(kExitUsage, "--clip: " + problem);
        }
    }
    const LiveChange change = ApplyLiveSettings(m_state.session, before, edited);
    if (!change.problem.empty()) {
        // A scale drawn other than asked (a logarithmic one over a range reaching 0): said.
        m_state.status = change.problem;
        m_out << change.problem << std::endl;
    }
    m_state.options = edited;
    m_state.AfterSceneChange();
    if (edited.clip != before.clip) {
        if (!edited.clip.empty()) m_state.SetSectionPlane(plane);
        m_state.SetSection(!edited.clip.empty());
    }
    // A section the scene no longer allows goes off, as the offscreen picture would refuse it.
    const std::string reason = m_state.SectionUnavailableReason();
    if (m_state.section.active && !reason.empty()) {
        m_state.SetSection(false);
        m_state.status = "clipping is off: " + reason;
        m_out << m_state.status << std::endl;
    }
    if (edited.clip != before.clip && !edited.clip.empty() && !m_state.section.active) {
        throw ViewerError(kExitUsage, "--clip: " + reason);
    }
    if (edited.width != before.width || edited.height != before.height) {
        ResizeTo(edited.width, edited.height);
    }
    if (CameraDiffers(before, edited)) FrameFromOptions();
    m_state.redraw = true;
}

void WindowApp::FrameFromOptions() {
    const ViewerOptions& options = m_state.options;
    ViewerSession& session = m_state.session;
    // Without --view (or a set view), the view the model's box called for: square-on to a flat
    // model.
    const std::string& name = options.viewGiven ? options.view : session.view.name;
    const ViewPreset turned =
        TurnView(*FindViewPreset(name), options.camera.azimuth, options.camera.elevation);
    std::vector<const double*> points;
    if (options.focusCode >= 0) {
        points = session.scene->VisibleSurfacePoints(*session.database, options.focusCode);
    }
    if (points.empty()) points = VisiblePoints();  // nothing of that item type shows: frame all
    Size();
    m_state.camera.SetView(turned, session.box, points, Aspect());
    m_state.camera.Zoom(options.camera.zoom, 0.0, 0.0);
    m_state.redraw = true;
}

void WindowApp::ResizeTo(int width, int height) {
    glfwSetWindowSize(m_window, width, height);
    const auto start = std::chrono::steady_clock::now();
    int w = 0, h = 0;
    do {
        glfwPollEvents();
        glfwGetWindowSize(m_window, &w, &h);
        if (w == width && h == height) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
             kResizeWaitSeconds);
    if (w != width || h != height) {
        m_out << "corvane-view: warning: the window is " << w << " x " << h << ", not " << width
              << " x " << height << " as asked (the display did not allow it)" << std::endl;
    }
    Size();
    m_state.redraw = true;
}

void WindowApp::LoadFont() {
    if (m_state.options.fontPath == m_fontPath) return;
    m_fontPath = m_state.options.fontPath;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    if (m_fontPath.empty() ||
        io.Fonts->AddFontFromFileTTF(m_fontPath.c_str(), kPanelFontPixels) == nullptr) {
        io.Fonts->AddFontDefault();
    }
    ImGui_ImplOpenGL2_DestroyFontsTexture();
    ImGui_ImplOpenGL2_CreateFontsTexture();
}

}  // namespace corvane_view
