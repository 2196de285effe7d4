// Creates the viewer's meshset of an item type code, from the library's list of item-type
// classes.
#ifndef CORVANE_VIEW_MESHSET_FACTORY_H
#define CORVANE_VIEW_MESHSET_FACTORY_H

#include "host/ViewerMeshset.h"

namespace corvane_view {

struct CreatedMeshset {
    CorvaneDrawIt::CCorvaneMeshsetBasic* meshset = nullptr;  // null for a code without a class
    const MeshsetOps* ops = nullptr;
};

// The meshset of (item type code, child id), constructed on the database; the caller owns it
// and destroys it with ops->destroy.
CreatedMeshset CreateMeshset(int itemTypeCode, Nexil::CCorvaneInterface* database, int childId,
                             const DrawContext* context);

}  // namespace corvane_view

#endif
