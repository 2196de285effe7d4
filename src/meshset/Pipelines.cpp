// The 31 pipelines and the choice of the pair a meshset draws with.
#include <CorvaneDrawIt/MeshsetBasic.h>

namespace CorvaneDrawIt {

// Each body is one row: the primitives a pipeline runs, in order.
// clang-format off
void CCorvaneMeshsetBasic::PipelineNULL() {}
// Nodes come before the feature edges here; the shading pipelines with nodes run them in the
// opposite order.
void CCorvaneMeshsetBasic::PipelineNodeIM() { DrawNodeIM(); DrawFeatureEdgeIM(); }
void CCorvaneMeshsetBasic::PipelineNodeGPU() { DrawNodeGPU(); DrawFeatureEdgeGPU(); }
// Runs the plain wireframe primitive alone; the shaded variants below call the overlay primitive
// instead.
void CCorvaneMeshsetBasic::PipelineWireframeIM() { DrawWireframeIM(); }
void CCorvaneMeshsetBasic::PipelineWireframeGPU() { DrawWireframeGPU(); }
void CCorvaneMeshsetBasic::PipelineFeatureEdgeIM() { DrawFeatureEdgeIM(); }
void CCorvaneMeshsetBasic::PipelineFeatureEdgeGPU() { DrawFeatureEdgeGPU(); }
// The transparent GPU pipelines leave the feature edges out; the transparent IM ones keep them.
void CCorvaneMeshsetBasic::PipelineShadingIM() { DrawShadingIM(); DrawFeatureEdgeIM(); }
// Differs from PipelineShadingIM only in the shading primitive, DrawShadingTIM in place of
// DrawShadingIM.
void CCorvaneMeshsetBasic::PipelineShadingTIM() { DrawShadingTIM(); DrawFeatureEdgeIM(); }
void CCorvaneMeshsetBasic::PipelineShadingGPU() { DrawShadingGPU(); DrawFeatureEdgeGPU(); }
// Calls the same DrawShadingGPU as the opaque pipeline, so the missing feature edges are the only
// difference between the two bodies.
void CCorvaneMeshsetBasic::PipelineShadingTGPU() { DrawShadingGPU(); }
// The surface comes first, then the edges, and the nodes last.
void CCorvaneMeshsetBasic::PipelineShadingNodeIM() {
    DrawShadingIM(); DrawFeatureEdgeIM(); DrawNodeIM();
}
void CCorvaneMeshsetBasic::PipelineShadingNodeTIM() {
    DrawShadingTIM(); DrawFeatureEdgeIM(); DrawNodeIM();
}
void CCorvaneMeshsetBasic::PipelineShadingNodeGPU() {
    DrawShadingGPU(); DrawFeatureEdgeGPU(); DrawNodeGPU();
}
// The nodes stay in the transparent GPU variant; only the feature edges are dropped.
void CCorvaneMeshsetBasic::PipelineShadingNodeTGPU() { DrawShadingGPU(); DrawNodeGPU(); }
// The four wireframe variants run no feature edge primitive, opaque or transparent.
void CCorvaneMeshsetBasic::PipelineShadingWireframeIM() {
    DrawShadingIM(); DrawWireframeOverlayIM();
}
void CCorvaneMeshsetBasic::PipelineShadingWireframeTIM() {
    DrawShadingTIM(); DrawWireframeOverlayIM();
}
void CCorvaneMeshsetBasic::PipelineShadingWireframeGPU() {
    DrawShadingGPU(); DrawWireframeOverlayGPU();
}
// Same body as the opaque GPU variant, which has no feature edges to leave out. It remains a
// separate operation so that the selection table can name it and a host can override it.
void CCorvaneMeshsetBasic::PipelineShadingWireframeTGPU() {
    DrawShadingGPU(); DrawWireframeOverlayGPU();
}
// clang-format on

// The result pipelines draw as their shading twins; they are separate virtual operations so a
// host can override either family alone. The qualified call runs the library's twin body.
#define CORVANE_DRAWIT_RESULT_PIPELINE(suffix)            \
    void CCorvaneMeshsetBasic::PipelineResult##suffix() { \
        CCorvaneMeshsetBasic::PipelineShading##suffix();  \
    }
// Each line defines one member from its suffix: NodeTIM gives PipelineResultNodeTIM, which calls
// PipelineShadingNodeTIM. Because that call is qualified, a host that overrides
// PipelineShadingNodeTIM leaves the result pipeline as it was.
CORVANE_DRAWIT_RESULT_PIPELINE(IM)
CORVANE_DRAWIT_RESULT_PIPELINE(TIM)
CORVANE_DRAWIT_RESULT_PIPELINE(GPU)
CORVANE_DRAWIT_RESULT_PIPELINE(TGPU)
CORVANE_DRAWIT_RESULT_PIPELINE(NodeIM)
CORVANE_DRAWIT_RESULT_PIPELINE(NodeTIM)
CORVANE_DRAWIT_RESULT_PIPELINE(NodeGPU)
CORVANE_DRAWIT_RESULT_PIPELINE(NodeTGPU)
CORVANE_DRAWIT_RESULT_PIPELINE(WireframeIM)
CORVANE_DRAWIT_RESULT_PIPELINE(WireframeTIM)
CORVANE_DRAWIT_RESULT_PIPELINE(WireframeGPU)
CORVANE_DRAWIT_RESULT_PIPELINE(WireframeTGPU)
#undef CORVANE_DRAWIT_RESULT_PIPELINE

void CCorvaneMeshsetBasic::AdjustRenderPipeline() {
    // Reads the representation, the outline and the draw alpha, looks up one pair of member
    // pointers and stores it; nothing is drawn here. Code that changes one of the three has to
    // call this afterwards, or the record keeps drawing with the earlier pair.
    typedef CCorvaneMeshsetBasic M;
    // The pointers name this class's members, but a call through a pointer to a virtual member
    // still reaches a derived class's override, so the tables need no entries for hosts.
    struct Pair {
        PipelineFn im, gpu;
    };
    // Both halves are filled in for every representation. Rows 0 to 2 repeat the same pair, so the
    // lookup needs no special case for them.
    struct ByAlpha {
        Pair opaque, transparent;
    };
    // Representations 0 to 8; only 3 to 8 have transparent variants.
    // clang-format off
    static const ByAlpha kByRepresentation[] = {
        /* 0 Node         */ {{&M::PipelineNodeIM, &M::PipelineNodeGPU},
                              {&M::PipelineNodeIM, &M::PipelineNodeGPU}},
        /* 1 Wireframe    */ {{&M::PipelineWireframeIM, &M::PipelineWireframeGPU},
                              {&M::PipelineWireframeIM, &M::PipelineWireframeGPU}},
        /* 2 FeatureEdge  */ {{&M::PipelineFeatureEdgeIM, &M::PipelineFeatureEdgeGPU},
                              {&M::PipelineFeatureEdgeIM, &M::PipelineFeatureEdgeGPU}},
        /* 3 Shading      */ {{&M::PipelineShadingIM, &M::PipelineShadingGPU},
                              {&M::PipelineShadingTIM, &M::PipelineShadingTGPU}},
        /* 4 ShadingNode  */ {{&M::PipelineShadingNodeIM, &M::PipelineShadingNodeGPU},
                              {&M::PipelineShadingNodeTIM, &M::PipelineShadingNodeTGPU}},
        /* 5 ShadingWire  */ {{&M::PipelineShadingWireframeIM, &M::PipelineShadingWireframeGPU},
                              {&M::PipelineShadingWireframeTIM, &M::PipelineShadingWireframeTGPU}},
        /* 6 Result       */ {{&M::PipelineResultIM, &M::PipelineResultGPU},
                              {&M::PipelineResultTIM, &M::PipelineResultTGPU}},
        /* 7 ResultNode   */ {{&M::PipelineResultNodeIM, &M::PipelineResultNodeGPU},
                              {&M::PipelineResultNodeTIM, &M::PipelineResultNodeTGPU}},
        /* 8 ResultWire   */ {{&M::PipelineResultWireframeIM, &M::PipelineResultWireframeGPU},
                              {&M::PipelineResultWireframeTIM, &M::PipelineResultWireframeTGPU}},
    };
    // clang-format on
    static_assert(sizeof(kByRepresentation) / sizeof(kByRepresentation[0]) ==
                      RepresentationResultWireframe + 1,
                  "one row per representation below the outline representation");
    // Under RepresentationModelOutline, by outline 0 to 3; the alpha is not consulted.
    static const Pair kByOutline[] = {
        /* 0 None        */ {&M::PipelineNULL, &M::PipelineNULL},
        /* 1 FeatureEdge */ {&M::PipelineFeatureEdgeIM, &M::PipelineFeatureEdgeGPU},
        /* 2 Wireframe   */ {&M::PipelineWireframeIM, &M::PipelineWireframeGPU},
        /* 3 Transparent */ {&M::PipelineShadingTIM, &M::PipelineShadingTGPU},
    };
    // Checks the number of rows only. Their order must follow the enum values by hand, because the
    // value is used directly as the index.
    static_assert(sizeof(kByOutline) / sizeof(kByOutline[0]) == ModelOutlineTransparent + 1,
                  "one row per outline");
    // Used for a representation that matches neither table. PipelineNULL has an empty body, so the
    // stored pointers can still be called.
    static const Pair kNothing = {&M::PipelineNULL, &M::PipelineNULL};

    // Plain integers, so that a value outside the enumerators can be compared with both ends
    // before it is used as an index.
    const int representation = m_representation;
    const int outline = m_modelOutline;
    // Only the exact opaque value counts as opaque; any other alpha selects the transparent half,
    // however close it is.
    const bool opaque = m_drawItAlpha == kOpaqueAlpha;
    const Pair* chosen = &kNothing;
    // Keeps the index within the nine rows. Representation 6 with an alpha that is not opaque
    // takes row 6, transparent half: PipelineResultTIM and PipelineResultTGPU.
    if (representation >= RepresentationNode && representation <= RepresentationResultWireframe) {
        const ByAlpha& row = kByRepresentation[representation];
        chosen = opaque ? &row.opaque : &row.transparent;
    } else if (representation == RepresentationModelOutline) {
        // An outline outside 0 to 3 falls back to the feature edge row, so outline 7 draws feature
        // edges, whereas an unknown representation draws nothing.
        const bool known = outline >= ModelOutlineNone && outline <= ModelOutlineTransparent;
        chosen = &kByOutline[known ? outline : ModelOutlineFeatureEdge];
    }
    // Both members are set from the same pair, so the IM and GPU choices always belong to the same
    // representation.
    m_pipelineIM = chosen->im;
    m_pipelineGPU = chosen->gpu;
}

}  // namespace CorvaneDrawIt
