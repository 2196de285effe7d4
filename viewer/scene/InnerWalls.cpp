/*
 * Looks for a wall in two passes over the scene's entries. The first makes one bounding box for
 * each visible meshset of volume elements; the second tests the nodes of the other visible
 * meshsets against those boxes and stops at the first match. The boxes stand in for the volumes'
 * real shape, so a wall in a notch of a volume counts as inside too.
 */
#include "scene/InnerWalls.h"

#include <algorithm>
#include <array>
#include <vector>

namespace corvane_view {
namespace {

struct Box {
    // Starts inside out, so the first node sets both ends. Without a node it stays so, and
    // StrictlyInside rejects every point.
    std::array<double, 3> min{{1e300, 1e300, 1e300}};
    std::array<double, 3> max{{-1e300, -1e300, -1e300}};
};

Box BoxOf(const std::vector<unsigned int>& nodes, const HostMeshDatabase& database) {
    Box box;
    for (unsigned int node : nodes) {
        const double* p = database.NodeCoordinates(node);
        if (p == nullptr) continue;
        for (int k = 0; k < 3; ++k) {
            box.min[k] = std::min(box.min[k], p[k]);
            box.max[k] = std::max(box.max[k], p[k]);
        }
    }
    return box;
}

// Inside, off the box's faces by more than rounding: a wall on a face of the box is on the
// volume's skin, where it shows anyway.
bool StrictlyInside(const double* p, const Box& box) {
    for (int k = 0; k < 3; ++k) {
        // Relative to the extent: 2e-6 for a side of 2. A box flat in one direction holds no
        // point.
        const double margin = 1e-6 * (box.max[k] - box.min[k]);
        if (!(p[k] > box.min[k] + margin && p[k] < box.max[k] - margin)) return false;
    }
    return true;
}

bool AllInside(const std::vector<unsigned int>& nodes, const Box& box,
               const HostMeshDatabase& database) {
    for (unsigned int node : nodes) {
        const double* p = database.NodeCoordinates(node);
        if (p == nullptr || !StrictlyInside(p, box)) return false;
    }
    return true;
}

}  // namespace

std::string FindInnerWall(const ViewerScene& scene, const HostMeshDatabase& database) {
    std::vector<Box> volumes;
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        if (entry.meshset->GetVisibility() && HoldsVolumeElements(*entry.record)) {
            volumes.push_back(BoxOf(entry.record->vertices, database));
        }
    }
    if (volumes.empty()) return "";
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        const HostMeshDatabase::Meshset& record = *entry.record;
        if (!entry.meshset->GetVisibility() || HoldsVolumeElements(record)) continue;
        const std::vector<unsigned int>& nodes = record.vertices;
        // AllInside is true for an empty node list, so such a meshset must be dropped here.
        if (nodes.empty() || (record.ElementCount() == 0 && record.lines.empty())) continue;
        for (const Box& box : volumes) {
            if (AllInside(nodes, box, database)) return record.groupName;
        }
    }
    return "";
}

}  // namespace corvane_view
