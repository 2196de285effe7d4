/*
 * Cuts slices and iso-surfaces out of the visible meshsets and turns them into batches for a
 * drawing backend. BuildSectionTools reads the planes and values already set in the section and
 * stores the geometry by walk index; DrawSectionTools walks the same entries later and draws what
 * it finds under each index. ToolShowsResult links the two steps: it decides which iso-surfaces
 * are built, and whether slices are coloured by the result. Both kinds of geometry take their
 * colour position from the context's range through MapPosition.
 */
#include "scene/SectionTools.h"

#include "drawing/ColorMap.h"
#include "drawing/DrawContext.h"
#include "host/HostMeshDatabase.h"
#include "scene/ViewerScene.h"

namespace corvane_view {
namespace {

constexpr float kIsoLineWidth = 2.0f;  // of the picture's line width

ShapeLists ListsOf(CorvaneDrawIt::CCorvaneMeshsetBasic& meshset) {
    ShapeLists lists{};
    for (int shape = 0; shape < kShapeCount; ++shape) {
        lists[shape] = meshset.GetConnectivityPtr(kShapes[shape].entityType);
    }
    return lists;
}

BatchVertex Vertex(const double* p, const float normal[3], const unsigned char rgb[3],
                   float texCoord) {
    BatchVertex v{};
    for (int k = 0; k < 3; ++k) {
        v.position[k] = static_cast<float>(p[k]);
        v.normal[k] = normal[k];
        v.color[k] = rgb[k];
    }
    v.color[3] = 255;
    v.texCoord = texCoord;
    return v;
}

float MapPosition(double value, const DrawContext& context) {
    return static_cast<float>(context.colorMap.Position(value, context.rangeMin, context.rangeMax));
}

// With result false every triangle goes into the first batch in the model colour and corner values
// are ignored. With result true the first batch is textured and white, and triangles with an
// unshowable corner go into the second in the no-value colour; the two need separate batches
// because texturing is set per batch.
void DrawSlice(const SectionCap& faces, const SectionPlane& plane, bool result,
               const unsigned char model[3], const DrawContext& context, DrawBackend& backend) {
    float normal[3];
    for (int k = 0; k < 3; ++k) normal[k] = static_cast<float>(plane.normal[k]);
    const Rgb noValue = context.colorMap.NoValueColor();
    const unsigned char white[3] = {255, 255, 255};  // modulated by the colour-map texture
    // Unlit, so that the slice shows the result's colours as the legend does.
    DrawBatch valued, unvalued;
    valued.lit = unvalued.lit = false;
    valued.textured = result;
    for (std::size_t t = 0; t < faces.TriangleCount(); ++t) {
        bool showable = true;
        for (int c = 0; c < 3; ++c) showable = showable && IsShowableValue(faces.values[3 * t + c]);
        DrawBatch& target = result && !showable ? unvalued : valued;
        const unsigned char* rgb = !result ? model : showable ? white : noValue.data();
        for (int c = 0; c < 3; ++c) {
            const double value = faces.values[3 * t + c];
            // Each triangle takes 3 values and 9 coordinates: for t = 2 and c = 1 the value is at
            // index 7 and the position starts at index 21.
            target.vertices.push_back(Vertex(&faces.positions[9 * t + 3 * c], normal, rgb,
                                             result ? MapPosition(value, context) : 0.0f));
        }
    }
    backend.Draw(valued);
    backend.Draw(unvalued);
}

// Normals and values are stored once per triangle, and line values once per segment, so each
// triangle or line piece has a single colour. Segment s starts at linePositions[6 * s], two points
// of three coordinates. An empty IsoGeometry still hands two empty batches to the backend.
void DrawIso(const IsoGeometry& iso, const DrawContext& context, DrawBackend& backend) {
    const unsigned char white[3] = {255, 255, 255};
    DrawBatch faces;
    faces.lit = context.lighting == Lighting::Lit;
    faces.textured = true;
    for (std::size_t t = 0; t < iso.TriangleCount(); ++t) {
        const float normal[3] = {static_cast<float>(iso.normals[3 * t]),
                                 static_cast<float>(iso.normals[3 * t + 1]),
                                 static_cast<float>(iso.normals[3 * t + 2])};
        const float position = MapPosition(iso.values[t], context);
        for (int c = 0; c < 3; ++c) {
            faces.vertices.push_back(
                Vertex(&iso.positions[9 * t + 3 * c], normal, white, position));
        }
    }
    backend.Draw(faces);
    DrawBatch lines;
    lines.mode = BatchMode::Lines;
    lines.lit = false;
    lines.textured = true;
    lines.size = kIsoLineWidth * context.lineWidth;
    // Only fills the vertex format: the lines are unlit, so this normal has no effect on their
    // colour.
    const float up[3] = {0.0f, 0.0f, 1.0f};
    for (std::size_t s = 0; s < iso.SegmentCount(); ++s) {
        const float position = MapPosition(iso.lineValues[s], context);
        for (int c = 0; c < 2; ++c) {
            lines.vertices.push_back(
                Vertex(&iso.linePositions[6 * s + 3 * c], up, white, position));
        }
    }
    backend.Draw(lines);
}

}  // namespace

bool ToolShowsResult(const CorvaneDrawIt::CCorvaneMeshsetBasic& meshset, const DrawContext& context,
                     CorvaneDrawIt::eFunctionSupportTable entry) {
    // Iso-surfaces are tested when they are built, slices when they are drawn. The range must
    // therefore be known before BuildSectionTools runs, or no iso-surface is made; a slice built
    // earlier picks up its result colours at the next drawing.
    return context.rangeValid && meshset.GetResultValuePtr() != nullptr &&
           meshset.IsFunctionSupportable(CorvaneDrawIt::FunctionResultValid) &&
           meshset.IsFunctionSupportable(entry);
}

void BuildSectionTools(ViewerScene& scene, const DrawContext& context, SceneSection& section) {
    const std::vector<ViewerScene::Entry> entries = scene.Entries();
    // Both lists are replaced as a whole, so geometry from earlier planes or values goes away and
    // hidden meshsets are left with empty entries.
    section.sliceFaces.assign(entries.size(), SectionCap{});
    section.isoFaces.assign(entries.size(), IsoGeometry{});
    const HostMeshDatabase* database = context.database;
    const NodeLookup nodes = [database](unsigned int node) {
        return database->NodeCoordinates(node);
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CorvaneDrawIt::CCorvaneMeshsetBasic& meshset = *entries[i].meshset;
        if (!meshset.GetVisibility()) continue;
        const ShapeLists lists = ListsOf(meshset);
        for (const SectionPlane& plane : section.slices) {
            const SectionCap cut =
                BuildSectionCap(lists, nodes, meshset.GetResultValuePtr(), plane);
            SectionCap& faces = section.sliceFaces[i];
            // The cuts of all planes are joined in one list per meshset. Positions and values must
            // be appended together to keep their indices in step: cuts of 4 and 6 triangles give
            // 90 coordinates and 30 values. Which plane a triangle came from is not kept.
            faces.positions.insert(faces.positions.end(), cut.positions.begin(),
                                   cut.positions.end());
            faces.values.insert(faces.values.end(), cut.values.begin(), cut.values.end());
        }
        if (!section.isoValues.empty() &&
            ToolShowsResult(meshset, context, CorvaneDrawIt::FunctionIsoSurface)) {
            section.isoFaces[i] =
                BuildIsoSurface(lists, nodes, meshset.GetResultValuePtr(), section.isoValues);
        }
    }
}

void DrawSectionTools(ViewerScene& scene, const DrawContext& context, const SceneSection& section,
                      DrawBackend& backend) {
    const std::vector<ViewerScene::Entry> entries = scene.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CorvaneDrawIt::CCorvaneMeshsetBasic& meshset = *entries[i].meshset;
        // Visibility is not tested here; a hidden meshset draws nothing because its geometry was
        // left empty at building. Faces come only from the loop over section.slices, so
        // slices.front() below needs that list to stay filled until the next build.
        if (i < section.sliceFaces.size() && section.sliceFaces[i].TriangleCount() != 0) {
            const bool result = ToolShowsResult(meshset, context, CorvaneDrawIt::FunctionSlicing);
            unsigned char model[3];
            meshset.GetModelColor(model[0], model[1], model[2]);
            // While a result is on display, a meshset that does not show it here is toned to the
            // neutral colour, so its own colour is not read as a value; keepModelColors turns this
            // off.
            if (!result && context.resultShown && !context.keepModelColors) {
                const Rgb neutral = context.colorMap.Neutral({model[0], model[1], model[2]});
                std::copy(neutral.begin(), neutral.end(), model);
            }
            // Each plane's faces carry its normal; the slices of one meshset share the first's,
            // which only matters for lighting, and slice faces are unlit.
            DrawSlice(section.sliceFaces[i], section.slices.front(), result, model, context,
                      backend);
        }
        if (i < section.isoFaces.size()) DrawIso(section.isoFaces[i], context, backend);
    }
}

}  // namespace corvane_view
