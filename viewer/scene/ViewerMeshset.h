// The viewer's meshset of one item type: the library's item-type class with the drawing
// primitives and hooks implemented. Every item type shares the bodies (MeshsetPainter); the
// IM primitives draw through the immediate-mode backend, the GPU ones through the vertex-buffer
// backend. The scene host reaches a meshset through its base pointer and the plain function
// table MeshsetOps, so the class keeps the meshset as its only polymorphic base.
#ifndef CORVANE_VIEW_VIEWER_MESHSET_H
#define CORVANE_VIEW_VIEWER_MESHSET_H

#include "drawing/MeshsetPainter.h"
#include "drawing/VectorField.h"

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <memory>

namespace corvane_view {

// What the scene host does with a meshset without knowing its item type.
struct MeshsetOps {
    // Runs the meshset's chosen pipeline of one path.
    void (*draw)(CorvaneDrawIt::CCorvaneMeshsetBasic* meshset, bool gpu);
    // The name of the pipeline chosen for one path.
    const char* (*pipelineName)(CorvaneDrawIt::CCorvaneMeshsetBasic* meshset, bool gpu);
    MeshsetDrawData& (*drawData)(CorvaneDrawIt::CCorvaneMeshsetBasic* meshset);
    // Destroys the meshset through its own type (the library's destructors are not virtual).
    void (*destroy)(CorvaneDrawIt::CCorvaneMeshsetBasic* meshset);
};

template <class ItemType>
class ViewerMeshset final : public ItemType {
public:
    ViewerMeshset(Nexil::CCorvaneInterface* database, int childId, const DrawContext* context)
        : ItemType(database, childId), m_context(context) {}

    static const MeshsetOps kOps;

    CORVANE_MESHSET_HOST_SLOTS()

public:
    // Builds the surface the primitives draw, once the scene initialises the meshset.
    void InitializeMeshset() override { BuildDrawData(*this, *m_context, m_data); }
    // Writes the chosen component of the vector result into the values at this meshset's
    // nodes; a scalar result (no vectors) or no values leaves everything as it is.
    void ApplyVectorComponent(std::vector<double>* values,
                              CorvaneDrawIt::eVectroComponent component) override {
        if (values == nullptr || m_context->vectors == nullptr) return;
        ShapeLists lists{};
        for (int shape = 0; shape < kShapeCount; ++shape) {
            lists[shape] = this->GetConnectivityPtr(kShapes[shape].entityType);
        }
        WriteVectorComponent(lists, m_data.points, m_data.lines, *m_context->vectors, component,
                             *values);
    }
    void ApplyColorMapping(bool on, unsigned char alpha) override {
        m_data.colorMappingOn = on;
        m_data.colorMappingAlpha = alpha;
    }

protected:
    void DrawShadingIM() override { Shade(*m_context->immediate, ShadingVariant::Opaque); }
    void DrawShadingTIM() override { Shade(*m_context->immediate, ShadingVariant::Transparent); }
    void DrawShadingGPU() override { Shade(*m_context->gpu, ShadingVariant::ByAlpha); }
    void DrawWireframeIM() override {
        PaintEdges(*this, m_data, *m_context, *m_context->immediate);
    }
    void DrawWireframeGPU() override { PaintEdges(*this, m_data, *m_context, *m_context->gpu); }
    void DrawNodeIM() override { PaintNodes(*this, m_data, *m_context, *m_context->immediate); }
    void DrawNodeGPU() override { PaintNodes(*this, m_data, *m_context, *m_context->gpu); }
    void DrawWireframeOverlayIM() override {
        PaintEdges(*this, m_data, *m_context, *m_context->immediate);
    }
    void DrawWireframeOverlayGPU() override {
        PaintEdges(*this, m_data, *m_context, *m_context->gpu);
    }
    void DrawFeatureEdgeIM() override {
        PaintFeatureEdges(*this, m_data, *m_context, *m_context->immediate);
    }
    void DrawFeatureEdgeGPU() override {
        PaintFeatureEdges(*this, m_data, *m_context, *m_context->gpu);
    }

private:
    using Basic = CorvaneDrawIt::CCorvaneMeshsetBasic;

    void Shade(DrawBackend& backend, ShadingVariant variant) {
        PaintShading(*this, m_data, *m_context, backend, variant);
    }

    static ViewerMeshset* Self(Basic* meshset) { return static_cast<ViewerMeshset*>(meshset); }
    static void Draw(Basic* meshset, bool gpu) {
        // Invoked through the base pointer, the member pointer's own class.
        const ViewerMeshset* self = Self(meshset);
        if (gpu) {
            (meshset->*self->m_pipelineGPU)();
        } else {
            (meshset->*self->m_pipelineIM)();
        }
    }
    static const char* PipelineName(Basic* meshset, bool gpu) {
        ViewerMeshset* self = Self(meshset);
        Basic::PipelineFn chosen = self->m_pipelineIM;
        if (gpu) chosen = self->m_pipelineGPU;
#define CORVANE_VIEW_PIPELINE_NAME(Name) \
    if (chosen == &ViewerMeshset::Name) return #Name;
        CORVANE_DRAWIT_PIPELINES(CORVANE_VIEW_PIPELINE_NAME)
#undef CORVANE_VIEW_PIPELINE_NAME
        return "(unknown)";
    }
    static MeshsetDrawData& Data(Basic* meshset) { return Self(meshset)->m_data; }
    static void Destroy(Basic* meshset) { std::default_delete<ViewerMeshset>()(Self(meshset)); }

    const DrawContext* m_context;
    MeshsetDrawData m_data;
};

template <class ItemType>
const MeshsetOps ViewerMeshset<ItemType>::kOps = {&ViewerMeshset::Draw,
                                                  &ViewerMeshset::PipelineName,
                                                  &ViewerMeshset::Data, &ViewerMeshset::Destroy};

}  // namespace corvane_view

#endif
