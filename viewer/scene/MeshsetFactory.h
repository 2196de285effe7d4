// Creates the viewer's meshset of an item type code, from the library's list of item-type
// classes, owned by a unique_ptr that destroys it through its own class.
#ifndef CORVANE_VIEW_MESHSET_FACTORY_H
#define CORVANE_VIEW_MESHSET_FACTORY_H

#include "scene/ViewerMeshset.h"

#include <memory>

namespace corvane_view {

// Destroys a meshset through the item type's function table: the library's destructors are not
// virtual, so deleting through the base would skip the item type's own destructor.
struct MeshsetDeleter {
    const MeshsetOps* ops = nullptr;  // the table of the meshset's item type
    void operator()(CorvaneDrawIt::CCorvaneMeshsetBasic* meshset) const {
        if (meshset != nullptr) ops->destroy(meshset);
    }
};

using MeshsetPtr = std::unique_ptr<CorvaneDrawIt::CCorvaneMeshsetBasic, MeshsetDeleter>;

// The meshset of (item type code, child id), constructed on the database; null for a code
// without an item-type class. Its deleter also holds the item type's function table.
MeshsetPtr CreateMeshset(int itemTypeCode, Nexil::CCorvaneInterface* database, int childId,
                         const DrawContext* context);

}  // namespace corvane_view

#endif
