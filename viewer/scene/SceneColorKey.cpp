/*
 * Walks the scene's entries in order and makes one key entry for each visible meshset that has
 * elements, lines or points. Entries are not merged, so two meshsets with the same group name both
 * appear.
 */
#include "scene/SceneColorKey.h"

#include "drawing/GroupColors.h"
#include "host/ItemTypeNames.h"

#include <algorithm>

namespace corvane_view {

std::vector<ColorKeyEntry> SceneColorKey(const ViewerScene& scene) {
    std::vector<ColorKeyEntry> entries;
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        const CorvaneDrawIt::CCorvaneMeshsetBasic& meshset = *entry.meshset;
        const HostMeshDatabase::Meshset& record = *entry.record;
        if (!meshset.GetVisibility()) continue;
        const bool faces = record.ElementCount() != 0;
        if (!faces && record.lines.empty() && record.points.empty()) continue;
        ColorKeyEntry key;
        key.name = record.groupName;
        if (key.name.empty()) {
            // The name may be null for an unknown code, and a std::string must not be built from
            // null; the label then reads like "? #3".
            const char* type = ItemTypeNameOfCode(meshset.GetMeshsetId());
            key.name = std::string(type != nullptr ? type : "?") + " #" +
                       std::to_string(meshset.GetChildId());
        }
        // Only a meshset of nothing but points takes the node colour; one with both lines and
        // points goes by its lines.
        if (faces || !record.lines.empty()) {
            meshset.GetModelColor(key.color[0], key.color[1], key.color[2]);
            // Lines take the darker line shade; beams drawn as tubes are faces.
            const bool tubes = std::any_of(record.lineDiameters.begin(), record.lineDiameters.end(),
                                           [](double d) { return d > 0.0; });
            if (!faces && !tubes) key.color = LineElementColor(key.color);
        } else {
            meshset.GetNodeColor(key.color[0], key.color[1], key.color[2]);
        }
        entries.push_back(key);
    }
    return entries;
}

}  // namespace corvane_view
