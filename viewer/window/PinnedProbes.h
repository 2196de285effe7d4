// The probes pinned in the window (a Shift+click, or the script's "probe X Y"): their values
// in the result shown, read again whenever the step or the result changes, and their values
// over every step for the chart panel, drawn by the offscreen charts' code.
#ifndef CORVANE_VIEW_PINNED_PROBES_H
#define CORVANE_VIEW_PINNED_PROBES_H

#include "base/ViewerOptions.h"
#include "output/ProbeTable.h"
#include "run/ViewerSession.h"

#include <array>
#include <string>
#include <vector>

namespace corvane_view {

struct PinnedProbe {
    std::array<double, 3> point{};
    std::vector<PointHolder> holders;
    SampledValue value;  // in the result shown
};

class PinnedProbes {
public:
    // Pins a probe at the point; its value is read at once.
    void Pin(const ViewerSession& session, const std::array<double, 3>& point);
    void Clear();
    // Reads every probe's value in the session's result, after a step or result change.
    void Update(const ViewerSession& session);
    const std::vector<PinnedProbe>& Probes() const { return m_probes; }
    // "probe 2 at (1, 2, 3): Height = 4.5", as the panel and the script write it.
    std::string Describe(std::size_t index, const std::string& resultTitle) const;
    // The pinned probes (and the sensor nodes) over every step of the result, read again only
    // when the probes or the result's view changed.
    const ProbeTable& Series(ViewerSession& session, const ViewerOptions& options);
    // Counts the changes of the series, so that the chart is drawn again only then.
    int SeriesGeneration() const { return m_seriesGeneration; }

private:
    std::vector<PinnedProbe> m_probes;
    ProbeTable m_series;
    std::string m_seriesKey;  // what the series was read for
    int m_seriesGeneration = 0;
};

}  // namespace corvane_view

#endif
