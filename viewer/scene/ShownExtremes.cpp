/*
 * Finds the lowest and highest showable result value in one walk over the visible meshsets that
 * show the result, with the node and place of each. If no node qualifies, both extremes come back
 * with found false.
 */
#include "scene/ShownExtremes.h"

#include "base/ShowableValue.h"
#include "drawing/MeshsetPainter.h"

namespace corvane_view {

ShownExtremes FindShownExtremes(const ViewerScene& scene, const DrawContext& context,
                                const std::vector<double>& values) {
    ShownExtremes extremes;
    auto consider = [&](const ViewerScene::Entry& entry, unsigned int node) {
        // Node handles start at 1: with 10 values, handles 1 to 10 read indices 0 to 9. The range
        // test must come before the lookup.
        if (node == 0 || node > values.size() || !IsShowableValue(values[node - 1])) return;
        const double value = values[node - 1];
        const double* point = context.database->NodeCoordinates(node);
        if (point == nullptr) return;
        for (ShownExtreme* extreme : {&extremes.min, &extremes.max}) {
            // The first usable node becomes both minimum and maximum. Strict comparisons keep the
            // earlier node on ties.
            const bool better =
                !extreme->found ||
                (extreme == &extremes.min ? value < extreme->value : value > extreme->value);
            if (!better) continue;
            extreme->found = true;
            extreme->node = node;
            extreme->value = value;
            std::copy(point, point + 3, extreme->point);
            extreme->meshset = entry.record;
        }
    };
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        if (!entry.meshset->GetVisibility() || !ShowsResult(*entry.meshset, context)) continue;
        for (unsigned int node : entry.record->vertices) consider(entry, node);
        for (unsigned int node : entry.record->lines) consider(entry, node);
    }
    return extremes;
}

}  // namespace corvane_view
