// The meshset's bounding box over its nodes' coordinates in the host database.
#include <CorvaneDrawIt/MeshsetBasic.h>

#include <limits>

#include "RangeWalk.h"
#include "Sentinels.h"

namespace CorvaneDrawIt {

namespace {

// Whether the stored box is other than the no-node box: what a superseded run reports.
bool HoldsNodes(const CCorvaneMeshsetBasic& m) {
    double box[6];
    m.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    for (int axis = 0; axis < 3; ++axis) {
        if (box[2 * axis] != meshset::kSearchStartMin ||
            box[2 * axis + 1] != meshset::kSearchStartMax)
            return true;
    }
    return false;
}

}  // namespace

bool CCorvaneMeshsetBasic::ComputeBBoxFromNodes() {
    if (!m_pInterface) return false;
    // A host call may compute this very box again, or assign into the meshset (a host that
    // reloads its mesh does): then the nested result, which saw the newer mesh, stands and this
    // run writes nothing. The box is computed in locals and written once at the end, so that a
    // host exception leaves the box the meshset had.
    const unsigned int run = m_bboxGeneration.Begin();
    // Kept in a local while the host is called, which as far as the compiler knows may change
    // any member.
    Nexil::CCorvaneInterface* const host = m_pInterface;
    moab::Range nodes;
    // Handle 0 is passed on too: the host answers it with nothing.
    host->GetEntitiesOfType(m_meshsetHandle, moab::MBVERTEX, nodes, false);
    if (m_bboxGeneration.Superseded(run)) return HoldsNodes(*this);
    // Without nodes the box becomes the no-node box: minima 1e20, maxima -1e20.
    double lo[3] = {meshset::kSearchStartMin, meshset::kSearchStartMin, meshset::kSearchStartMin};
    double hi[3] = {meshset::kSearchStartMax, meshset::kSearchStartMax, meshset::kSearchStartMax};
    // Filled with NaN once, not before every call: a coordinate the host leaves unwritten holds
    // NaN or the one taken from an earlier node, and taking that again changes no bound, since
    // bounds only move past it. So a node the host does not answer changes nothing.
    double xyz[3] = {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::quiet_NaN()};
    const bool completed = meshset::ForEachHandleWhile(nodes, [&](moab::EntityHandle handle) {
        host->GetNodeCoordinates(&handle, 1, xyz);
        for (int axis = 0; axis < 3; ++axis) {
            // Selects rather than branches: they compile to minimum and maximum instructions,
            // which keep the bound for a NaN as the comparisons do.
            lo[axis] = xyz[axis] < lo[axis] ? xyz[axis] : lo[axis];
            hi[axis] = xyz[axis] > hi[axis] ? xyz[axis] : hi[axis];
        }
        return !m_bboxGeneration.Superseded(run);
    });
    if (!completed) return HoldsNodes(*this);
    m_bboxMinX = lo[0];
    m_bboxMinY = lo[1];
    m_bboxMinZ = lo[2];
    m_bboxMaxX = hi[0];
    m_bboxMaxY = hi[1];
    m_bboxMaxZ = hi[2];
    return !nodes.empty();
}

void CCorvaneMeshsetBasic::GetBBox(double& minX, double& maxX, double& minY, double& maxY,
                                   double& minZ, double& maxZ) const {
    minX = m_bboxMinX;
    maxX = m_bboxMaxX;
    minY = m_bboxMinY;
    maxY = m_bboxMaxY;
    minZ = m_bboxMinZ;
    maxZ = m_bboxMaxZ;
}

}  // namespace CorvaneDrawIt
