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
    // A host call may rebuild, clean or read these very lists (a lazily loading database does).
    // Each list is built apart, in the storage taken out of the meshset, while the meshset
    // holds an empty list, so that nothing a host call does can reach the list being filled and
    // a nested reader finds no pointer of an earlier run, which may point into freed storage.
    // Once a nested call has rebuilt or cleaned the lists this run stops: the nested run saw
    // the newer mesh, and its lists stand.
    const unsigned int generation = ++m_connectivityGeneration;
    moab::Range elements;
    ConnectivityList built;
    int nodeCount = 0;  // written by the host, never read
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) {
        elements.clear();
        host->GetEntitiesOfType(meshsetHandle, meshset::kElementShapes[shape].type, elements,
                                false);
        if (m_connectivityGeneration != generation) return;
        built.clear();
        built.swap(*ListOfShape(shape));
        // Every entry is written below (null where the host answers nothing), so the old
        // entries resize keeps need no clearing.
        built.resize(elements.size());
        const unsigned int** out = built.data();
        // The host writes straight into the entry: no host call can reach the list being built.
        // The range yields exactly elements.size() handles (both count its intervals), so
        // `out` ends at the list's end.
        const bool completed = meshset::ForEachHandleWhile(elements, [&](moab::EntityHandle h) {
            *out = nullptr;
            host->GetElementNodes(h, *out, nodeCount, true, nullptr);
            ++out;
            return m_connectivityGeneration == generation;
        });
        if (!completed) return;
        built.swap(*ListOfShape(shape));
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
