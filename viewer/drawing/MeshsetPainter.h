// The drawing primitives' bodies, shared by every item type: each builds the batches of one
// kind of picture from the meshset's surface and attributes (colours, representation, bound
// result, scene alpha) and hands them to the backend of its path.
#ifndef CORVANE_VIEW_MESHSET_PAINTER_H
#define CORVANE_VIEW_MESHSET_PAINTER_H

#include "drawing/BeamTubes.h"
#include "drawing/DrawContext.h"
#include "drawing/SurfaceGeometry.h"

#include <CorvaneDrawIt/MeshsetBasic.h>

namespace corvane_view {

// An element result of one meshset: the value of each element by shape, in the order of the
// library's connectivity lists (NaN for none).
using ElementValues = std::array<std::vector<double>, kShapeCount>;

// Per-meshset data the host keeps beside the library's record.
struct MeshsetDrawData {
    SurfaceGeometry surface;
    // The meshset's points and line segments in the database (node handles; two per segment).
    const std::vector<unsigned int>* points = nullptr;
    const std::vector<unsigned int>* lines = nullptr;
    // The line segments with a diameter as tubes, drawn with the faces; the rest as lines.
    BeamTubes tubes;
    int itemTypeCode = -1;  // what the points' marker shape is chosen by
    // The bound result per element, drawn constant on each element's faces; null for a node
    // result (or an element result averaged to the nodes).
    const ElementValues* elementValues = nullptr;
    bool colorMappingOn = false;  // last ApplyColorMapping
    unsigned char colorMappingAlpha = CorvaneDrawIt::kOpaqueAlpha;
};

// Builds the surface from the meshset's connectivity lists and the database's coordinates.
void BuildDrawData(CorvaneDrawIt::CCorvaneMeshsetBasic& meshset, const DrawContext& context,
                   MeshsetDrawData& data);

enum class ShadingVariant {
    Opaque,       // the opaque immediate-mode primitive
    Transparent,  // the transparent immediate-mode primitive: always blended
    ByAlpha       // the GPU primitive, used by opaque and transparent pipelines alike
};

// Shaded faces and the meshset's line segments: the bound result through the colour map when
// the meshset shows a valid result and the scene found a range, the model colour otherwise.
void PaintShading(CorvaneDrawIt::CCorvaneMeshsetBasic& meshset, const MeshsetDrawData& data,
                  const DrawContext& context, DrawBackend& backend, ShadingVariant variant);
// The surface edges and line segments in the edge colour: the wireframe alone, or the overlay
// on the shading (which stays visible because faces are pushed back by the polygon offset).
void PaintEdges(CorvaneDrawIt::CCorvaneMeshsetBasic& meshset, const MeshsetDrawData& data,
                const DrawContext& context, DrawBackend& backend);
// The surface's nodes and the line nodes in the node colour; the points as the markers of their
// item type, left in the context's overlays to be drawn over the whole scene.
void PaintNodes(CorvaneDrawIt::CCorvaneMeshsetBasic& meshset, const MeshsetDrawData& data,
                const DrawContext& context, DrawBackend& backend);
// Sharp edges in the feature-edge colour, free edges in the boundary-edge colour; nothing when
// the meshset's feature-edge switch is off.
void PaintFeatureEdges(CorvaneDrawIt::CCorvaneMeshsetBasic& meshset, const MeshsetDrawData& data,
                       const DrawContext& context, DrawBackend& backend);

// Appends the markers of the points (node handles) to the batches: each a shape of the item
// type of constant size on screen, its outline first, then its fill.
void AppendPointGlyphs(const std::vector<unsigned int>& points, int itemTypeCode, const Rgb& fill,
                       const DrawContext& context, DrawBatch& batch);
// The markers of a batch from AppendPointGlyphs, built for the screen frame (right, up, pixel
// size) "from", turned to face the frame "to" and sized for its pixels: each triangle's first
// vertex is its marker's centre, which stays. Cheaper than painting the scene again when only
// the view turned.
struct ScreenFrame {
    glm::dvec3 right{1.0, 0.0, 0.0}, up{0.0, 1.0, 0.0};
    double pixelSize = 1.0;
};
DrawBatch TurnPointGlyphs(const DrawBatch& glyphs, const ScreenFrame& from, const ScreenFrame& to);

// The alpha the meshset's faces are drawn with: its scene alpha, or the outline alpha under
// the transparent model outline.
unsigned char ShadingAlpha(const CorvaneDrawIt::CCorvaneMeshsetBasic& meshset,
                           const DrawContext& context);
// The colour of the meshset's faces, cut faces and lines without a result: its model colour,
// or a neutral one no band of the map has when a result is on the picture and this meshset
// does not show it.
void ModelColor(const CorvaneDrawIt::CCorvaneMeshsetBasic& meshset, const DrawContext& context,
                bool result, unsigned char rgb[3]);
// Whether a representation is one of those that draw the bound result (result, result-node,
// result-wireframe).
bool IsResultRepresentation(CorvaneDrawIt::eRepresentation representation);
// Whether the meshset's faces show its bound result.
bool ShowsResult(const CorvaneDrawIt::CCorvaneMeshsetBasic& meshset, const DrawContext& context);

}  // namespace corvane_view

#endif
