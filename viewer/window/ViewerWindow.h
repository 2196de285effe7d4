// The window mode of corvane-view: the session drawn live in a GLFW window with Dear ImGui
// panels. The mouse turns, pans and zooms the view, a click names what lies under the cursor,
// the panels change every setting through the scene, cut the model with a section plane and
// play the filling animation. A script drives the same window without a person.
#ifndef CORVANE_VIEW_VIEWER_WINDOW_H
#define CORVANE_VIEW_VIEWER_WINDOW_H

#include "base/ViewerOptions.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace corvane_view {

// Opens the window on the options' model and runs until it is closed or, with a script
// (options.scriptPath), until the script's last command. commandLine is the command line
// without the program name, for the script's "set". Picks and written files are reported on
// out. Throws ViewerError (kExitRender when no window can be opened).
void RunWindow(const ViewerOptions& options, const std::vector<std::string>& commandLine,
               std::ostream& out, std::FILE* progress);

}  // namespace corvane_view

#endif
