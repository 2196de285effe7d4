// Element connectivity by shape: one pointer per element into the host's own storage.
#include <CorvaneDrawIt/MeshsetBasic.h>

#include <cstddef>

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
    // A host call may rebuild or clean these very lists (a lazily loading database does). No
    // pointer into a list is held across a host call, and once a nested call has rebuilt or
    // cleaned them this run stops: the nested run saw the newer mesh.
    const unsigned int generation = ++m_connectivityGeneration;
    moab::Range elements;
    int nodeCount = 0;  // written by the host, never read
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) {
        elements.clear();
        host->GetEntitiesOfType(meshsetHandle, meshset::kElementShapes[shape].type, elements,
                                false);
        if (m_connectivityGeneration != generation) return;
        // All null first: an element the host does not answer for must not keep a pointer from
        // an earlier run, which may point into freed storage.
        ListOfShape(shape)->assign(elements.size(), nullptr);
        std::size_t index = 0;
        const bool completed = meshset::ForEachHandleWhile(elements, [&](moab::EntityHandle h) {
            const unsigned int* nodes = nullptr;
            host->GetElementNodes(h, nodes, nodeCount, true, nullptr);
            if (m_connectivityGeneration != generation) return false;
            ConnectivityList& list = *ListOfShape(shape);
            if (index < list.size()) list[index] = nodes;
            ++index;
            return true;
        });
        if (!completed) return;
    }
}

void CCorvaneMeshsetBasic::CleanConnectivity() {
    ++m_connectivityGeneration;
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) ListOfShape(shape)->clear();
}

CCorvaneMeshsetBasic::ConnectivityList* CCorvaneMeshsetBasic::GetConnectivityPtr(int entityType) {
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) {
        if (meshset::kElementShapes[shape].type == entityType) return ListOfShape(shape);
    }
    return nullptr;
}

}  // namespace CorvaneDrawIt
