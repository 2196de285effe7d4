// Changes of the offscreen mode's settings applied to a running session through the scene's
// own operations: the panels and the script's "set" edit a copy of the options, and this
// passes on what differs (result and step, solver, representation, outline, transparency,
// colour scale and range, feature angle, deformed shape).
#ifndef CORVANE_VIEW_LIVE_SETTINGS_H
#define CORVANE_VIEW_LIVE_SETTINGS_H

#include "base/ViewerOptions.h"

#include <string>
#include <vector>

namespace corvane_view {

class ViewerSession;

struct LiveChange {
    bool colorMap = false;  // the colour-map texture must be uploaded again
    bool geometry = false;  // the surfaces were rebuilt (section caps too)
    // What the change leaves other than asked, for the status line: a logarithmic scale drawn
    // linear while the range is not above 0; empty when none.
    std::string problem;
};

// Applies what differs between before and after to the session; then refreshes its box and
// range. Throws ViewerError for a result that cannot be read (the session keeps its result),
// and ViewerError(kExitUsage) for a colour scale or range that cannot be drawn (a logarithmic
// scale over a range not above 0; the scale before stays).
LiveChange ApplyLiveSettings(ViewerSession& session, const ViewerOptions& before,
                             const ViewerOptions& after);

// The options a command line (without the program name) gives. Throws ViewerError(kExitUsage)
// for a bad option or value.
ViewerOptions ParseCommandLine(const std::vector<std::string>& commandLine);

}  // namespace corvane_view

#endif
