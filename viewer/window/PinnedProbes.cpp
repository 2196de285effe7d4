/*
 * Locates a pinned point once, when it is pinned, and keeps the holders found, so that a change of
 * step or result merely samples values from them again. The table over the steps is cached apart
 * from the list under a text key; a counter goes up with each new reading, which tells a caller
 * when its drawing of the table is out of date.
 */
#include "window/PinnedProbes.h"

#include "drawing/Legend.h"
#include "run/ProbeRun.h"

namespace corvane_view {

void PinnedProbes::Pin(const ViewerSession& session, const std::array<double, 3>& point) {
    PinnedProbe probe;
    probe.point = point;
    probe.holders = PointLocator(*session.database).Locate(point.data());
    probe.value = SampleValue(probe.holders, session.result.values);
    m_probes.push_back(probe);
}

void PinnedProbes::Clear() { m_probes.clear(); }

void PinnedProbes::Update(const ViewerSession& session) {
    for (PinnedProbe& probe : m_probes) {
        // With no active result the value goes back to a default one, so that no number of the
        // former result stays on show.
        probe.value = session.result.active ? SampleValue(probe.holders, session.result.values)
                                            : SampledValue{};
    }
}

std::string PinnedProbes::Describe(std::size_t index, const std::string& resultTitle) const {
    const PinnedProbe& probe = m_probes.at(index);
    std::string text = "probe " + std::to_string(index + 1) + " at (" +
                       FormatValue(probe.point[0]) + ", " + FormatValue(probe.point[1]) + ", " +
                       FormatValue(probe.point[2]) + "): ";
    if (probe.value.state == SampleState::Value && !resultTitle.empty()) {
        text += resultTitle + " = ";
    }
    return text + SampleText(probe.value);
}

const ProbeTable& PinnedProbes::Series(ViewerSession& session, const ViewerOptions& options) {
    // The key leaves out the step shown, so stepping through a result keeps the table.
    std::string key = session.result.title + "|" + std::to_string(session.result.viewIndex) + "|" +
                      std::to_string(session.result.active);
    for (const PinnedProbe& probe : m_probes) {
        for (double c : probe.point) key += "|" + std::to_string(c);
    }
    if (key != m_seriesKey) {
        // A copy, so that the pinned points replace the probes of the options without touching the
        // caller's.
        ViewerOptions pinned = options;
        pinned.probes.clear();
        for (const PinnedProbe& probe : m_probes) pinned.probes.push_back(probe.point);
        m_series = SampleProbes(session, pinned);
        m_seriesKey = key;
        ++m_seriesGeneration;
    }
    return m_series;
}

}  // namespace corvane_view
