// Runs the corvane-view executable the way a user does and collects what it says: exit code,
// standard output and standard error together.
#ifndef CORVANE_VIEW_TESTS_VIEWER_RUN_H
#define CORVANE_VIEW_TESTS_VIEWER_RUN_H

#include "base/Image.h"
#include "support/TestOutput.h"

#include <string>
#include <vector>

namespace corvane_view_test {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error
};

// Runs the viewer with the arguments in the directory (by default the running test's own, see
// OutputPath).
RunResult RunViewer(const std::vector<std::string>& arguments, const std::string& directory = "");

// Whether xvfb-run can give the window mode a display.
bool HasVirtualDisplay();
// Runs the viewer under xvfb-run, in the test output directory.
RunResult RunViewerOnVirtualDisplay(const std::vector<std::string>& arguments);
// Whether xdotool can send the window real input.
bool HasXdotool();
// Runs the viewer with a window under xvfb-run and sends it real input through xdotool once it
// is mapped: actions as support/drive-window.sh takes them ("key s;key Escape", %W for the
// window's id).
RunResult RunWindowWithInput(const std::string& actions, const std::vector<std::string>& arguments);
// Runs the viewer (or a copy of it elsewhere) with a command prefix (a wrapper program and its
// arguments, shell-quoted).
RunResult RunCommand(const std::string& prefix, const std::vector<std::string>& arguments,
                     const std::string& directory,
                     const std::string& executable = CORVANE_VIEW_EXECUTABLE);

// Draws a picture: the viewer run with the arguments, then the extra ones, writing the test's
// output file `name` (the run must succeed), read back.
corvane_view::Image RenderPicture(std::vector<std::string> arguments,
                                  const std::vector<std::string>& extra, const std::string& name);

// Where the tests' models are (written by the fixture, only read by the tests).
std::string ModelPath(const std::string& name);

}  // namespace corvane_view_test

#endif
