/*
 * Turns an item type code known only at run time into a meshset of the matching template class,
 * through a switch generated from the library's list.
 */
#include "scene/MeshsetFactory.h"

namespace corvane_view {
namespace {

template <class ItemType>
MeshsetPtr Create(Nexil::CCorvaneInterface* database, int childId, const DrawContext* context) {
    using Meshset = ViewerMeshset<ItemType>;
    // Ownership moves from the default deleter to one calling the same class's table, so type and
    // destroy function match.
    return MeshsetPtr(std::make_unique<Meshset>(database, childId, context).release(),
                      MeshsetDeleter{&Meshset::kOps});
}

}  // namespace

MeshsetPtr CreateMeshset(int itemTypeCode, Nexil::CCorvaneInterface* database, int childId,
                         const DrawContext* context) {
    switch (itemTypeCode) {
#define CORVANE_VIEW_CREATE(Class, code)      \
    case CorvaneDrawIt::Class::kItemTypeCode: \
        return Create<CorvaneDrawIt::Class>(database, childId, context);
        CORVANE_DRAWIT_ITEM_TYPES(CORVANE_VIEW_CREATE)
#undef CORVANE_VIEW_CREATE
        default:
            return nullptr;
    }
}

}  // namespace corvane_view
