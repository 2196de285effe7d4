// A saved session: the window's settings, the visibility of item types and meshsets, their
// colours, the section tool, the animation, the pinned probes and the camera written as a script
// of its own commands ("set" lines, show and hide, color, clip, slice or iso, animate and time,
// probe, camera), so that --session or --script replays it to the same picture.
#ifndef CORVANE_VIEW_SESSION_SCRIPT_H
#define CORVANE_VIEW_SESSION_SCRIPT_H

#include <string>

namespace corvane_view {

struct WindowState;

// The script that reproduces the window as it is; its size in window units.
std::string SessionScript(WindowState& state, int windowWidth, int windowHeight);

// Writes it to path; a ViewerError(kExitRender) when the file cannot be written.
void SaveSessionScript(const std::string& path, const std::string& script);

}  // namespace corvane_view

#endif
