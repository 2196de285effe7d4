// The window's application: the frame loop, the mouse and keys, the drawing of the scene and the
// panels, screenshots, and the script that drives it all without a person: WindowApp.cpp holds
// the loops, the input and the drawing, WindowScript.cpp the script's commands and benchmark.
#ifndef CORVANE_VIEW_WINDOW_APP_H
#define CORVANE_VIEW_WINDOW_APP_H

#include "drawing/ImmediateBackend.h"
#include "drawing/VertexBufferBackend.h"
#include "window/FrameTimings.h"
#include "window/KeptBatches.h"
#include "window/OrbitCamera.h"
#include "window/PanelKeyQueue.h"
#include "window/PanelLayout.h"
#include "window/Picking.h"
#include "window/ScriptCommands.h"
#include "window/WindowState.h"

#include <chrono>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct GLFWwindow;

namespace corvane_view {

class WindowApp {
public:
    // Frames drawn before a screenshot is read, so that the panels have settled their layout.
    static constexpr int kSettleFrames = 2;

    WindowApp(WindowState& state, GLFWwindow* window, std::ostream& out);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // Runs until the window is closed: waits for input, draws only when something changed.
    void RunInteractive();
    // Runs the script's commands, drawing a frame after each. Stops early, with a line on out,
    // when the window is closed, Esc is pressed or the window is taken away; a command that
    // cannot run ends it with a ViewerError(kExitScript) that names its line.
    void RunScript(const std::vector<ScriptCommand>& commands, const std::string& fileName);
    // Saves the session to --save-session's file, when one was given (on closing).
    void SaveSessionOnClose();

private:
    // --slice, --iso or --iso-count: the window opens with the tool in use; a tool the scene
    // refuses stops with ViewerError(kExitUsage) naming the option, as offscreen.
    void OpenWithSectionTool();
    std::vector<const double*> VisiblePoints() const;
    double Aspect() const;
    // Takes the window's and the framebuffer's size, lays the panels out and gives the camera
    // the view's aspect.
    void Size();
    // A point of the window (its units, from the top left) as a view point from -1 to 1, y up.
    void ToView(double x, double y, double& sx, double& sy) const;
    // What lies under a window pixel.
    PickResult PickAt(double x, double y);
    // Moves the playing animations on by the time since the last frame.
    void Advance(double seconds);
    // Moves the section plane along its normal.
    void MoveSectionBy(double distance);
    // The mouse in the view: orbit, pan, zoom about the cursor, pick, move the plane.
    void HandleInput();
    // Fit, reset, the standard views, the animation's keys, Esc: every key pressed since the
    // last frame, in order.
    void HandleKeys();
    void HandleKey(int key);
    // Whether the window is closing: closed, Esc pressed while a script runs, or taken away.
    bool Closing();
    // GLFW's key and character callbacks: each press (and repeat) is queued for HandleKeys, and
    // every event for the panels, which take them a change of a key per frame (PanelKeyQueue),
    // so quick presses are never lost, by the viewer's keys or by the panels' fields.
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void OnChar(GLFWwindow* window, unsigned int character);
    // Hands the panels this frame's share of the keys and characters that came in.
    void DeliverPanelKeys();
    // Draws the scene into the view, from the kept batches while only the view changed.
    void DrawScene(FrameTimings* timings);
    // Draws one frame: the scene, then the panels over it. Input is handled while the panels
    // are built unless the script drives the window. With timings, each phase is timed and the
    // rasterisation is waited for.
    void DrawFrame(bool interactive, bool swap, FrameTimings* timings = nullptr);
    // Draws frames while the view turns a full circle and says where their time went; or
    // measures how long a change of visibility and of result takes to show.
    void Benchmark(const ScriptCommand& command, const std::string& fileName);
    // Writes the session (--save-session, or beside the -o picture) as a script.
    void SaveSession(const std::string& path);
    // Reads the frame just drawn (before it is shown) and writes it as a PNG.
    void WriteScreenshot(const std::string& path);
    // Applies every setting of edited that differs from the window's: through the scene, and
    // the camera, the section plane, the window's size and the font here. Throws ViewerError
    // for one that cannot apply (the window keeps the settings it had).
    void ApplyOptions(const ViewerOptions& edited);
    // Frames the model as the camera options say: the view turned by azimuth and elevation,
    // fitted to the focused item type (or all) and zoomed.
    void FrameFromOptions();
    // Asks for a window of width x height (screen coordinates) and waits until it has it.
    void ResizeTo(int width, int height);
    // Builds the panels' font from the --font file again when it changed.
    void LoadFont();
    // Runs one script command; a ViewerError(kExitScript) names its line when it cannot.
    void Execute(const ScriptCommand& command, const std::string& fileName);

    WindowState& m_state;
    GLFWwindow* m_window;
    std::ostream& m_out;
    unsigned int m_texture = 0;
    std::unique_ptr<ImmediateBackend> m_immediate;
    std::unique_ptr<VertexBufferBackend> m_buffers;
    OrbitCamera m_initialView;
    int m_width = 1, m_height = 1;              // the framebuffer's pixels
    int m_windowWidth = 1, m_windowHeight = 1;  // the window's units (the mouse's, the panels')
    PanelLayout m_layout;
    int m_lastChanges = -1;
    bool m_dragging = false;
    double m_pressX = 0.0, m_pressY = 0.0;
    double m_fps = 0.0;
    std::chrono::steady_clock::time_point m_lastFrame = std::chrono::steady_clock::now();
    std::string m_pendingScreenshot;
    std::unique_ptr<KeptBatches> m_kept;
    std::deque<int> m_keys;     // GLFW key codes pressed and not handled yet
    PanelKeyQueue m_panelKeys;  // the panels' keys and characters, a change of a key a frame
    void (*m_panelsKeyCallback)(GLFWwindow*, int, int, int, int) = nullptr;
    void (*m_panelsCharCallback)(GLFWwindow*, unsigned int) = nullptr;
    bool m_buildEveryFrame = false;  // the benchmark's frames built anew
    std::string m_fontPath;          // the --font the panels' font was built from
    bool m_keptValid = false;
    int m_batchBuilds = 0;  // frames that built the scene's batches rather than drawing kept ones
    int m_keptGeneration = -1;
    int m_keptChanges = -1;
    // The screen frame the kept point markers were built for: they face the camera.
    ScreenFrame m_keptFrame;
};

}  // namespace corvane_view

#endif
