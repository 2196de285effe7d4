/*
 * Draws two overlays from the draw data of the visible meshsets: the edges of the undeformed
 * model, and arrows for a vector result. Both collect their geometry into batches first and then
 * hand these to the backend. The arrows take their positions from the database, while the outline
 * takes its own from the context's saved coordinates.
 */
#include "scene/SceneArrows.h"

#include "drawing/MeshsetPainter.h"
#include "drawing/VectorField.h"
#include "host/HostMeshDatabase.h"
#include "scene/ViewerScene.h"

#include <algorithm>

namespace corvane_view {
namespace {

constexpr float kShaftWidth = 1.5f;  // of the picture's line width

}  // namespace

std::vector<unsigned int> ArrowNodes(const ViewerScene& scene) {
    std::vector<unsigned int> nodes;
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        if (!entry.meshset->GetVisibility()) continue;
        const MeshsetDrawData& data = entry.ops->drawData(entry.meshset);
        const std::vector<unsigned int>& surface = data.surface.surfaceNodes;
        nodes.insert(nodes.end(), surface.begin(), surface.end());
        // Unlike the surface's nodes, these two lists are held by pointer and may be null.
        for (const std::vector<unsigned int>* more : {data.points, data.lines}) {
            if (more != nullptr) nodes.insert(nodes.end(), more->begin(), more->end());
        }
    }
    // Meshsets can share nodes; sorting brings the duplicates together for unique, so a shared
    // node gets one arrow.
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
}

void DrawUndeformedOutline(const ViewerScene& scene, const DrawContext& context,
                           DrawBackend& backend) {
    if (context.undeformed == nullptr) return;
    const std::vector<double>& coordinates = *context.undeformed;
    DrawBatch lines;
    lines.mode = BatchMode::Lines;
    lines.lit = false;
    lines.size = context.lineWidth;
    for (const ViewerScene::Entry& entry : scene.Entries()) {
        if (!entry.meshset->GetVisibility()) continue;
        const SurfaceGeometry& surface = entry.ops->drawData(entry.meshset).surface;
        for (const std::vector<unsigned int>* edges :
             {&surface.featureEdgeNodes, &surface.boundaryEdgeNodes}) {
            // Two entries make one edge; the bound leaves out an unpaired last node.
            for (std::size_t i = 0; i + 1 < edges->size(); i += 2) {
                const unsigned int a = (*edges)[i], b = (*edges)[i + 1];
                // Node numbers start at 1, with three coordinates each: node 4 reads indices 9 to
                // 11 and needs 12 values. An edge with either end out of range is dropped whole,
                // since a single vertex would shift the pairing of all later lines.
                if (a == 0 || b == 0 || 3 * std::size_t(std::max(a, b)) > coordinates.size()) {
                    continue;
                }
                for (unsigned int node : {a, b}) {
                    BatchVertex v{};
                    for (int k = 0; k < 3; ++k) {
                        v.position[k] = static_cast<float>(coordinates[3 * (node - 1) + k]);
                        v.color[k] = 60;
                    }
                    v.color[3] = 255;
                    lines.vertices.push_back(v);
                }
            }
        }
    }
    backend.Draw(lines);
}

void DrawSceneArrows(const ViewerScene& scene, const DrawContext& context, DrawBackend& backend) {
    if (!context.arrows || context.vectors == nullptr || context.database == nullptr) return;
    const std::vector<double>& vectors = *context.vectors;
    const double scale = ArrowScale(vectors, context);
    // Written as a negation so that a NaN scale also ends here.
    if (!(scale > 0.0)) return;
    const std::vector<unsigned int> nodes = ArrowNodes(scene);
    // At least 1, because the stride divides by it.
    const std::size_t most = static_cast<std::size_t>(std::max(context.arrowCount, 1));
    // Rounded up to stay within the limit: 1000 nodes with at most 300 arrows give a stride of 4,
    // so 250 arrows, where rounding down to 3 would give 334.
    const std::size_t stride = (nodes.size() + most - 1) / most;
    const HostMeshDatabase* database = context.database;
    const NodeLookup lookup = [database](unsigned int node) {
        return database->NodeCoordinates(node);
    };
    DrawBatch shafts, heads;
    shafts.mode = BatchMode::Lines;
    shafts.lit = false;
    shafts.size = kShaftWidth * context.lineWidth;
    heads.lit = context.lighting == Lighting::Lit;
    // The heads are textured only when the magnitude is the component shown and its range is
    // valid.
    const bool mapped =
        context.vectorComponent == CorvaneDrawIt::VectorComponentMagnitude && context.rangeValid;
    heads.textured = mapped;
    AppendArrows(nodes, stride, lookup, vectors, scale, context, shafts, heads);
    backend.Draw(shafts);
    backend.Draw(heads);
}

}  // namespace corvane_view
