// The meshset's bounding box over its nodes' coordinates in the host database.
#include <CorvaneDrawIt/MeshsetBasic.h>

#include <limits>

#include "RangeWalk.h"
#include "StartingAttributes.h"

namespace CorvaneDrawIt {

bool CCorvaneMeshsetBasic::ComputeBBoxFromNodes() {
    if (!m_pInterface) return false;
    m_bboxMinX = m_bboxMinY = m_bboxMinZ = meshset::kNoNodeBoxMin;
    m_bboxMaxX = m_bboxMaxY = m_bboxMaxZ = meshset::kNoNodeBoxMax;
    moab::Range nodes;
    // Handle 0 is passed on too: the host answers it with nothing.
    m_pInterface->GetEntitiesOfType(m_meshsetHandle, moab::MBVERTEX, nodes, false);
    if (nodes.empty()) return false;
    double* const minima[3] = {&m_bboxMinX, &m_bboxMinY, &m_bboxMinZ};
    double* const maxima[3] = {&m_bboxMaxX, &m_bboxMaxY, &m_bboxMaxZ};
    meshset::ForEachHandle(nodes, [&](moab::EntityHandle handle) {
        // A node the host does not write keeps NaN, which changes no bound.
        double xyz[3] = {std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::quiet_NaN()};
        m_pInterface->GetNodeCoordinates(&handle, 1, xyz);
        for (int axis = 0; axis < 3; ++axis) {
            if (xyz[axis] < *minima[axis]) *minima[axis] = xyz[axis];
            if (xyz[axis] > *maxima[axis]) *maxima[axis] = xyz[axis];
        }
    });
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
