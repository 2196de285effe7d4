// Test meshsets: every drawing primitive and hook call is recorded by name, the pipelines can be
// run and named, and the protected record is opened for white-box checks.
#ifndef CORVANE_TEST_RECORDING_MESHSET_H
#define CORVANE_TEST_RECORDING_MESHSET_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <string>
#include <vector>

namespace corvane_test {

// Records primitives and hooks on top of any meshset class (the base test meshset below or an
// item-type class).
template <class Base>
class Recording : public Base {
public:
    using Base::Base;
    typedef CorvaneDrawIt::CCorvaneMeshsetBasic Basic;
    typedef typename Basic::PipelineFn PipelineFn;

    CORVANE_MESHSET_HOST_SLOTS()

public:
    std::vector<std::string> calls;  // primitives and hooks, in call order

    void InitializeMeshset() override { calls.push_back("InitializeMeshset"); }
    void ApplyVectorComponent(std::vector<double>* values,
                              CorvaneDrawIt::eVectroComponent component) override {
        calls.push_back("ApplyVectorComponent");
        lastVectorValues = values;
        lastVectorComponent = component;
    }
    void ApplyColorMapping(bool on, unsigned char alpha) override {
        calls.push_back("ApplyColorMapping");
        colorMappings.push_back(std::make_pair(on, alpha));
    }
    std::vector<double>* lastVectorValues = nullptr;
    CorvaneDrawIt::eVectroComponent lastVectorComponent = CorvaneDrawIt::VectorComponentMagnitude;
    std::vector<std::pair<bool, unsigned char>> colorMappings;

    // Runs the chosen pipeline of a path and returns the primitives it called.
    std::vector<std::string> RunIM() { return Run(this->m_pipelineIM); }
    std::vector<std::string> RunGPU() { return Run(this->m_pipelineGPU); }
    std::vector<std::string> Run(PipelineFn fn) {
        calls.clear();
        Basic* self = this;
        (self->*fn)();
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
    std::string PipelineNameIM() const { return PipelineName(this->m_pipelineIM); }
    std::string PipelineNameGPU() const { return PipelineName(this->m_pipelineGPU); }
    static std::string PipelineName(PipelineFn fn) {
#define CORVANE_TEST_NAME_PIPELINE(name) \
    if (fn == static_cast<PipelineFn>(&Recording::name)) return #name;
        CORVANE_DRAWIT_PIPELINES(CORVANE_TEST_NAME_PIPELINE)
#undef CORVANE_TEST_NAME_PIPELINE
        return fn == nullptr ? "null" : "unknown";
    }
    // Pipelines by name, for running one directly.
#define CORVANE_TEST_PIPELINE_FN(name) \
    static PipelineFn Fn_##name() { return static_cast<PipelineFn>(&Recording::name); }
    CORVANE_DRAWIT_PIPELINES(CORVANE_TEST_PIPELINE_FN)
#undef CORVANE_TEST_PIPELINE_FN

    // The protected operations and record, opened for tests.
    using Basic::AdjustRenderPipeline;
    using Basic::CleanConnectivity;
    using Basic::CreateConnectivity;
    using Basic::UpdateFunctionSupportTables;
    using Basic::UpdateResultRange;
    using Basic::m_analysisCode;
    using Basic::m_averageEdgeLength;
    using Basic::m_drawItAlpha;
    using Basic::m_functionSupport;
    using Basic::m_meshsetAlpha;
    using Basic::m_modelOutline;
    using Basic::m_pInterface;
    using Basic::m_pipelineGPU;
    using Basic::m_pipelineIM;
    using Basic::m_representation;
    using Basic::m_resultCode;
    using Basic::m_resultMax;
    using Basic::m_resultMin;
    using Basic::m_resultQualifier;
    using Basic::m_resultScope;
    using Basic::m_showTips;
    using Basic::m_visibility;
    using Basic::m_bboxMinX;
    using Basic::m_bboxMaxX;
    using Basic::m_bboxMinY;
    using Basic::m_bboxMaxY;
    using Basic::m_bboxMinZ;
    using Basic::m_bboxMaxZ;

    // Writes a whole support table, as a rule set would.
    void SetSupportTable(const bool (&table)[9]) {
        for (int i = 0; i < 9; ++i) this->m_functionSupport[i] = table[i];
    }
    void SetBox(double minX, double maxX, double minY, double maxY, double minZ, double maxZ) {
        this->m_bboxMinX = minX;
        this->m_bboxMaxX = maxX;
        this->m_bboxMinY = minY;
        this->m_bboxMaxY = maxY;
        this->m_bboxMinZ = minZ;
        this->m_bboxMaxZ = maxZ;
    }

protected:
    void DrawShadingIM() override { calls.push_back("DrawShadingIM"); }
    void DrawShadingTIM() override { calls.push_back("DrawShadingTIM"); }
    void DrawShadingGPU() override { calls.push_back("DrawShadingGPU"); }
    void DrawWireframeIM() override { calls.push_back("DrawWireframeIM"); }
    void DrawWireframeGPU() override { calls.push_back("DrawWireframeGPU"); }
    void DrawNodeIM() override { calls.push_back("DrawNodeIM"); }
    void DrawNodeGPU() override { calls.push_back("DrawNodeGPU"); }
    void DrawWireframeOverlayIM() override { calls.push_back("DrawWireframeOverlayIM"); }
    void DrawWireframeOverlayGPU() override { calls.push_back("DrawWireframeOverlayGPU"); }
    void DrawFeatureEdgeIM() override { calls.push_back("DrawFeatureEdgeIM"); }
    void DrawFeatureEdgeGPU() override { calls.push_back("DrawFeatureEdgeGPU"); }
};

// A bare meshset for testing the base: its support rules are tables the test sets, and it
// counts which rule set ran.
class TestBasicMeshsetBase : public CorvaneDrawIt::CCorvaneMeshsetBasic {
public:
    TestBasicMeshsetBase(Nexil::CCorvaneInterface* pInterface, int itemTypeCode, int childId)
        : CCorvaneMeshsetBasic(pInterface, itemTypeCode, childId) {}
    TestBasicMeshsetBase() {}

    bool shellTable[9] = {false, false, false, false, false, false, false, false, false};
    bool solidTable[9] = {false, false, false, false, false, false, false, false, false};
    int shellRuns = 0;
    int solidRuns = 0;
    int setAttributeRuns = 0;

    void SetAttribute() override { ++setAttributeRuns; }
    bool UpdateBBox() override { return ComputeBBoxFromNodes(); }

protected:
    void UpdateFunctionSupportTables() override { RunSupportRulesForSolver(); }
    void UpdateFunctionTablesShell() override {
        ++shellRuns;
        for (int i = 0; i < 9; ++i) m_functionSupport[i] = shellTable[i];
    }
    void UpdateFunctionTablesSolid() override {
        ++solidRuns;
        for (int i = 0; i < 9; ++i) m_functionSupport[i] = solidTable[i];
    }
};

// The library's destructors are not virtual, so a class that tests destroy in place (optional,
// containers) is final; a test that needs its own overrides derives from Recording<...> itself.
class TestMeshset final : public Recording<TestBasicMeshsetBase> {
public:
    using Recording<TestBasicMeshsetBase>::Recording;
};

}  // namespace corvane_test

#endif
