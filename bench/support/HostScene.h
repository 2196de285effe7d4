// The benchmark host's scene: it keeps its meshsets by item type code, as a viewer does, and
// builds one meshset of the fitting class for every (code, child id) the database holds: an
// item-type class for the 26 codes that have one, the host's own kind for the other ten.
#ifndef CORVANE_BENCH_HOST_SCENE_H
#define CORVANE_BENCH_HOST_SCENE_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <vector>

#include "HostMeshsets.h"

namespace corvane_bench {

// The host's class for an item-type class.
template <class Item>
class HostItem final : public HostMeshset<Item> {
public:
    HostItem(Nexil::CCorvaneInterface* pInterface, int childId)
        : HostMeshset<Item>(pInterface, childId) {}
};

class HostScene final : public CorvaneDrawIt::CCorvaneDrawIt {
public:
    static const int kItemTypeCodes = CorvaneDrawIt::kItemTypeCodeCount;

    explicit HostScene(Nexil::CCorvaneInterface* pInterface);
    ~HostScene();
    HostScene(const HostScene&) = delete;
    HostScene& operator=(const HostScene&) = delete;

    // Builds the meshset (code, childId) from the database, sets its attributes and makes it
    // visible, so that every meshset counts in the scene's range and box.
    void AddMeshset(int itemTypeCode, int childId);
    int MeshsetCount() const;

    int GetMeshsetCount(int itemTypeCode) override;
    CorvaneDrawIt::CCorvaneMeshsetBasic* GetMeshset(int itemTypeCode, int index) override;
    void ApplyDrawItAlpha(unsigned char) override {}
    void OnSceneChanged() override {}

    CORVANE_SCENE_HOST_SLOTS()

private:
    typedef void (*DestroyFn)(CorvaneDrawIt::CCorvaneMeshsetBasic*);
    struct Entry {
        CorvaneDrawIt::CCorvaneMeshsetBasic* meshset;
        DestroyFn destroy;  // deletes through the most-derived type
    };

    Nexil::CCorvaneInterface* m_database;
    std::vector<Entry> m_byCode[kItemTypeCodes];
};

}  // namespace corvane_bench

#endif
