// The example host's meshset: any item-type class of the library, with drawing primitives that
// record what they would draw. A real viewer issues its draw calls in these primitives; the
// library only decides which of them run, and in which order, through m_pipelineIM and
// m_pipelineGPU.
#ifndef CORVANE_EXAMPLE_MESHSET_H
#define CORVANE_EXAMPLE_MESHSET_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <string>
#include <vector>

namespace example {

template <class Item>
class ExampleMeshset : public Item {
public:
    typedef CorvaneDrawIt::CCorvaneMeshsetBasic Basic;

    // label: a name for the printout. The item-type class passes its own item type code to the
    // library, which finds the meshset's handle and reads its elements from the database.
    ExampleMeshset(const char* label, Nexil::CCorvaneInterface* database, int childId)
        : Item(database, childId), m_label(label) {}

    // Empty bodies for the operations the library declares for hosts but never calls.
    CORVANE_MESHSET_HOST_SLOTS()

public:
    const std::string& Label() const { return m_label; }

    // Runs the pipeline the library chose for a path and returns the primitives it called.
    std::vector<std::string> DrawIM() { return Draw(this->m_pipelineIM); }
    std::vector<std::string> DrawGPU() { return Draw(this->m_pipelineGPU); }

    // Hooks the scene calls.
    void InitializeMeshset() override { ++m_initializeCalls; }
    void ApplyVectorComponent(std::vector<double>* /*values*/,
                              CorvaneDrawIt::eVectroComponent /*component*/) override {}
    void ApplyColorMapping(bool /*on*/, unsigned char /*alpha*/) override {}
    int InitializeCalls() const { return m_initializeCalls; }

protected:
    // The eleven primitives the pipelines call.
    void DrawShadingIM() override { Record("DrawShadingIM"); }
    void DrawShadingTIM() override { Record("DrawShadingTIM"); }
    // One primitive serves the opaque and the transparent GPU pipelines: the meshset's state
    // tells which to draw (the transparent outline arrives here even at an opaque alpha).
    void DrawShadingGPU() override {
        unsigned char alpha;
        this->GetDrawItAlpha(alpha);
        CorvaneDrawIt::eRepresentation representation;
        this->GetRepresentation(representation);
        const bool transparent = alpha != CorvaneDrawIt::kOpaqueAlpha ||
                                 representation == CorvaneDrawIt::RepresentationModelOutline;
        Record(transparent ? "DrawShadingGPU (transparent)" : "DrawShadingGPU");
    }
    void DrawWireframeIM() override { Record("DrawWireframeIM"); }
    void DrawWireframeGPU() override { Record("DrawWireframeGPU"); }
    void DrawNodeIM() override { Record("DrawNodeIM"); }
    void DrawNodeGPU() override { Record("DrawNodeGPU"); }
    void DrawWireframeOverlayIM() override { Record("DrawWireframeOverlayIM"); }
    void DrawWireframeOverlayGPU() override { Record("DrawWireframeOverlayGPU"); }
    void DrawFeatureEdgeIM() override { Record("DrawFeatureEdgeIM"); }
    void DrawFeatureEdgeGPU() override { Record("DrawFeatureEdgeGPU"); }

private:
    std::vector<std::string> Draw(typename Basic::PipelineFn pipeline) {
        m_drawn.clear();
        // Invoke the member pointer through the meshset base, the class it belongs to.
        Basic* self = this;
        (self->*pipeline)();
        return m_drawn;
    }
    void Record(const char* primitive) { m_drawn.push_back(primitive); }

    std::string m_label;
    std::vector<std::string> m_drawn;
    int m_initializeCalls = 0;
};

}  // namespace example

#endif
