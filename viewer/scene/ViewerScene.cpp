/*
 * Creates the meshsets from the database's records, keeps them grouped by item type code, and
 * serves every later query and drawing pass from those groups. Entries flattens the groups into
 * the walk order that the other methods, and lists indexed alongside them, rely on. Transparency
 * is stored as one alpha per meshset by ApplyDrawItAlpha, and DrawAll reads it back through
 * IsTransparent to choose the pass. The database and the context must outlive the scene, which
 * keeps pointers and references into both.
 */
#include "scene/ViewerScene.h"

#include "drawing/GroupColors.h"

#include <utility>

namespace corvane_view {

using CorvaneDrawIt::CCorvaneMeshsetBasic;

bool HoldsVolumeElements(const HostMeshDatabase::Meshset& record) {
    // Relies on the shape order: the volume shapes run from kShapeTet to the end, so a surface
    // shape added after it would count as volume.
    for (int shape = kShapeTet; shape < kShapeCount; ++shape) {
        if (record.count[shape] != 0) return true;
    }
    return false;
}

namespace {

// 0 for a meshset of volume elements, 1 of surface elements, 2 of lines, 3 of points alone.
int DrawingRank(const HostMeshDatabase::Meshset& record) {
    // The first match wins: a meshset with both volume and surface elements ranks 0, and lines
    // count only when there are no elements.
    if (HoldsVolumeElements(record)) return 0;
    if (record.ElementCount() != 0) return 1;
    return record.lines.empty() ? 3 : 2;
}

}  // namespace

ViewerScene::ViewerScene(HostMeshDatabase& database, const DrawContext& context)
    : CCorvaneDrawIt(&database), m_context(context) {
    for (const HostMeshDatabase::Meshset& record : database.Meshsets()) {
        if (record.itemTypeCode < 0 || record.itemTypeCode >= CorvaneDrawIt::kItemTypeCodeCount)
            continue;
        MeshsetPtr meshset =
            CreateMeshset(record.itemTypeCode, &database, record.childId, &m_context);
        // A code in range may still have no class; such a record is skipped, so the scene can hold
        // fewer meshsets than the database.
        if (!meshset) continue;
        // Has to come before the shading below, which starts from the model colour these defaults
        // set.
        meshset->SetAttribute();
        m_byCode[record.itemTypeCode].push_back(Slot{std::move(meshset), &record});
    }
    // Several meshsets of one item type: each after the first takes its own shade of the
    // colour, volumes first, then surfaces, lines and points, so that the part itself keeps
    // the item colour.
    for (std::vector<Slot>& slots : m_byCode) {
        int index = 0;
        // The index runs on across the ranks while the slots stay in place: for surface, volume,
        // surface the volume gets 0 and the surfaces get 1 and 2.
        for (int rank = 0; rank < 4; ++rank) {
            for (Slot& slot : slots) {
                if (DrawingRank(*slot.record) != rank) continue;
                Rgb color;
                slot.meshset->GetModelColor(color[0], color[1], color[2]);
                const Rgb shade = ItemColorShade(color, index++);
                slot.meshset->SetModelColor(shade[0], shade[1], shade[2]);
            }
        }
    }
}

ViewerScene::Entry ViewerScene::EntryOf(const Slot& slot) {
    return Entry{slot.meshset.get(), slot.meshset.get_deleter().ops, slot.record};
}

int ViewerScene::GetMeshsetCount(int itemTypeCode) {
    if (itemTypeCode < 0 || itemTypeCode >= CorvaneDrawIt::kItemTypeCodeCount) return 0;
    return static_cast<int>(m_byCode[itemTypeCode].size());
}

CCorvaneMeshsetBasic* ViewerScene::GetMeshset(int itemTypeCode, int index) {
    if (itemTypeCode < 0 || itemTypeCode >= CorvaneDrawIt::kItemTypeCodeCount || index < 0 ||
        index >= static_cast<int>(m_byCode[itemTypeCode].size())) {
        return nullptr;
    }
    return m_byCode[itemTypeCode][index].meshset.get();
}

void ViewerScene::ApplyDrawItAlpha(unsigned char alpha) {
    for (int code = 0; code < CorvaneDrawIt::kItemTypeCodeCount; ++code) {
        const bool chosen = m_transparentCodes.empty() || m_transparentCodes.count(code) != 0;
        for (Slot& slot : m_byCode[code]) {
            const bool volume = !m_volumesOnly || HoldsVolumeElements(*slot.record);
            // Meshsets not chosen are set to 255 rather than skipped, so one that was transparent
            // under an earlier choice turns opaque again.
            slot.meshset->SetDrawItAlpha(chosen && volume ? alpha : 255);
        }
    }
}

void ViewerScene::SetTransparency(bool on, CCorvaneDrawIt::eTransparencyLevel level,
                                  const std::set<int>& itemTypeCodes) {
    // Stored first, because ApplyDrawItAlpha reads the codes when it hands out the alpha.
    m_transparentCodes = itemTypeCodes;
    if (on) {
        m_drawItAlphaEnabled = true;
        SetDrawItAlphaLevel(level);
    } else {
        // With 255 both outcomes in ApplyDrawItAlpha are equal, so every meshset turns opaque
        // whatever the codes are.
        ApplyDrawItAlpha(255);
        m_drawItAlphaEnabled = false;
    }
}

void ViewerScene::SetModelOutline(CorvaneDrawIt::eModelOutline outline) {
    m_modelOutline = outline;
    SetAllMeshsetModelOutline(outline);
}

void ViewerScene::SetTypeVisibility(int itemTypeCode, bool visible) {
    // An out-of-range code has a count of 0, so nothing happens.
    for (int index = 0; index < GetMeshsetCount(itemTypeCode); ++index) {
        SetVisibility(itemTypeCode, index, visible);
    }
}

// Returns a fresh list on each call, but the pointers in it belong to the scene and must not be
// kept beyond its life.
std::vector<ViewerScene::Entry> ViewerScene::Entries() const {
    std::vector<Entry> entries;
    for (const std::vector<Slot>& group : m_byCode) {
        for (const Slot& slot : group) entries.push_back(EntryOf(slot));
    }
    return entries;
}

std::vector<const double*> ViewerScene::VisibleSurfacePoints(const HostMeshDatabase& database,
                                                             int itemTypeCode) const {
    std::vector<const double*> points;
    for (const Entry& entry : Entries()) {
        if (!entry.meshset->GetVisibility()) continue;
        if (itemTypeCode >= 0 && entry.meshset->GetMeshsetId() != itemTypeCode) continue;
        const MeshsetDrawData& data = entry.ops->drawData(entry.meshset);
        // Nodes shared by several lists or meshsets are added once for each, so the result is not
        // a set of distinct points.
        for (unsigned int node : data.surface.surfaceNodes) {
            points.push_back(database.NodeCoordinates(node));
        }
        // Points and line elements are drawn too, so they are framed too.
        for (const std::vector<unsigned int>* nodes : {data.points, data.lines}) {
            if (nodes == nullptr) continue;
            for (unsigned int node : *nodes) points.push_back(database.NodeCoordinates(node));
        }
    }
    return points;
}

bool ViewerScene::IsTransparent(const Entry& entry) const {
    return ShadingAlpha(*entry.meshset, m_context) != 255;
}

void ViewerScene::DrawAll(bool gpu) {
    // Opaque meshsets go first so that transparent ones blend over what is already drawn: alphas
    // 255, 128, 255 draw in the order first, third, second. Within a pass the walk order holds;
    // transparent meshsets are not sorted by depth.
    for (bool transparentPass : {false, true}) {
        for (const Entry& entry : Entries()) {
            if (!entry.meshset->GetVisibility()) continue;
            if (IsTransparent(entry) != transparentPass) continue;
            entry.ops->draw(entry.meshset, gpu);
        }
    }
}

}  // namespace corvane_view
