// The example host's scene. The library's scene stores no meshsets: it asks the host for them
// by item type code (0 to 35) and index, so the host keeps them in whatever storage it has.
#ifndef CORVANE_EXAMPLE_SCENE_H
#define CORVANE_EXAMPLE_SCENE_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <cstdio>
#include <map>
#include <vector>

namespace example {

class ExampleScene : public CorvaneDrawIt::CCorvaneDrawIt {
public:
    typedef CorvaneDrawIt::CCorvaneMeshsetBasic Meshset;

    // The scene reads the settings record (solver kind, threshold) through the database.
    explicit ExampleScene(Nexil::CCorvaneInterface* database) : CCorvaneDrawIt(database) {}

    CORVANE_SCENE_HOST_SLOTS()

public:
    // The meshset is kept under its item type code; the scene does not own it.
    void Add(Meshset* meshset) { m_meshsets[meshset->GetMeshsetId()].push_back(meshset); }
    // The viewer's transparency switch: while it is on, the scene reports its alpha.
    void SetTransparencySwitch(bool on) { m_drawItAlphaEnabled = on; }

    // ---- What the library calls ----
    int GetMeshsetCount(int itemTypeCode) override {
        std::map<int, std::vector<Meshset*>>::const_iterator it = m_meshsets.find(itemTypeCode);
        return it == m_meshsets.end() ? 0 : static_cast<int>(it->second.size());
    }
    Meshset* GetMeshset(int itemTypeCode, int index) override {
        std::map<int, std::vector<Meshset*>>::const_iterator it = m_meshsets.find(itemTypeCode);
        if (it == m_meshsets.end() || index < 0 || index >= static_cast<int>(it->second.size()))
            return nullptr;
        return it->second[static_cast<size_t>(index)];
    }
    // The library passes the scene alpha to no meshset itself: the host does, here.
    void ApplyDrawItAlpha(unsigned char alpha) override {
        std::printf("  (scene) transparency alpha is now %d\n", alpha);
        for (auto& group : m_meshsets) {
            for (Meshset* meshset : group.second) meshset->SetDrawItAlpha(alpha);
        }
    }
    void OnSceneChanged() override { std::printf("  (scene) changed: redraw\n"); }

private:
    std::map<int, std::vector<Meshset*>> m_meshsets;
};

}  // namespace example

#endif
