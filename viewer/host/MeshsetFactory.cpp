/*
 * Turns an item type code into a new meshset and the operations table of the same class, through a
 * switch whose cases are expanded from the library's class list.
 */
#include "host/MeshsetFactory.h"

namespace corvane_view {

CreatedMeshset CreateMeshset(int itemTypeCode, Nexil::CCorvaneInterface* database, int childId,
                             const DrawContext* context) {
    CreatedMeshset created;
    switch (itemTypeCode) {
#define CORVANE_VIEW_CREATE(Class, code)                                                       \
    case code:                                                                                 \
        created.meshset = new ViewerMeshset<CorvaneDrawIt::Class>(database, childId, context); \
        created.ops = &ViewerMeshset<CorvaneDrawIt::Class>::kOps;                              \
        break;
        CORVANE_DRAWIT_ITEM_TYPES(CORVANE_VIEW_CREATE)
#undef CORVANE_VIEW_CREATE
        default:
            // Both pointers stay null here, so callers test meshset before they use ops.
            break;
    }
    return created;
}

}  // namespace corvane_view
