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
    // Kept in locals: as far as the compiler knows, every host call may change any member, so
    // members would be read again for every element.
    Nexil::CCorvaneInterface* const host = m_pInterface;
    const unsigned int meshsetHandle = m_meshsetHandle;
    moab::Range elements;
    int nodeCount = 0;  // written by the host, never read
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) {
        host->GetEntitiesOfType(meshsetHandle, meshset::kElementShapes[shape].type, elements,
                                false);
        ConnectivityList& list = *ListOfShape(shape);
        list.resize(elements.size());
        const unsigned int** entry = list.data();
        meshset::ForEachHandle(elements, [&](moab::EntityHandle handle) {
            // Cleared first: an element the host does not answer for must not keep a pointer
            // from an earlier run, which may point into freed storage.
            *entry = nullptr;
            host->GetElementNodes(handle, *entry, nodeCount, true, nullptr);
            ++entry;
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
