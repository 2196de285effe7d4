#include "Floors.h"

#include <algorithm>

namespace corvane_bench {

const moab::EntityType kCollectedShapes[kCollectedShapeCount] = {
    moab::MBTRI, moab::MBQUAD, moab::MBTET, moab::MBPYRAMID, moab::MBPRISM, moab::MBHEX};

void ConnectivityFloor(Nexil::CCorvaneInterface* host, unsigned int meshset,
                       PointerList (&lists)[kCollectedShapeCount]) {
    moab::Range elements;
    for (int shape = 0; shape < kCollectedShapeCount; ++shape) {
        host->GetEntitiesOfType(meshset, kCollectedShapes[shape], elements, false);
        const unsigned int** out = lists[shape].data();
        for (auto interval = elements.pair_begin(); interval != elements.pair_end(); ++interval) {
            for (moab::EntityHandle h = interval->first;; ++h) {
                int nodeCount;
                host->GetElementNodes(h, *out++, nodeCount, true, nullptr);
                if (h == interval->second) break;
            }
        }
        elements.clear();
    }
}

bool BBoxFloor(Nexil::CCorvaneInterface* host, unsigned int meshset, double minima[3],
               double maxima[3]) {
    moab::Range nodes;
    host->GetEntitiesOfType(meshset, moab::MBVERTEX, nodes, false);
    double lo[3] = {1e20, 1e20, 1e20};
    double hi[3] = {-1e20, -1e20, -1e20};
    for (auto interval = nodes.pair_begin(); interval != nodes.pair_end(); ++interval) {
        for (moab::EntityHandle h = interval->first;; ++h) {
            double xyz[3];
            host->GetNodeCoordinates(&h, 1, xyz);
            for (int axis = 0; axis < 3; ++axis) {
                lo[axis] = std::min(lo[axis], xyz[axis]);
                hi[axis] = std::max(hi[axis], xyz[axis]);
            }
            if (h == interval->second) break;
        }
    }
    std::copy(lo, lo + 3, minima);
    std::copy(hi, hi + 3, maxima);
    return !nodes.empty();
}

namespace {

template <unsigned int Corners>
void Gather(const PointerList& list, const double* values, double& lo, double& hi) {
    double l = lo, h = hi;
    for (const unsigned int* nodes : list) {
        for (unsigned int c = 0; c < Corners; ++c) {
            const double v = values[nodes[c] - 1];
            l = std::min(l, v);
            h = std::max(h, v);
        }
    }
    lo = l;
    hi = h;
}

}  // namespace

void RangeFloor(const PointerList& list, unsigned int corners, const std::vector<double>& values,
                double& lo, double& hi) {
    lo = 1e20;
    hi = -1e20;
    switch (corners) {
        case 3:
            Gather<3>(list, values.data(), lo, hi);
            break;
        case 4:
            Gather<4>(list, values.data(), lo, hi);
            break;
        case 5:
            Gather<5>(list, values.data(), lo, hi);
            break;
        case 6:
            Gather<6>(list, values.data(), lo, hi);
            break;
        case 8:
            Gather<8>(list, values.data(), lo, hi);
            break;
        default:
            break;
    }
}

}  // namespace corvane_bench
