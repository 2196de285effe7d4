// The smallest host: one part meshset and a scene holding it, both on a null interface, so that
// the installed headers, the exported target or pkg-config flags and the shared library are all
// exercised without a mesh database.
#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <cstdio>

namespace {

class ConsumerPlastic : public CorvaneDrawIt::CCorvanePlastic {
public:
    using CCorvanePlastic::CCorvanePlastic;
    CORVANE_MESHSET_HOST_SLOTS()
public:
    void InitializeMeshset() override { ++initializeCalls; }
    void ApplyVectorComponent(std::vector<double>*, CorvaneDrawIt::eVectroComponent) override {}
    void ApplyColorMapping(bool, unsigned char) override {}
    int initializeCalls = 0;

protected:
    void DrawShadingIM() override {}
    void DrawShadingTIM() override {}
    void DrawShadingGPU() override {}
    void DrawWireframeIM() override {}
    void DrawWireframeGPU() override {}
    void DrawNodeIM() override {}
    void DrawNodeGPU() override {}
    void DrawWireframeOverlayIM() override {}
    void DrawWireframeOverlayGPU() override {}
    void DrawFeatureEdgeIM() override {}
    void DrawFeatureEdgeGPU() override {}
};

class ConsumerScene : public CorvaneDrawIt::CCorvaneDrawIt {
public:
    ConsumerScene(Nexil::CCorvaneInterface* pInterface, ConsumerPlastic* part)
        : CCorvaneDrawIt(pInterface), m_part(part) {}
    CORVANE_SCENE_HOST_SLOTS()
public:
    int GetMeshsetCount(int itemTypeCode) override {
        return itemTypeCode == ConsumerPlastic::kItemTypeCode ? 1 : 0;
    }
    CorvaneDrawIt::CCorvaneMeshsetBasic* GetMeshset(int itemTypeCode, int index) override {
        return itemTypeCode == ConsumerPlastic::kItemTypeCode && index == 0 ? m_part : nullptr;
    }
    void ApplyDrawItAlpha(unsigned char) override {}
    void OnSceneChanged() override {}

private:
    ConsumerPlastic* m_part;
};

}  // namespace

int main() {
    ConsumerPlastic part(nullptr, 0);
    part.SetAttribute();
    ConsumerScene scene(nullptr, &part);
    const bool found = scene.Initialize(nullptr);

    std::printf("consumer: part item type %d, handle %u, visible %d\n", part.GetMeshsetId(),
                part.GetMeshsetHandel(), part.GetVisibility() ? 1 : 0);
    std::printf("consumer: scene initialised %d, meshset hooks run %d, solver %d\n", found ? 1 : 0,
                part.initializeCalls, static_cast<int>(scene.GetSolverType()));
    const bool ok = found && part.initializeCalls == 1 &&
                    part.GetMeshsetId() == CorvaneDrawIt::CCorvanePlastic::kItemTypeCode &&
                    part.GetMeshsetHandel() == 0;
    std::printf("consumer: %s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
