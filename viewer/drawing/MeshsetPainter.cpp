#include "drawing/MeshsetPainter.h"

#include "drawing/Contrast.h"
#include "drawing/GroupColors.h"
#include "drawing/NodeValue.h"
#include "drawing/PointGlyphs.h"
#include "host/HostMeshDatabase.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace corvane_view {

using CorvaneDrawIt::CCorvaneMeshsetBasic;

namespace {

const float kNoNormal[3] = {0.0f, 0.0f, 1.0f};
// Line elements (beams, channels) and point elements (entrances, sensors) stand out from the
// element edges and nodes: their widths in multiples of the context's line width and point size,
// line elements never narrower than kMinimumLineElementWidth output pixels.
constexpr float kLineElementScale = 3.0f;
constexpr float kMinimumLineElementWidth = 2.0f;
constexpr float kShellFaceOffset = 1.0f;
constexpr float kVolumeFaceOffset = 2.5f;

// The context's line width is one output pixel, in the pixels of the frame drawn.
float LineElementWidth(const DrawContext& context) {
    return std::max(kLineElementScale, kMinimumLineElementWidth) * context.lineWidth;
}

BatchVertex MakeVertex(const double* xyz, const float* normal, const unsigned char rgb[3],
                       unsigned char alpha, float texCoord) {
    BatchVertex v{};
    for (int k = 0; k < 3; ++k) {
        v.position[k] = static_cast<float>(xyz[k]);
        v.normal[k] = normal[k];
        v.color[k] = rgb[k];
    }
    v.color[3] = alpha;
    v.texCoord = texCoord;
    return v;
}

// Triangle order for drawing: as built, or back to front along the view for blending.
std::vector<std::size_t> TriangleOrder(const SurfaceGeometry& surface,
                                       const HostMeshDatabase& database, const glm::dvec3& view,
                                       bool backToFront) {
    std::vector<std::size_t> order(surface.TriangleCount());
    std::iota(order.begin(), order.end(), std::size_t(0));
    if (!backToFront) return order;
    std::vector<double> depth(order.size(), 0.0);
    for (std::size_t t = 0; t < order.size(); ++t) {
        for (int c = 0; c < 3; ++c) {
            const double* p = database.NodeCoordinates(surface.triangleNodes[3 * t + c]);
            depth[t] += glm::dot(glm::make_vec3(p), view);
        }
    }
    // Farthest first: the largest distance along the view direction.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return depth[a] > depth[b]; });
    return order;
}

void DrawLines(const std::vector<unsigned int>& nodes, const unsigned char rgb[3],
               const DrawContext& context, DrawBackend& backend, float width = 0.0f) {
    DrawBatch batch;
    batch.mode = BatchMode::Lines;
    batch.lit = false;
    batch.size = width > 0.0f ? width : context.lineWidth;
    batch.vertices.reserve(nodes.size());
    for (unsigned int node : nodes) {
        batch.vertices.push_back(
            MakeVertex(context.database->NodeCoordinates(node), kNoNormal, rgb, 255, 0.0f));
    }
    backend.Draw(batch);
}

// Appends one face or segment of count corners: coloured from the map (through the texture,
// on white) where every corner has a value, in the no-value colour where one has none, in the
// model colour without a result. normals holds normalStride floats per corner (0: one normal).
// cornerValues, when given, are the corners' values in place of their nodes' (an element's own
// value at each of its corners); positions holds 3 doubles per corner, null for the nodes' own
// coordinates.
void AppendShaded(const unsigned int* nodes, int count, const float* normals, int normalStride,
                  bool result, const std::vector<double>* values, const unsigned char model[3],
                  unsigned char alpha, const DrawContext& context, DrawBatch& valued,
                  DrawBatch& unvalued, const double* cornerValues = nullptr,
                  const double* positions = nullptr) {
    bool showable = true;
    float texCoord[3] = {0.0f, 0.0f, 0.0f};
    if (result) {
        for (int c = 0; c < count; ++c) {
            const double value =
                cornerValues != nullptr ? cornerValues[c] : NodeValue(values, nodes[c]);
            showable = showable && IsShowableValue(value);
            texCoord[c] = context.colorMap.TexCoord(value, context.rangeMin, context.rangeMax);
        }
    }
    static const unsigned char kWhite[3] = {255, 255, 255};
    const Rgb noValue = context.colorMap.NoValueColor();
    DrawBatch& target = showable ? valued : unvalued;
    const unsigned char* rgb = !result ? model : showable ? kWhite : noValue.data();
    for (int c = 0; c < count; ++c) {
        const double* at =
            positions != nullptr ? positions + 3 * c : context.database->NodeCoordinates(nodes[c]);
        target.vertices.push_back(
            MakeVertex(at, normals + normalStride * c, rgb, alpha, texCoord[c]));
    }
}

// Line segments coloured like the faces: by the result where both nodes have a value, in the
// no-value colour where one has none, in the model colour without a result. They stand out from
// the background: a model colour too close to it is darkened (or lightened), and segments whose
// colour carries a value get a casing in a contrasting colour, a pixel wider on each side. While
// the filling animation runs (front), segments the melt has not entered are left out, or drawn
// in the model colour when the scene's colour mapping keeps unfilled parts visible
// (pendingAlpha below 255).
void PaintLineElements(const std::vector<unsigned int>& lines, bool result,
                       const std::vector<double>* values, const unsigned char model[3],
                       const DrawContext& context, DrawBackend& backend, bool front,
                       unsigned char pendingAlpha) {
    const Rgb line = WithContrast({model[0], model[1], model[2]}, context.background);
    const float width = LineElementWidth(context);
    DrawBatch valued, unvalued, pending;
    for (DrawBatch* batch : {&valued, &unvalued, &pending}) {
        batch->mode = BatchMode::Lines;
        batch->lit = false;
        batch->size = width;
    }
    valued.textured = result;
    pending.blended = true;
    for (std::size_t s = 0; s + 1 < lines.size(); s += 2) {
        if (front) {
            const double a = NodeValue(values, lines[s]), b = NodeValue(values, lines[s + 1]);
            const bool showable = IsShowableValue(a) && IsShowableValue(b);
            if (showable && std::min(a, b) <= context.animationTime) {
                AppendShaded(&lines[s], 2, kNoNormal, 0, result, values, line.data(), 255, context,
                             valued, unvalued);
            }
            if (pendingAlpha < 255 && (!showable || std::max(a, b) > context.animationTime)) {
                AppendShaded(&lines[s], 2, kNoNormal, 0, false, values, line.data(), pendingAlpha,
                             context, pending, pending);
            }
            continue;
        }
        AppendShaded(&lines[s], 2, kNoNormal, 0, result, values, line.data(), 255, context, valued,
                     unvalued);
    }
    if (result) {
        // The casing first; the depth test (less or equal) lets the line draw over it.
        const Rgb casing = CasingColor(context.background);
        DrawBatch under;
        under.mode = BatchMode::Lines;
        under.lit = false;
        under.size = width + 2.0f * context.lineWidth;
        for (const DrawBatch* batch : {&valued, &unvalued}) {
            for (BatchVertex v : batch->vertices) {
                std::copy(casing.begin(), casing.end(), v.color);
                under.vertices.push_back(v);
            }
        }
        if (!under.vertices.empty()) backend.Draw(under);
    }
    if (!valued.vertices.empty()) backend.Draw(valued);
    if (!unvalued.vertices.empty()) backend.Draw(unvalued);
    if (!pending.vertices.empty()) backend.Draw(pending);
}

// The value of the element a surface triangle belongs to; NaN when it has none.
double ElementValue(const ElementValues& elementValues, const SurfaceGeometry& surface,
                    std::size_t triangle) {
    if (triangle >= surface.triangleElements.size()) return std::nan("");
    const std::vector<double>& values = elementValues[surface.triangleShapes[triangle]];
    const std::uint32_t element = surface.triangleElements[triangle];
    return element < values.size() ? values[element] : std::nan("");
}

}  // namespace

void ModelColor(const CCorvaneMeshsetBasic& meshset, const DrawContext& context, bool result,
                unsigned char rgb[3]) {
    meshset.GetModelColor(rgb[0], rgb[1], rgb[2]);
    if (result || !context.resultShown || context.keepModelColors) return;
    const Rgb neutral = context.colorMap.Neutral({rgb[0], rgb[1], rgb[2]});
    std::copy(neutral.begin(), neutral.end(), rgb);
}

void BuildDrawData(CCorvaneMeshsetBasic& meshset, const DrawContext& context,
                   MeshsetDrawData& data) {
    ShapeLists lists{};
    for (int shape = 0; shape < kShapeCount; ++shape) {
        lists[shape] = meshset.GetConnectivityPtr(kShapes[shape].entityType);
    }
    const HostMeshDatabase* database = context.database;
    data.surface = BuildSurfaceGeometry(
        lists, [database](unsigned int node) { return database->NodeCoordinates(node); },
        context.featureAngle);
    if (const HostMeshDatabase::Meshset* record =
            database->FindMeshset(meshset.GetMeshsetHandel())) {
        data.points = &record->points;
        data.lines = &record->lines;
        data.itemTypeCode = record->itemTypeCode;
        data.tubes = BuildBeamTubes(
            record->lines, record->lineDiameters,
            [database](unsigned int node) { return database->NodeCoordinates(node); });
    }
}

unsigned char ShadingAlpha(const CCorvaneMeshsetBasic& meshset, const DrawContext& context) {
    unsigned char alpha = 255;
    meshset.GetDrawItAlpha(alpha);
    CorvaneDrawIt::eRepresentation representation = CorvaneDrawIt::RepresentationShading;
    CorvaneDrawIt::eModelOutline outline = CorvaneDrawIt::ModelOutlineFeatureEdge;
    meshset.GetRepresentation(representation);
    meshset.GetResultModelOutline(outline);
    if (alpha == 255 && representation == CorvaneDrawIt::RepresentationModelOutline &&
        outline == CorvaneDrawIt::ModelOutlineTransparent) {
        return context.outlineAlpha;
    }
    return alpha;
}

bool IsResultRepresentation(CorvaneDrawIt::eRepresentation representation) {
    return representation == CorvaneDrawIt::RepresentationResult ||
           representation == CorvaneDrawIt::RepresentationResultNode ||
           representation == CorvaneDrawIt::RepresentationResultWireframe;
}

bool ShowsResult(const CCorvaneMeshsetBasic& meshset, const DrawContext& context) {
    CorvaneDrawIt::eRepresentation representation = CorvaneDrawIt::RepresentationShading;
    meshset.GetRepresentation(representation);
    return IsResultRepresentation(representation) && context.rangeValid &&
           meshset.GetResultValuePtr() != nullptr &&
           meshset.IsFunctionSupportable(CorvaneDrawIt::FunctionResultValid);
}

void PaintShading(CCorvaneMeshsetBasic& meshset, const MeshsetDrawData& data,
                  const DrawContext& context, DrawBackend& backend, ShadingVariant variant) {
    const SurfaceGeometry& surface = data.surface;
    const unsigned char alpha =
        variant == ShadingVariant::Opaque ? 255 : ShadingAlpha(meshset, context);
    const bool blended = variant == ShadingVariant::Transparent || alpha != 255;
    const bool result = ShowsResult(meshset, context);
    const std::vector<double>* values = meshset.GetResultValuePtr();
    unsigned char model[3];
    ModelColor(meshset, context, result, model);

    // Faces coloured from the map, and faces touching a node without a showable value.
    DrawBatch faces, unvalued;
    for (DrawBatch* batch : {&faces, &unvalued}) {
        batch->mode = BatchMode::Triangles;
        batch->blended = blended;
        batch->lit =
            context.lighting == Lighting::Lit || (context.lighting == Lighting::Flat && !result);
        // Skins of volume elements lie further back than shell faces, so that a shell meshset
        // on a volume's face (a melt entrance on the sprue) shows.
        batch->faceOffset = surface.fromVolumes ? kVolumeFaceOffset : kShellFaceOffset;
    }
    faces.textured = result;
    faces.vertices.reserve(surface.triangleNodes.size());
    // While the filling animation runs, faces the melt has not reached are drawn in the model
    // colour at the alpha the scene's colour mapping gave, or left out when that is opaque (the
    // model outline shows them); the front inside a face is cut by the colour-map texture.
    const bool front = result && context.animating && data.colorMappingOn;
    DrawBatch pending;
    pending.mode = BatchMode::Triangles;
    pending.blended = true;
    pending.faceOffset = faces.faceOffset;
    pending.lit = faces.lit;
    const bool drawPending = front && data.colorMappingAlpha < 255;
    // An element result: each face in its element's own value, not the nodes' average.
    const ElementValues* elementValues = result ? data.elementValues : nullptr;
    // One triangle of the faces or the tubes; positions null for the nodes' own, cornerValues
    // null for the nodes' values.
    auto append = [&](const unsigned int* nodes, const float* normals, const double* positions,
                      const double* cornerValues) {
        if (front) {
            bool showable = true;
            double low = 0.0, high = 0.0;
            for (int c = 0; c < 3; ++c) {
                const double value = NodeValue(values, nodes[c]);
                showable = showable && IsShowableValue(value);
                low = c == 0 ? value : std::min(low, value);
                high = c == 0 ? value : std::max(high, value);
            }
            if (showable && low <= context.animationTime) {
                AppendShaded(nodes, 3, normals, 3, result, values, model, alpha, context, faces,
                             unvalued, nullptr, positions);
            }
            if (drawPending && (!showable || high > context.animationTime)) {
                AppendShaded(nodes, 3, normals, 3, false, values, model, data.colorMappingAlpha,
                             context, pending, pending, nullptr, positions);
            }
            return;
        }
        AppendShaded(nodes, 3, normals, 3, result, values, model, alpha, context, faces, unvalued,
                     cornerValues, positions);
    };
    for (std::size_t t :
         TriangleOrder(surface, *context.database, context.viewDirection, blended || front)) {
        double corners[3];
        const double* cornerValues = nullptr;
        if (elementValues != nullptr) {
            corners[0] = corners[1] = corners[2] = ElementValue(*elementValues, surface, t);
            cornerValues = corners;
        }
        append(&surface.triangleNodes[3 * t], &surface.cornerNormals[9 * t], nullptr, cornerValues);
    }
    const BeamTubes& tubes = data.tubes;
    for (std::size_t t = 0; t < tubes.TriangleCount(); ++t) {
        append(&tubes.nodes[3 * t], &tubes.normals[9 * t], &tubes.positions[9 * t], nullptr);
    }
    backend.Draw(faces);
    backend.Draw(unvalued);
    backend.Draw(pending);
    if (!tubes.lineSegments.empty()) {
        // Darker than the faces of the same colour, so that boundary curves read on them.
        const Rgb line = LineElementColor({model[0], model[1], model[2]});
        PaintLineElements(tubes.lineSegments, result, values, line.data(), context, backend, front,
                          drawPending ? data.colorMappingAlpha : 255);
    }
}

void PaintEdges(CCorvaneMeshsetBasic& meshset, const MeshsetDrawData& data,
                const DrawContext& context, DrawBackend& backend) {
    unsigned char rgb[3];
    meshset.GetEdgeColor(rgb[0], rgb[1], rgb[2]);
    DrawLines(data.surface.edgeNodes, rgb, context, backend);
    if (data.lines != nullptr && !data.lines->empty()) {
        const Rgb line = WithContrast({rgb[0], rgb[1], rgb[2]}, context.background);
        DrawLines(*data.lines, line.data(), context, backend, LineElementWidth(context));
    }
}

void PaintNodes(CCorvaneMeshsetBasic& meshset, const MeshsetDrawData& data,
                const DrawContext& context, DrawBackend& backend) {
    unsigned char rgb[3];
    meshset.GetNodeColor(rgb[0], rgb[1], rgb[2]);
    if (context.resultShown && !context.keepModelColors) {
        const Rgb marker = context.colorMap.NeutralMarker();
        std::copy(marker.begin(), marker.end(), rgb);
    }
    auto draw = [&](const std::vector<unsigned int>& nodes, float size) {
        if (nodes.empty()) return;
        DrawBatch batch;
        batch.mode = BatchMode::Points;
        batch.lit = false;
        batch.size = size;
        batch.vertices.reserve(nodes.size());
        for (unsigned int node : nodes) {
            batch.vertices.push_back(
                MakeVertex(context.database->NodeCoordinates(node), kNoNormal, rgb, 255, 0.0f));
        }
        backend.Draw(batch);
    };
    draw(data.surface.surfaceNodes, context.pointSize);
    if (data.lines != nullptr) draw(*data.lines, context.pointSize);
    if (data.points == nullptr || data.points->empty()) return;
    // Markers never take a band colour: white while a result is shown, else the model colour.
    unsigned char model[3];
    meshset.GetModelColor(model[0], model[1], model[2]);
    const Rgb fill = context.resultShown ? kGlyphFillOverResult : Rgb{model[0], model[1], model[2]};
    DrawBatch glyphs;
    AppendPointGlyphs(*data.points, data.itemTypeCode, fill, context, glyphs);
    context.overlays.push_back(std::move(glyphs));
}

void AppendPointGlyphs(const std::vector<unsigned int>& points, int itemTypeCode, const Rgb& fill,
                       const DrawContext& context, DrawBatch& batch) {
    batch.mode = BatchMode::Triangles;
    batch.lit = false;
    batch.overlay = true;
    const std::vector<glm::dvec2> outline = GlyphOutline(GlyphShapeOf(itemTypeCode));
    // A frame pixel is lineWidth output pixels wide.
    const double pixel = context.pixelSize * context.lineWidth;
    const double radius = kGlyphRadius * pixel;
    const double rim = GlyphRimRadius(outline, radius, kGlyphOutline * pixel);
    for (unsigned int node : points) {
        const double* xyz = context.database->NodeCoordinates(node);
        if (xyz == nullptr) continue;
        const glm::dvec3 centre(xyz[0], xyz[1], xyz[2]);
        for (const auto& [size, color] :
             {std::make_pair(rim, kGlyphOutlineColor), std::make_pair(radius, fill)}) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const glm::dvec2& a = outline[i];
                const glm::dvec2& b = outline[(i + 1) % outline.size()];
                for (const glm::dvec2* corner : {static_cast<const glm::dvec2*>(nullptr), &a, &b}) {
                    const glm::dvec3 at = corner == nullptr
                                              ? centre
                                              : centre + size * (corner->x * context.screenRight +
                                                                 corner->y * context.screenUp);
                    const double p[3] = {at.x, at.y, at.z};
                    batch.vertices.push_back(MakeVertex(p, kNoNormal, color.data(), 255, 0.0f));
                }
            }
        }
    }
}

DrawBatch TurnPointGlyphs(const DrawBatch& glyphs, const ScreenFrame& from, const ScreenFrame& to) {
    DrawBatch turned = glyphs;
    const double scale = from.pixelSize > 0.0 ? to.pixelSize / from.pixelSize : 1.0;
    for (std::size_t t = 0; t + 2 < turned.vertices.size(); t += 3) {
        const float* c = turned.vertices[t].position;
        const glm::dvec3 centre(c[0], c[1], c[2]);
        for (std::size_t k = t + 1; k < t + 3; ++k) {
            float* p = turned.vertices[k].position;
            const glm::dvec3 offset = glm::dvec3(p[0], p[1], p[2]) - centre;
            const glm::dvec3 at = centre + scale * (glm::dot(offset, from.right) * to.right +
                                                    glm::dot(offset, from.up) * to.up);
            for (int i = 0; i < 3; ++i) p[i] = static_cast<float>(at[i]);
        }
    }
    return turned;
}

void PaintFeatureEdges(CCorvaneMeshsetBasic& meshset, const MeshsetDrawData& data,
                       const DrawContext& context, DrawBackend& backend) {
    if (!meshset.GetDrawFeatureEdge()) return;
    unsigned char feature[3], boundary[3];
    meshset.GetFeatureEdgeColor(feature[0], feature[1], feature[2]);
    meshset.GetBoundaryEdgeColor(boundary[0], boundary[1], boundary[2]);
    DrawLines(data.surface.featureEdgeNodes, feature, context, backend);
    DrawLines(data.surface.boundaryEdgeNodes, boundary, context, backend);
}

}  // namespace corvane_view
