// The floors: hand-written loops that do the least work the host protocol allows for what a
// library operation computes. Connectivity and bounding box make exactly the host calls the
// library makes, through the same interface pointer (so the same virtual calls); the value range
// gathers the same corner values with no host call and no checks. Each library figure is
// reported as a ratio to its floor.
#ifndef CORVANE_BENCH_FLOORS_H
#define CORVANE_BENCH_FLOORS_H

#include <CorvaneDrawIt/HostInterface.h>

#include <vector>

namespace corvane_bench {

typedef std::vector<const unsigned int*> PointerList;

// The six shapes a meshset collects, in the library's order, with their corner counts.
const int kCollectedShapeCount = 6;
extern const moab::EntityType kCollectedShapes[kCollectedShapeCount];

// For each collected shape: GetEntitiesOfType into a new Range, then GetElementNodes per element
// into lists[shape], which the caller sized beforehand.
void ConnectivityFloor(Nexil::CCorvaneInterface* host, unsigned int meshset,
                       PointerList (&lists)[kCollectedShapeCount]);

// GetEntitiesOfType for the vertices, then GetNodeCoordinates per node, keeping the minima and
// maxima (x, y, z). Returns false when the meshset has no node.
bool BBoxFloor(Nexil::CCorvaneInterface* host, unsigned int meshset, double minima[3],
               double maxima[3]);

// The minimum and maximum of the values at the first `corners` nodes of every element.
void RangeFloor(const PointerList& list, unsigned int corners, const std::vector<double>& values,
                double& lo, double& hi);

}  // namespace corvane_bench

#endif
