/*
 * Creates, owns and looks up the scene's meshsets. A table indexed by item type code holds a pair
 * of functions, one creating the fitting meshset class and one deleting it. AddMeshset uses the
 * pair for its code and stores the new meshset with its deleter, which the destructor later calls.
 */
#include "HostScene.h"

namespace corvane_bench {

namespace {

using CorvaneDrawIt::CCorvaneMeshsetBasic;

typedef CCorvaneMeshsetBasic* (*MakeFn)(Nexil::CCorvaneInterface*, int itemTypeCode, int childId);
typedef void (*DestroyFn)(CCorvaneMeshsetBasic*);

// Both functions must name the same class, because destroy casts down to the type that make
// created.
struct MeshsetFactory {
    MakeFn make;
    DestroyFn destroy;
};

template <class Item>
CCorvaneMeshsetBasic* MakeItem(Nexil::CCorvaneInterface* pInterface, int, int childId) {
    return new HostItem<Item>(pInterface, childId);
}
template <class Item>
void DestroyItem(CCorvaneMeshsetBasic* meshset) {
    delete static_cast<HostItem<Item>*>(meshset);
}

CCorvaneMeshsetBasic* MakeHostKind(Nexil::CCorvaneInterface* pInterface, int itemTypeCode,
                                   int childId) {
    return new HostKindMeshset(pInterface, itemTypeCode, childId);
}
void DestroyHostKind(CCorvaneMeshsetBasic* meshset) {
    delete static_cast<HostKindMeshset*>(meshset);
}

struct FactoryTable {
    MeshsetFactory byCode[HostScene::kItemTypeCodes];
    // Fills every slot with the host's own kind first, then overwrites the listed codes; in the
    // reverse order the fill would erase the item-type classes.
    FactoryTable() {
        for (MeshsetFactory& factory : byCode)
            factory = MeshsetFactory{MakeHostKind, DestroyHostKind};
#define CORVANE_BENCH_ITEM_FACTORY(Name, code) \
    byCode[code] = MeshsetFactory{MakeItem<CorvaneDrawIt::Name>, DestroyItem<CorvaneDrawIt::Name>};
        CORVANE_DRAWIT_ITEM_TYPES(CORVANE_BENCH_ITEM_FACTORY)
#undef CORVANE_BENCH_ITEM_FACTORY
    }
};

const FactoryTable kFactories;

}  // namespace

HostScene::HostScene(Nexil::CCorvaneInterface* pInterface)
    : CCorvaneDrawIt(pInterface), m_database(pInterface) {}

HostScene::~HostScene() {
    for (std::vector<Entry>& entries : m_byCode) {
        for (Entry& entry : entries) entry.destroy(entry.meshset);
    }
}

// The code must lie in 0 to kItemTypeCodes - 1, since it indexes both arrays directly.
void HostScene::AddMeshset(int itemTypeCode, int childId) {
    const MeshsetFactory& factory = kFactories.byCode[itemTypeCode];
    CCorvaneMeshsetBasic* meshset = factory.make(m_database, itemTypeCode, childId);
    meshset->SetAttribute();
    meshset->SetVisibility(true);
    m_byCode[itemTypeCode].push_back(Entry{meshset, factory.destroy});
}

int HostScene::MeshsetCount() const {
    std::size_t count = 0;
    for (const std::vector<Entry>& entries : m_byCode) count += entries.size();
    return static_cast<int>(count);
}

int HostScene::GetMeshsetCount(int itemTypeCode) {
    if (itemTypeCode < 0 || itemTypeCode >= kItemTypeCodes) return 0;
    return static_cast<int>(m_byCode[itemTypeCode].size());
}

// Indexes follow the order of AddMeshset calls: with two meshsets under a code, 0 and 1 find them
// and 2 gives null.
CCorvaneMeshsetBasic* HostScene::GetMeshset(int itemTypeCode, int index) {
    if (itemTypeCode < 0 || itemTypeCode >= kItemTypeCodes || index < 0) return nullptr;
    const std::vector<Entry>& entries = m_byCode[itemTypeCode];
    return static_cast<std::size_t>(index) < entries.size() ? entries[index].meshset : nullptr;
}

}  // namespace corvane_bench
