// The meshset's bounding box over its nodes' coordinates in the host database.
#include <CorvaneDrawIt/MeshsetBasic.h>

#include <limits>

#include "RangeWalk.h"
#include "Sentinels.h"

namespace CorvaneDrawIt {

bool CCorvaneMeshsetBasic::ComputeBBoxFromNodes() {
    if (!m_pInterface) return false;
    m_bboxMinX = m_bboxMinY = m_bboxMinZ = meshset::kSearchStartMin;
    m_bboxMaxX = m_bboxMaxY = m_bboxMaxZ = meshset::kSearchStartMax;
    moab::Range nodes;
    // Handle 0 is passed on too: the host answers it with nothing.
    m_pInterface->GetEntitiesOfType(m_meshsetHandle, moab::MBVERTEX, nodes, false);
    if (nodes.empty()) return false;
    // Kept in locals while the host is called, which as far as the compiler knows may change
    // any member; written back once at the end.
    Nexil::CCorvaneInterface* const host = m_pInterface;
    double lo[3] = {meshset::kSearchStartMin, meshset::kSearchStartMin, meshset::kSearchStartMin};
    double hi[3] = {meshset::kSearchStartMax, meshset::kSearchStartMax, meshset::kSearchStartMax};
    // Filled with NaN once, not before every call: a coordinate the host leaves unwritten holds
    // NaN or the one taken from an earlier node, and taking that again changes no bound, since
    // bounds only move past it. So a node the host does not answer changes nothing.
    double xyz[3] = {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::quiet_NaN()};
    meshset::ForEachHandle(nodes, [&](moab::EntityHandle handle) {
        host->GetNodeCoordinates(&handle, 1, xyz);
        for (int axis = 0; axis < 3; ++axis) {
            // Selects rather than branches: they compile to minimum and maximum instructions,
            // which keep the bound for a NaN as the comparisons do.
            lo[axis] = xyz[axis] < lo[axis] ? xyz[axis] : lo[axis];
            hi[axis] = xyz[axis] > hi[axis] ? xyz[axis] : hi[axis];
        }
    });
    m_bboxMinX = lo[0];
    m_bboxMinY = lo[1];
    m_bboxMinZ = lo[2];
    m_bboxMaxX = hi[0];
    m_bboxMaxY = hi[1];
    m_bboxMaxZ = hi[2];
    return true;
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
