// corvane-view from options to picture: load, build the database and the scene, initialise,
// select the result, report, render, write.
#ifndef CORVANE_VIEW_VIEWER_H
#define CORVANE_VIEW_VIEWER_H

#include "base/ViewerOptions.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace corvane_view {

// Runs the viewer; the report goes to out, progress bars to progress (null for none). Throws
// ViewerError for every failure the user can act on.
void RunViewer(const ViewerOptions& options, std::ostream& out, std::FILE* progress);

}  // namespace corvane_view

#endif
