// Element connectivity by shape: one pointer per element into the host's own storage.
#include <CorvaneDrawIt/MeshsetBasic.h>

#include "ElementShapes.h"
#include "RangeWalk.h"

namespace CorvaneDrawIt {

CCorvaneMeshsetBasic::ConnectivityList* CCorvaneMeshsetBasic::ListOfShape(int shapeIndex) {
    static ConnectivityList CCorvaneMeshsetBasic::*const kLists[] = {
        &CCorvaneMeshsetBasic::m_triConnectivity,   &CCorvaneMeshsetBasic::m_quadConnectivity,
        &CCorvaneMeshsetBasic::m_tetConnectivity,   &CCorvaneMeshsetBasic::m_pyramidConnectivity,
        &CCorvaneMeshsetBasic::m_prismConnectivity, &CCorvaneMeshsetBasic::m_hexConnectivity,
    };
    static_assert(sizeof(kLists) / sizeof(kLists[0]) == meshset::kElementShapeCount,
                  "one list per collected shape");
    return &(this->*kLists[shapeIndex]);
}

void CCorvaneMeshsetBasic::CreateConnectivity() {
    if (!m_pInterface || m_meshsetHandle == 0) return;
    moab::Range elements;
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) {
        ConnectivityList& list = *ListOfShape(shape);
        m_pInterface->GetEntitiesOfType(m_meshsetHandle, meshset::kElementShapes[shape].type,
                                        elements, false);
        list.resize(elements.size());
        std::size_t i = 0;
        meshset::ForEachHandle(elements, [&](moab::EntityHandle handle) {
            int nodeCount = 0;
            // Cleared first: an element the host does not answer for must not keep a pointer
            // from an earlier run, which may point into freed storage.
            list[i] = nullptr;
            m_pInterface->GetElementNodes(handle, list[i], nodeCount, true, nullptr);
            ++i;
        });
        elements.clear();
    }
}

void CCorvaneMeshsetBasic::CleanConnectivity() {
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) ListOfShape(shape)->clear();
}

CCorvaneMeshsetBasic::ConnectivityList* CCorvaneMeshsetBasic::GetConnectivityPtr(int entityType) {
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) {
        if (meshset::kElementShapes[shape].type == entityType) return ListOfShape(shape);
    }
    return nullptr;
}

}  // namespace CorvaneDrawIt
