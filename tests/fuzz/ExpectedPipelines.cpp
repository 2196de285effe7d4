/*
 * Answers from constant tables which pipeline belongs to a set of display inputs and which
 * primitives that pipeline calls, in order. ExpectedPipeline picks a row by representation, or by
 * outline under representation 9, and a column by alpha and drawing path. The index it returns is
 * the argument ExpectedPrimitives takes to find the call sequence. The enum order joins the two
 * steps, so the rows of kSequences must follow it. The tables never change, so the calls have no
 * required order.
 */
#include "ExpectedPipelines.h"

#include "FuzzMeshset.h"

namespace corvane_fuzz {

namespace {

// Pipeline indices.
enum {
    // The values count up from 0 and index kSequences directly, so an entry inserted here needs a
    // row at the same position there. kShadingTIM, for example, is 8 and selects the ninth row.
    kNULL,
    kNodeIM,
    kNodeGPU,
    kWireframeIM,
    kWireframeGPU,
    kFeatureEdgeIM,
    kFeatureEdgeGPU,
    kShadingIM,
    kShadingTIM,
    kShadingGPU,
    kShadingTGPU,
    kShadingNodeIM,
    kShadingNodeTIM,
    kShadingNodeGPU,
    kShadingNodeTGPU,
    kShadingWireframeIM,
    kShadingWireframeTIM,
    kShadingWireframeGPU,
    kShadingWireframeTGPU,
    kResultIM,
    kResultTIM,
    kResultGPU,
    kResultTGPU,
    kResultNodeIM,
    kResultNodeTIM,
    kResultNodeGPU,
    kResultNodeTGPU,
    kResultWireframeIM,
    kResultWireframeTIM,
    kResultWireframeGPU,
    kResultWireframeTGPU,
};

// The opaque pair serves alpha 255 and the transparent pair each lower alpha. The first three rows
// repeat their pair because alpha does not change those pipelines.
struct RepresentationRow {
    int imOpaque, gpuOpaque, imTransparent, gpuTransparent;
};
// Representations 0 to 8.
const RepresentationRow kByRepresentation[] = {
    {kNodeIM, kNodeGPU, kNodeIM, kNodeGPU},
    {kWireframeIM, kWireframeGPU, kWireframeIM, kWireframeGPU},
    {kFeatureEdgeIM, kFeatureEdgeGPU, kFeatureEdgeIM, kFeatureEdgeGPU},
    {kShadingIM, kShadingGPU, kShadingTIM, kShadingTGPU},
    {kShadingNodeIM, kShadingNodeGPU, kShadingNodeTIM, kShadingNodeTGPU},
    {kShadingWireframeIM, kShadingWireframeGPU, kShadingWireframeTIM, kShadingWireframeTGPU},
    {kResultIM, kResultGPU, kResultTIM, kResultTGPU},
    {kResultNodeIM, kResultNodeGPU, kResultNodeTIM, kResultNodeTGPU},
    {kResultWireframeIM, kResultWireframeGPU, kResultWireframeTIM, kResultWireframeTGPU},
};
// Under the outline representation (9), by outline 0 to 3.
const int kByOutline[4][2] = {
    {kNULL, kNULL},
    {kFeatureEdgeIM, kFeatureEdgeGPU},
    {kWireframeIM, kWireframeGPU},
    {kShadingTIM, kShadingTGPU},
};

// Slots a row leaves out are filled with 0, which also ends the sequence. The TGPU rows use the
// ordinary GPU shading primitive and draw no feature edges.
const int kSequences[kPipelineCount][4] = {
    /* NULL */ {0},
    /* NodeIM */ {kDrawNodeIM, kDrawFeatureEdgeIM, 0},
    /* NodeGPU */ {kDrawNodeGPU, kDrawFeatureEdgeGPU, 0},
    /* WireframeIM */ {kDrawWireframeIM, 0},
    /* WireframeGPU */ {kDrawWireframeGPU, 0},
    /* FeatureEdgeIM */ {kDrawFeatureEdgeIM, 0},
    /* FeatureEdgeGPU */ {kDrawFeatureEdgeGPU, 0},
    /* ShadingIM */ {kDrawShadingIM, kDrawFeatureEdgeIM, 0},
    /* ShadingTIM */ {kDrawShadingTIM, kDrawFeatureEdgeIM, 0},
    /* ShadingGPU */ {kDrawShadingGPU, kDrawFeatureEdgeGPU, 0},
    /* ShadingTGPU */ {kDrawShadingGPU, 0},
    /* ShadingNodeIM */ {kDrawShadingIM, kDrawFeatureEdgeIM, kDrawNodeIM, 0},
    /* ShadingNodeTIM */ {kDrawShadingTIM, kDrawFeatureEdgeIM, kDrawNodeIM, 0},
    /* ShadingNodeGPU */ {kDrawShadingGPU, kDrawFeatureEdgeGPU, kDrawNodeGPU, 0},
    /* ShadingNodeTGPU */ {kDrawShadingGPU, kDrawNodeGPU, 0},
    /* ShadingWireframeIM */ {kDrawShadingIM, kDrawWireframeOverlayIM, 0},
    /* ShadingWireframeTIM */ {kDrawShadingTIM, kDrawWireframeOverlayIM, 0},
    /* ShadingWireframeGPU */ {kDrawShadingGPU, kDrawWireframeOverlayGPU, 0},
    /* ShadingWireframeTGPU */ {kDrawShadingGPU, kDrawWireframeOverlayGPU, 0},
    /* ResultIM */ {kDrawShadingIM, kDrawFeatureEdgeIM, 0},
    /* ResultTIM */ {kDrawShadingTIM, kDrawFeatureEdgeIM, 0},
    /* ResultGPU */ {kDrawShadingGPU, kDrawFeatureEdgeGPU, 0},
    /* ResultTGPU */ {kDrawShadingGPU, 0},
    /* ResultNodeIM */ {kDrawShadingIM, kDrawFeatureEdgeIM, kDrawNodeIM, 0},
    /* ResultNodeTIM */ {kDrawShadingTIM, kDrawFeatureEdgeIM, kDrawNodeIM, 0},
    /* ResultNodeGPU */ {kDrawShadingGPU, kDrawFeatureEdgeGPU, kDrawNodeGPU, 0},
    /* ResultNodeTGPU */ {kDrawShadingGPU, kDrawNodeGPU, 0},
    /* ResultWireframeIM */ {kDrawShadingIM, kDrawWireframeOverlayIM, 0},
    /* ResultWireframeTIM */ {kDrawShadingTIM, kDrawWireframeOverlayIM, 0},
    /* ResultWireframeGPU */ {kDrawShadingGPU, kDrawWireframeOverlayGPU, 0},
    /* ResultWireframeTGPU */ {kDrawShadingGPU, kDrawWireframeOverlayGPU, 0},
};

}  // namespace

// Only alpha 255 counts as opaque: representation 3 with alpha 254 on the GPU path gives
// kShadingTGPU, with 255 kShadingGPU.
int ExpectedPipeline(int representation, unsigned char drawItAlpha, int outline, bool gpu) {
    if (representation >= 0 && representation <= 8) {
        const RepresentationRow& row = kByRepresentation[representation];
        if (drawItAlpha == 255) return gpu ? row.gpuOpaque : row.imOpaque;
        return gpu ? row.gpuTransparent : row.imTransparent;
    }
    if (representation == 9) {
        // An outline outside 0 to 3 falls back to row 1, the feature edges.
        const int o = outline >= 0 && outline <= 3 ? outline : 1;
        return kByOutline[o][gpu ? 1 : 0];
    }
    // Negative representations and those above 9 get the pipeline that draws nothing.
    return kNULL;
}

// The index is not range-checked, so it must be one of the enum's values.
const int* ExpectedPrimitives(int pipelineIndex) { return kSequences[pipelineIndex]; }

}  // namespace corvane_fuzz
