// The benchmark host's meshset classes: every drawing primitive and hook is empty, so that only
// the library's own work is measured.
#ifndef CORVANE_BENCH_HOST_MESHSETS_H
#define CORVANE_BENCH_HOST_MESHSETS_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <vector>

namespace corvane_bench {

// Host side of any meshset class (the base below or an item-type class).
template <class Base>
class HostMeshset : public Base {
public:
    using Base::Base;

    CORVANE_MESHSET_HOST_SLOTS()

public:
    void InitializeMeshset() override {}
    void ApplyVectorComponent(std::vector<double>*, CorvaneDrawIt::eVectroComponent) override {}
    void ApplyColorMapping(bool, unsigned char) override {}

    // Extracts the connectivity again, as a host does after its mesh changed.
    void RebuildConnectivity() { this->CreateConnectivity(); }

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

// A meshset of the host's own kind (for item type codes without an item-type class): its rules
// accept every result of an analysis under either solver.
class HostKindMeshsetBase : public CorvaneDrawIt::CCorvaneMeshsetBasic {
public:
    HostKindMeshsetBase(Nexil::CCorvaneInterface* pInterface, int itemTypeCode, int childId)
        : CCorvaneMeshsetBasic(pInterface, itemTypeCode, childId) {}

    void SetAttribute() override {}
    bool UpdateBBox() override { return ComputeBBoxFromNodes(); }

protected:
    void UpdateFunctionSupportTables() override { RunSupportRulesForSolver(); }
    void UpdateFunctionTablesShell() override { AcceptAnyAnalysis(); }
    void UpdateFunctionTablesSolid() override { AcceptAnyAnalysis(); }

private:
    void AcceptAnyAnalysis() {
        for (bool& entry : m_functionSupport) entry = false;
        m_functionSupport[CorvaneDrawIt::FunctionResultValid] = m_analysisCode != 0;
    }
};

class HostKindMeshset final : public HostMeshset<HostKindMeshsetBase> {
public:
    using HostMeshset<HostKindMeshsetBase>::HostMeshset;
};

}  // namespace corvane_bench

#endif
