// A window taken away from outside the viewer: destroyed by another client (an X error on its
// drawable) or its display connection closed. Without these handlers Xlib prints the raw error
// and exits with 1, which reads as a bad option; the viewer instead ends cleanly with 0.
#ifndef CORVANE_VIEW_WINDOW_LOSS_H
#define CORVANE_VIEW_WINDOW_LOSS_H

#include <string>

namespace corvane_view {

// Installs the process's X error handlers. GLFW 3.3 puts the default handler back after some of
// its own calls, so the frame loop installs them again before each frame.
void GuardAgainstWindowLoss();
// The X error that took the window away, or empty while it is there.
const std::string& WindowLossReason();

}  // namespace corvane_view

#endif
