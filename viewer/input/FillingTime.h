// The result the viewer computes when a model brings none: a filling-time-like field. Melt
// enters at the melt entrance (or, without one, at the gates) and flows at a constant speed
// along the element edges of the feed system and the part, so each node's value is the
// shortest path from the entrance divided by the speed. Nodes the melt does not reach (cooling
// channels, mould parts) get a value above the library's result cap, which every range leaves
// out.
#ifndef CORVANE_VIEW_FILLING_TIME_H
#define CORVANE_VIEW_FILLING_TIME_H

#include "host/HostMeshDatabase.h"
#include "input/ResultChoice.h"

#include <string>
#include <vector>

namespace corvane_view {

// Value of the nodes the melt does not reach: no value.
constexpr double kUnfilledValue = kNoValue;
// Flow front speed in model length units per second.
constexpr double kFlowFrontSpeed = 250.0;

struct FillingTime {
    std::vector<double> values;  // one per node handle, at h - 1
    std::string seeds;           // where the melt enters, for the report
    std::size_t filledNodes = 0;
};

FillingTime ComputeFillingTime(const HostMeshDatabase& database);

}  // namespace corvane_view

#endif
