// The curves of a run: the probes' values over the steps and the values along --plot-line, as
// charts in a PNG file and the line's samples as CSV.
#ifndef CORVANE_VIEW_PLOT_RUN_H
#define CORVANE_VIEW_PLOT_RUN_H

#include "base/ViewerOptions.h"
#include "drawing/Chart.h"
#include "output/ProbeTable.h"
#include "run/ViewerSession.h"

#include <array>
#include <ostream>

namespace corvane_view {

// Samples along --plot-line: enough that the curve follows every element of a fine mesh.
constexpr int kLineSamples = 401;

// Samples evenly spaced along the line from one point to another (count at least 2), each
// interpolated in the element holding it, in the session's result.
LineTable SampleLine(const ViewerSession& session, const std::array<double, 3>& from,
                     const std::array<double, 3>& to, int count);

// The chart of the probes over the steps (over the time when the steps' times differ).
ChartContent StepsChart(const ProbeTable& probes);
// The chart of the values along the line.
ChartContent LineChart(const LineTable& line);

// Writes what --plot and --plot-csv ask for and says so on out (unless quiet): the probes'
// chart when the result has more than one step, the line's when --plot-line is given. Throws
// ViewerError when a file cannot be written.
void WritePlots(ViewerSession& session, const ViewerOptions& options, const ProbeTable& probes,
                std::ostream& out);

}  // namespace corvane_view

#endif
