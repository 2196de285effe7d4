// The result the viewer computes when a model brings none: a filling-time-like field. Melt
// enters at every node of the melt entrances (or, without one, of the gates) and flows at a
// constant speed along the element edges of the feed system and the part: solids, shells and
// the line elements of beams alike, joined wherever they share a node. Each node's value is the
// shortest path from the nearest entrance divided by the speed. Nodes the melt does not reach
// (cooling channels, mould parts, melt-carrying parts joined to no entrance) get a value above
// the library's result cap, which every range leaves out.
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
    // The nodes of melt-carrying meshsets that no entrance reaches, by meshset, in the
    // database's order; meshsets the melt reaches completely are not listed.
    struct Unreached {
        std::string groupName;
        std::size_t nodes = 0;
    };
    std::vector<Unreached> unreached;
    // Entrance nodes on no melt-carrying element, from which the melt enters at the nearest
    // node of such an element instead.
    std::size_t movedEntrances = 0;
};

// One line for the user about the nodes no entrance reaches ("12 node(s) of melt-carrying
// meshsets are reached by no melt entrance: 12 in 'Plastic:b'"); empty when every one is.
std::string DescribeUnreached(const FillingTime& filling);

FillingTime ComputeFillingTime(const HostMeshDatabase& database);

}  // namespace corvane_view

#endif
