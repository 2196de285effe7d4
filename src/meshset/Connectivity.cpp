// Element connectivity by shape: one pointer per element into the host's own storage.
#include <CorvaneDrawIt/MeshsetBasic.h>

#include "ElementShapes.h"
#include "RangeWalk.h"
#include "TryResize.h"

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
    // A host call may rebuild, clean, assign or read these very lists (a lazily loading
    // database does). All six lists are taken out of the meshset before the first host call and
    // built apart, so that nothing a host call does can reach a list being filled, and a nested
    // reader finds empty lists, never a pointer of an earlier run (which may point into storage
    // the host freed since). They go back together once every shape is done: a host exception
    // leaves the meshset with six empty lists, as after CleanConnectivity. Once a nested call
    // has rebuilt, cleaned or assigned the lists this run stops: the nested call saw the newer
    // mesh, and its lists stand.
    const unsigned int run = m_connectivityGeneration.Begin();
    ConnectivityList built[meshset::kElementShapeCount];
    // The earlier entries come along but are all written again below (null where the host
    // answers nothing), so they need no clearing: resizing initialises only what is added.
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape)
        built[shape].swap(*ListOfShape(shape));
    moab::Range elements;
    int nodeCount = 0;  // written by the host, never read
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) {
        elements.clear();
        host->GetEntitiesOfType(meshsetHandle, meshset::kElementShapes[shape].type, elements,
                                false);
        if (m_connectivityGeneration.Superseded(run)) return;
        ConnectivityList& list = built[shape];
        // A host may answer more elements than memory holds pointers for: that shape's list
        // stays empty and the run goes on as for a shape without elements.
        if (!meshset::TryResize(list, elements.size())) continue;
        const unsigned int** out = list.data();
        // The host writes straight into the entry, set to null first, so an element the host
        // does not answer holds null. The range yields exactly elements.size() handles (both
        // count its intervals), so `out` ends at the list's end.
        const bool completed = meshset::ForEachHandleWhile(elements, [&](moab::EntityHandle h) {
            *out = nullptr;
            host->GetElementNodes(h, *out, nodeCount, true, nullptr);
            ++out;
            return !m_connectivityGeneration.Superseded(run);
        });
        if (!completed) return;
    }
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape)
        built[shape].swap(*ListOfShape(shape));
}

void CCorvaneMeshsetBasic::CleanConnectivity() {
    m_connectivityGeneration.Begin();
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) ListOfShape(shape)->clear();
}

CCorvaneMeshsetBasic::ConnectivityList* CCorvaneMeshsetBasic::GetConnectivityPtr(int entityType) {
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) {
        if (meshset::kElementShapes[shape].type == entityType) return ListOfShape(shape);
    }
    return nullptr;
}

}  // namespace CorvaneDrawIt
