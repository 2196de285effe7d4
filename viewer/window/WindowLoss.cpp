#include "window/WindowLoss.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace corvane_view {
namespace {

std::string g_lossReason;

int OnXError(Display* display, XErrorEvent* event) {
    if (g_lossReason.empty()) {
        char text[256] = "";
        XGetErrorText(display, event->error_code, text, sizeof(text));
        g_lossReason = std::string("the window was taken away (X error: ") + text + ")";
    }
    return 0;
}

// Xlib ends the process when this returns, and unwinding through Xlib is not possible: what was
// written is flushed and the process ends at once.
int OnXConnectionLost(Display*) {
    std::cout.flush();
    std::fputs("corvane-view: the display connection was closed; the window ends\n", stderr);
    std::fflush(stderr);
    std::_Exit(0);
}

}  // namespace

void GuardAgainstWindowLoss() {
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXConnectionLost);
}

const std::string& WindowLossReason() { return g_lossReason; }

}  // namespace corvane_view
