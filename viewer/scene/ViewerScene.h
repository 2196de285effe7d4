// The viewer's scene: the library's scene with the host's meshset storage. It owns one meshset
// per meshset of the database, grouped by item type code in the database's order, passes the
// scene alpha to the meshsets chosen for transparency, and draws every meshset through the
// pipeline the library chose for the path in use.
#ifndef CORVANE_VIEW_VIEWER_SCENE_H
#define CORVANE_VIEW_VIEWER_SCENE_H

#include "host/HostMeshDatabase.h"
#include "host/ItemTypeNames.h"
#include "scene/MeshsetFactory.h"

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <array>
#include <set>
#include <vector>

namespace corvane_view {

// Whether the meshset holds volume elements (tetrahedra, pyramids, prisms, hexahedra).
bool HoldsVolumeElements(const HostMeshDatabase::Meshset& record);

class ViewerScene final : public CorvaneDrawIt::CCorvaneDrawIt {
public:
    // A meshset as the rest of the viewer sees it; the scene owns the meshset.
    struct Entry {
        CorvaneDrawIt::CCorvaneMeshsetBasic* meshset = nullptr;
        const MeshsetOps* ops = nullptr;
        const HostMeshDatabase::Meshset* record = nullptr;
    };

    // Creates the meshsets and runs each one's SetAttribute (its item type's defaults); the
    // meshsets of one item type after its first (volumes first, then surfaces, lines and
    // points) get shades of its model colour.
    ViewerScene(HostMeshDatabase& database, const DrawContext& context);
    ViewerScene(const ViewerScene&) = delete;
    ViewerScene& operator=(const ViewerScene&) = delete;

    CORVANE_SCENE_HOST_SLOTS()

public:
    int GetMeshsetCount(int itemTypeCode) override;
    CorvaneDrawIt::CCorvaneMeshsetBasic* GetMeshset(int itemTypeCode, int index) override;
    // Passes the scene alpha to the meshsets of the item types chosen for transparency.
    void ApplyDrawItAlpha(unsigned char alpha) override;
    void OnSceneChanged() override { ++m_changes; }

    // Turns the scene transparency on at a level for the given item type codes (all codes
    // when empty), or off with alpha 255.
    void SetTransparency(bool on, CCorvaneDrawIt::eTransparencyLevel level,
                         const std::set<int>& itemTypeCodes);
    // Whether the transparency applies only to meshsets that hold volume elements (so that
    // walls inside them show); takes effect with the next SetTransparency.
    void SetTransparentVolumesOnly(bool on) { m_volumesOnly = on; }
    // Stores the scene's model outline and gives it to every meshset.
    void SetModelOutline(CorvaneDrawIt::eModelOutline outline);
    // Every meshset of the code, shown or hidden, through the scene (so OnSceneChanged runs).
    void SetTypeVisibility(int itemTypeCode, bool visible);
    // The section tool in use (0 none, 1 clipping, 2 slicing, 3 iso-surface): while one is in
    // use, the scene reports the others as unsupported.
    void SetActiveTool(int tool) { m_activeTool = tool; }
    int ActiveTool() const { return m_activeTool; }

    // The meshsets in walk order (code, then index).
    std::vector<Entry> Entries() const;
    // The nodes the visible meshsets draw (surfaces, points, lines), for framing the camera;
    // only those of one item type when itemTypeCode is not negative.
    std::vector<const double*> VisibleSurfacePoints(const HostMeshDatabase& database,
                                                    int itemTypeCode = -1) const;
    // Draws the opaque meshsets, then the transparent ones, through one path.
    void DrawAll(bool gpu);
    int ChangeCount() const { return m_changes; }

private:
    struct Slot {
        MeshsetPtr meshset;
        const HostMeshDatabase::Meshset* record;
    };

    bool IsTransparent(const Entry& entry) const;
    static Entry EntryOf(const Slot& slot);

    // By item type code; codes without a class stay empty.
    std::array<std::vector<Slot>, CorvaneDrawIt::kItemTypeCodeCount> m_byCode;
    std::set<int> m_transparentCodes;
    bool m_volumesOnly = false;
    const DrawContext& m_context;
    int m_changes = 0;
};

}  // namespace corvane_view

#endif
