#include "window/Picking.h"

#include "drawing/Legend.h"
#include "drawing/MeshsetPainter.h"
#include "drawing/NodeValue.h"
#include "host/HostMeshDatabase.h"
#include "host/ItemTypeNames.h"
#include "scene/SceneSection.h"
#include "scene/ViewerScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace corvane_view {
namespace {

// Möller and Trumbore: the distance along the ray and the barycentric weights of b and c.
bool Intersect(const glm::dvec3& origin, const glm::dvec3& direction, const glm::dvec3& a,
               const glm::dvec3& b, const glm::dvec3& c, double& distance, double& wb, double& wc) {
    const glm::dvec3 ab = b - a, ac = c - a;
    const glm::dvec3 p = glm::cross(direction, ac);
    const double det = glm::dot(ab, p);
    if (std::fabs(det) < 1e-300) return false;
    const glm::dvec3 s = origin - a;
    wb = glm::dot(s, p) / det;
    if (wb < 0.0 || wb > 1.0) return false;
    const glm::dvec3 q = glm::cross(s, ab);
    wc = glm::dot(direction, q) / det;
    if (wc < 0.0 || wb + wc > 1.0) return false;
    distance = glm::dot(ac, q) / det;
    return distance > 0.0;
}

glm::dvec3 Point(const double* p) { return {p[0], p[1], p[2]}; }

// Two hits on coincident faces, apart only by rounding.
bool SameDistance(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(a, b); }

}  // namespace

PickResult PickScene(ViewerScene& scene, const DrawContext& context, const SceneSection& section,
                     const glm::dvec3& origin, const glm::dvec3& direction) {
    PickResult best;
    double nearest = std::numeric_limits<double>::infinity();
    bool nearestOnVolume = false;  // the nearest hit is on the skin of volume elements
    const std::vector<ViewerScene::Entry> entries = scene.Entries();
    const HostMeshDatabase& database = *context.database;
    auto take = [&](const ViewerScene::Entry& entry, double distance, bool onCut, double value,
                    bool onVolume) {
        nearest = distance;
        nearestOnVolume = onVolume;
        best.hit = true;
        best.itemTypeCode = entry.record->itemTypeCode;
        best.index = entry.record->childId;
        best.material = entry.record->material;
        best.point = origin + direction * distance;
        best.onCut = onCut;
        best.hasValue = ShowsResult(*entry.meshset, context) && IsShowableValue(value);
        best.value = best.hasValue ? value : 0.0;
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ViewerScene::Entry& entry = entries[i];
        if (!entry.meshset->GetVisibility()) continue;
        const SurfaceGeometry& surface = entry.ops->drawData(entry.meshset).surface;
        const std::vector<double>* values = entry.meshset->GetResultValuePtr();
        for (std::size_t t = 0; t < surface.TriangleCount(); ++t) {
            const unsigned int* n = &surface.triangleNodes[3 * t];
            const double* p[3] = {database.NodeCoordinates(n[0]), database.NodeCoordinates(n[1]),
                                  database.NodeCoordinates(n[2])};
            if (p[0] == nullptr || p[1] == nullptr || p[2] == nullptr) continue;
            double distance = 0.0, wb = 0.0, wc = 0.0;
            if (!Intersect(origin, direction, Point(p[0]), Point(p[1]), Point(p[2]), distance, wb,
                           wc)) {
                continue;
            }
            // A shell face on a volume's face (a boundary group) is drawn in front of it, so a
            // hit at the same distance goes to the shell.
            const bool shellOverVolume = !surface.fromVolumes && nearestOnVolume;
            if (!(distance < nearest || (shellOverVolume && SameDistance(distance, nearest)))) {
                continue;
            }
            const glm::dvec3 at = origin + direction * distance;
            const double where[3] = {at.x, at.y, at.z};
            if (section.active && section.plane.Distance(where) > 0.0) continue;
            const double value = (1.0 - wb - wc) * NodeValue(values, n[0]) +
                                 wb * NodeValue(values, n[1]) + wc * NodeValue(values, n[2]);
            take(entry, distance, false, value, surface.fromVolumes);
        }
        if (!section.active || i >= section.caps.size()) continue;
        const SectionCap& cap = section.caps[i];
        for (std::size_t t = 0; t < cap.TriangleCount(); ++t) {
            const double* p = &cap.positions[9 * t];
            double distance = 0.0, wb = 0.0, wc = 0.0;
            if (!Intersect(origin, direction, Point(p), Point(p + 3), Point(p + 6), distance, wb,
                           wc) ||
                distance >= nearest) {
                continue;
            }
            const double* v = &cap.values[3 * t];
            take(entry, distance, true, (1.0 - wb - wc) * v[0] + wb * v[1] + wc * v[2], true);
        }
    }
    return best;
}

std::string DescribePick(const PickResult& pick, const std::string& resultTitle) {
    if (!pick.hit) return "nothing";
    std::ostringstream text;
    const char* name = ItemTypeNameOfCode(pick.itemTypeCode);
    text << (name != nullptr ? name : "item type " + std::to_string(pick.itemTypeCode)) << ' '
         << pick.index;
    if (!pick.material.empty()) text << " '" << pick.material << "'";
    text << " at (" << FormatValue(pick.point.x) << ", " << FormatValue(pick.point.y) << ", "
         << FormatValue(pick.point.z) << ")";
    if (pick.onCut) text << " on the cut";
    if (pick.hasValue) {
        text << ": " << (resultTitle.empty() ? "value" : resultTitle) << " = "
             << FormatValue(pick.value);
    } else {
        text << ": no value";
    }
    return text.str();
}

}  // namespace corvane_view
