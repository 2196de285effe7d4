#include "window/Picking.h"

#include "drawing/Legend.h"
#include "drawing/MeshsetPainter.h"
#include "drawing/NodeValue.h"
#include "host/HostMeshDatabase.h"
#include "host/ItemTypeNames.h"
#include "scene/SceneSection.h"
#include "scene/SectionTools.h"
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
    // Edges from a, so that a hit is a + wb * ab + wc * ac. With a (0,0,0), b (1,0,0), c (0,1,0),
    // origin (0.25,0.5,2) and direction (0,0,-1), det is 1, wb 0.25, wc 0.5 and the distance 2; a
    // keeps the remaining weight 0.25.
    const glm::dvec3 ab = b - a, ac = c - a;
    const glm::dvec3 p = glm::cross(direction, ac);
    const double det = glm::dot(ab, p);
    // A zero determinant means a ray parallel to the triangle or a triangle without area, and
    // would be divided by below. The sign is ignored, so faces are hit from behind as well as from
    // the front.
    if (std::fabs(det) < 1e-300) return false;
    const glm::dvec3 s = origin - a;
    wb = glm::dot(s, p) / det;
    if (wb < 0.0 || wb > 1.0) return false;
    const glm::dvec3 q = glm::cross(s, ab);
    wc = glm::dot(direction, q) / det;
    if (wc < 0.0 || wb + wc > 1.0) return false;
    distance = glm::dot(ac, q) / det;
    // Hits behind the origin or exactly at it do not count.
    return distance > 0.0;
}

glm::dvec3 Point(const double* p) { return {p[0], p[1], p[2]}; }

// The closest approach of the ray to the segment a-b: the distance along the ray, the gap
// between them and where on the segment (0 at a, 1 at b).
bool ApproachSegment(const glm::dvec3& origin, const glm::dvec3& direction, const glm::dvec3& a,
                     const glm::dvec3& b, double& distance, double& gap, double& along) {
    const glm::dvec3 ab = b - a, w = origin - a;
    const double aa = glm::dot(ab, ab), ad = glm::dot(ab, direction), aw = glm::dot(ab, w);
    const double dw = glm::dot(direction, w);
    const double det = aa - ad * ad;  // the direction has unit length
    along = aa > 0.0 ? (det > 1e-12 * aa ? (aw - ad * dw) / det : aw / aa) : 0.0;
    along = std::clamp(along, 0.0, 1.0);
    const glm::dvec3 onSegment = a + ab * along;
    distance = glm::dot(onSegment - origin, direction);
    gap = glm::length(origin + direction * distance - onSegment);
    return distance > 0.0;
}

// The value at barycentric weights (1 - wb - wc, wb, wc) of three corner values; NaN when a
// corner has none, so that the no-value marker never mixes into a value.
double InterpolateCorners(const double corner[3], double wb, double wc) {
    for (int c = 0; c < 3; ++c) {
        if (!IsShowableValue(corner[c])) return std::nan("");
    }
    return (1.0 - wb - wc) * corner[0] + wb * corner[1] + wc * corner[2];
}

// The value at `along` (0 at the first end, 1 at the second) of a segment's two end values; NaN
// when an end has none.
double InterpolateEnds(const double end[2], double along) {
    if (!IsShowableValue(end[0]) || !IsShowableValue(end[1])) return std::nan("");
    return (1.0 - along) * end[0] + along * end[1];
}

// Two hits on coincident faces, apart only by rounding.
bool SameDistance(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(a, b); }

bool DrawnAsOutline(const CorvaneDrawIt::CCorvaneMeshsetBasic& meshset) {
    CorvaneDrawIt::eRepresentation representation = CorvaneDrawIt::RepresentationShading;
    meshset.GetRepresentation(representation);
    return representation == CorvaneDrawIt::RepresentationModelOutline;
}

}  // namespace

PickResult PickScene(ViewerScene& scene, const DrawContext& context, const SceneSection& section,
                     const glm::dvec3& origin, const glm::dvec3& direction, double lineTolerance) {
    PickResult best;
    double nearest = std::numeric_limits<double>::infinity();
    bool nearestOnVolume = false;  // the nearest hit is on the skin of volume elements
    const std::vector<ViewerScene::Entry> entries = scene.Entries();
    const HostMeshDatabase& database = *context.database;
    // Slices and iso-surfaces lie inside the model, which is drawn around them as its outline
    // (edges, or faces seen through): the faces of an outlined meshset do not hide them.
    const bool toolFaces = !section.slices.empty() || !section.isoValues.empty();
    auto take = [&](const ViewerScene::Entry& entry, double distance, PickSurface on, double value,
                    bool onVolume, bool shows) {
        nearest = distance;
        nearestOnVolume = onVolume;
        best.hit = true;
        best.itemTypeCode = entry.record->itemTypeCode;
        best.index = entry.record->childId;
        best.material = entry.record->material;
        best.point = origin + direction * distance;
        best.on = on;
        best.hasValue = shows && IsShowableValue(value);
        best.value = best.hasValue ? value : 0.0;
    };
    // Calls hit(t, distance, wb, wc) for each triangle of a soup (nine coordinates a triangle)
    // that the ray meets nearer than the nearest hit so far.
    auto nearerTriangles = [&](const std::vector<double>& positions, std::size_t count,
                               const auto& hit) {
        for (std::size_t t = 0; t < count; ++t) {
            const double* p = &positions[9 * t];
            double distance = 0.0, wb = 0.0, wc = 0.0;
            if (Intersect(origin, direction, Point(p), Point(p + 3), Point(p + 6), distance, wb,
                          wc) &&
                distance < nearest) {
                hit(t, distance, wb, wc);
            }
        }
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ViewerScene::Entry& entry = entries[i];
        if (!entry.meshset->GetVisibility()) continue;
        const SurfaceGeometry& surface = entry.ops->drawData(entry.meshset).surface;
        const std::vector<double>* values = entry.meshset->GetResultValuePtr();
        const bool shows = ShowsResult(*entry.meshset, context);
        const bool facesPicked = !(toolFaces && DrawnAsOutline(*entry.meshset));
        for (std::size_t t = 0; facesPicked && t < surface.TriangleCount(); ++t) {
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
            const double corner[3] = {NodeValue(values, n[0]), NodeValue(values, n[1]),
                                      NodeValue(values, n[2])};
            take(entry, distance, PickSurface::Face, InterpolateCorners(corner, wb, wc),
                 surface.fromVolumes, shows);
        }
        // Beams drawn as tubes are picked on their surface like faces.
        const BeamTubes& tubes = entry.ops->drawData(entry.meshset).tubes;
        nearerTriangles(tubes.positions, tubes.TriangleCount(),
                        [&](std::size_t t, double distance, double wb, double wc) {
                            const glm::dvec3 at = origin + direction * distance;
                            const double where[3] = {at.x, at.y, at.z};
                            if (section.active && section.plane.Distance(where) > 0.0) return;
                            const unsigned int* n = &tubes.nodes[3 * t];
                            const double corner[3] = {NodeValue(values, n[0]),
                                                      NodeValue(values, n[1]),
                                                      NodeValue(values, n[2])};
                            take(entry, distance, PickSurface::Face,
                                 InterpolateCorners(corner, wb, wc), false, shows);
                        });
        const std::vector<unsigned int>* lines = entry.ops->drawData(entry.meshset).lines;
        for (std::size_t s = 0; lines != nullptr && s + 1 < lines->size(); s += 2) {
            const unsigned int a = (*lines)[s], b = (*lines)[s + 1];
            const double* pa = database.NodeCoordinates(a);
            const double* pb = database.NodeCoordinates(b);
            if (pa == nullptr || pb == nullptr) continue;
            double distance = 0.0, gap = 0.0, along = 0.0;
            if (!ApproachSegment(origin, direction, Point(pa), Point(pb), distance, gap, along) ||
                gap > lineTolerance || distance >= nearest) {
                continue;
            }
            const glm::dvec3 at = origin + direction * distance;
            const double where[3] = {at.x, at.y, at.z};
            if (section.active && section.plane.Distance(where) > 0.0) continue;
            const double ends[2] = {NodeValue(values, a), NodeValue(values, b)};
            take(entry, distance, PickSurface::Face, InterpolateEnds(ends, along), false, shows);
        }
        // The slices' faces carry their values at the corners; an iso-surface is its value.
        if (i < section.sliceFaces.size()) {
            const SectionCap& faces = section.sliceFaces[i];
            const bool slicesShow =
                ToolShowsResult(*entry.meshset, context, CorvaneDrawIt::FunctionSlicing);
            nearerTriangles(faces.positions, faces.TriangleCount(),
                            [&](std::size_t t, double distance, double wb, double wc) {
                                take(entry, distance, PickSurface::Slice,
                                     InterpolateCorners(&faces.values[3 * t], wb, wc), true,
                                     slicesShow);
                            });
        }
        if (i < section.isoFaces.size()) {
            const IsoGeometry& iso = section.isoFaces[i];
            nearerTriangles(iso.positions, iso.TriangleCount(),
                            [&](std::size_t t, double distance, double, double) {
                                take(entry, distance, PickSurface::IsoSurface, iso.values[t], true,
                                     true);
                            });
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
            take(entry, distance, PickSurface::Cut, InterpolateCorners(v, wb, wc), true, shows);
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
    if (pick.on == PickSurface::Cut) text << " on the cut";
    if (pick.on == PickSurface::Slice) text << " on a slice";
    if (pick.on == PickSurface::IsoSurface) text << " on an iso-surface";
    if (pick.hasValue) {
        text << ": " << (resultTitle.empty() ? "value" : resultTitle) << " = "
             << FormatValue(pick.value);
    } else {
        text << ": no value";
    }
    return text.str();
}

}  // namespace corvane_view
