/*
 * Sets up the window mode, runs it and takes it down. RunWindow reads the scripts, builds the
 * state, opens the window, starts ImGui and hands over to WindowApp, first for a saved session and
 * then for the script or the user. The order of its local objects is part of the design: they are
 * destroyed in reverse, so WindowApp goes while ImGui and the OpenGL context still exist, and the
 * state outlives them.
 */
#include "window/ViewerWindow.h"

#include "base/ViewerError.h"
#include "drawing/GlHeaders.h"
#include "output/SceneReport.h"
#include "window/ScriptCommands.h"
#include "window/WindowApp.h"
#include "window/WindowState.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl2.h>
#include <imgui.h>

namespace corvane_view {
namespace {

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
            // A constructor that throws gets no destructor call, so GLFW has to be shut down here.
            glfwTerminate();
            throw ViewerError(kExitRender, "no OpenGL window of " + std::to_string(width) + " x " +
                                               std::to_string(height) + " can be opened");
        }
        // The context must be current before the renderer is asked for, ImGui's OpenGL part starts
        // and WindowApp uploads its texture.
        glfwMakeContextCurrent(m_window);
        // Swapping does not wait for the screen's refresh.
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

// Needs the window's context to be current when it starts and when it ends. The shutdown runs in
// the opposite order of the start.
class ImGuiSession {
public:
    explicit ImGuiSession(GLFWwindow* window) {
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the user's files
        ImGui::StyleColorsLight();
        // The true lets ImGui install its GLFW callbacks. WindowApp replaces two of them
        // afterwards and puts them back in its destructor, so it has to be created after this
        // object and destroyed before it.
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
    std::vector<ScriptCommand> saved;
    if (!options.sessionPath.empty()) saved = ReadScript(options.sessionPath);
    // The state is built and the report written before a window is opened, so an error up to here
    // shows no window.
    WindowState state(options, commandLine, progress);
    if (!options.quiet && options.report) WriteSceneReport(out, state.session.Report(options.gpu));
    GlfwWindow window(options.width, options.height,
                      "corvane-view - " + state.session.model.sourceName);
    if (!options.quiet) {
        // The driver behind libglvnd's dispatch that the window's context was made with.
        const GLubyte* renderer = glGetString(GL_RENDERER);
        out << "Window drawn by "
            << (renderer != nullptr ? reinterpret_cast<const char*>(renderer) : "unknown")
            << " through GLX" << std::endl;
    }
    ImGuiSession imgui(window.Get());
    WindowApp app(state, window.Get(), out);
    // A saved session first puts the window as it was; then the script or the user go on.
    if (!saved.empty()) app.RunScript(saved, options.sessionPath);
    if (options.scriptPath.empty()) {
        app.RunInteractive();
    } else {
        app.RunScript(script, options.scriptPath);
    }
    // Reached when the run ends normally, which includes a window closed by the user; an exception
    // passes it by.
    app.SaveSessionOnClose();
}

}  // namespace corvane_view
