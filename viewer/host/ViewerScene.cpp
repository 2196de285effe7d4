/*
 * Builds the drawable meshsets from the database's records and gives the library access to them by
 * item type code and index. The entries are grouped by code in m_byCode, which the visibility,
 * transparency and drawing methods all walk. Each entry pairs a meshset with the operations table
 * of its class, needed to draw, read or destroy it.
 */
#include "host/ViewerScene.h"

namespace corvane_view {

using CorvaneDrawIt::CCorvaneMeshsetBasic;

// Each entry keeps a pointer to its database record, so the database must outlive the scene and
// its list of meshsets must not be reallocated.
ViewerScene::ViewerScene(HostMeshDatabase& database, const DrawContext& context)
    : CCorvaneDrawIt(&database), m_context(context) {
    for (const HostMeshDatabase::Meshset& record : database.Meshsets()) {
        // The code indexes m_byCode below, so one out of range is skipped here.
        if (record.itemTypeCode < 0 || record.itemTypeCode >= kItemTypeCodeCount) continue;
        const CreatedMeshset created =
            CreateMeshset(record.itemTypeCode, &database, record.childId, &m_context);
        if (created.meshset == nullptr) continue;
        created.meshset->SetAttribute();
        m_byCode[record.itemTypeCode].push_back(Entry{created.meshset, created.ops, &record});
    }
}

ViewerScene::~ViewerScene() {
    for (std::vector<Entry>& group : m_byCode) {
        for (Entry& entry : group) entry.ops->destroy(entry.meshset);
    }
}

int ViewerScene::GetMeshsetCount(int itemTypeCode) {
    if (itemTypeCode < 0 || itemTypeCode >= kItemTypeCodeCount) return 0;
    return static_cast<int>(m_byCode[itemTypeCode].size());
}

CCorvaneMeshsetBasic* ViewerScene::GetMeshset(int itemTypeCode, int index) {
    if (itemTypeCode < 0 || itemTypeCode >= kItemTypeCodeCount || index < 0 ||
        index >= static_cast<int>(m_byCode[itemTypeCode].size())) {
        return nullptr;
    }
    return m_byCode[itemTypeCode][index].meshset;
}

// An empty set of codes means that all types take the alpha; with codes given, the other types are
// set back to 255, fully opaque.
void ViewerScene::ApplyDrawItAlpha(unsigned char alpha) {
    for (int code = 0; code < kItemTypeCodeCount; ++code) {
        const bool chosen = m_transparentCodes.empty() || m_transparentCodes.count(code) != 0;
        for (Entry& entry : m_byCode[code]) entry.meshset->SetDrawItAlpha(chosen ? alpha : 255);
    }
}

void ViewerScene::SetTransparency(bool on, CCorvaneDrawIt::eTransparencyLevel level,
                                  const std::set<int>& itemTypeCodes) {
    // Stored first because ApplyDrawItAlpha reads it. When switching off, 255 reaches every
    // meshset whatever the set holds.
    m_transparentCodes = itemTypeCodes;
    if (on) {
        m_drawItAlphaEnabled = true;
        SetDrawItAlphaLevel(level);
    } else {
        ApplyDrawItAlpha(255);
        m_drawItAlphaEnabled = false;
    }
}

void ViewerScene::SetModelOutline(CorvaneDrawIt::eModelOutline outline) {
    m_modelOutline = outline;
    SetAllMeshsetModelOutline(outline);
}

void ViewerScene::SetTypeVisibility(int itemTypeCode, bool visible) {
    // An unknown code has a count of 0, so nothing is changed for it.
    for (int index = 0; index < GetMeshsetCount(itemTypeCode); ++index) {
        SetVisibility(itemTypeCode, index, visible);
    }
}

std::vector<ViewerScene::Entry> ViewerScene::Entries() const {
    std::vector<Entry> entries;
    for (const std::vector<Entry>& group : m_byCode) {
        entries.insert(entries.end(), group.begin(), group.end());
    }
    return entries;
}

std::vector<const double*> ViewerScene::VisibleSurfacePoints(
    const HostMeshDatabase& database) const {
    std::vector<const double*> points;
    for (const Entry& entry : Entries()) {
        if (!entry.meshset->GetVisibility()) continue;
        for (unsigned int node : entry.ops->drawData(entry.meshset).surface.surfaceNodes) {
            // A node on the surface of several visible meshsets is listed once for each of them.
            points.push_back(database.NodeCoordinates(node));
        }
    }
    return points;
}

bool ViewerScene::IsTransparent(const Entry& entry) const {
    return ShadingAlpha(*entry.meshset, m_context) != 255;
}

void ViewerScene::DrawAll(bool gpu) {
    // Opaque meshsets come first so that the transparent ones can blend over what is already drawn
    // behind them. Within a pass the order is that of the item type codes.
    for (bool transparentPass : {false, true}) {
        for (const Entry& entry : Entries()) {
            if (!entry.meshset->GetVisibility()) continue;
            if (IsTransparent(entry) != transparentPass) continue;
            entry.ops->draw(entry.meshset, gpu);
        }
    }
}

}  // namespace corvane_view
