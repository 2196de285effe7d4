// The probes of a run: the points of --probe and every sensor node of the model, located in
// the mesh once and sampled at every step of the result.
#ifndef CORVANE_VIEW_PROBE_RUN_H
#define CORVANE_VIEW_PROBE_RUN_H

#include "base/ViewerOptions.h"
#include "output/ProbeTable.h"
#include "run/ViewerSession.h"

namespace corvane_view {

// The probes' columns: the --probe points in order, then the sensor nodes by meshset and node.
std::vector<ProbeColumn> ProbeColumns(const ViewerSession& session, const ViewerOptions& options,
                                      std::vector<std::vector<PointHolder>>& holders);

// Every probe at every step of the session's result (the steps of its view, read again when
// the session kept the views; else the step shown). Empty without a result or probes. Throws
// ViewerError when a step cannot be read.
ProbeTable SampleProbes(ViewerSession& session, const ViewerOptions& options);

}  // namespace corvane_view

#endif
