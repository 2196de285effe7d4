// The fuzz host's meshsets: one class per item type (and one derived from the base directly),
// each implementing the primitives and hooks and keeping, beside the library's record, the
// harness's own account of what the record must hold (FuzzState). The account is kept by
// overriding the virtual setters the library and the scene call: the host's override records
// the input, then runs the library's body.
#ifndef CORVANE_FUZZ_MESHSET_H
#define CORVANE_FUZZ_MESHSET_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <vector>

namespace corvane_fuzz {

typedef CorvaneDrawIt::CCorvaneMeshsetBasic Basic;

// The drawing primitives the pipelines may call.
enum Primitive {
    kDrawShadingIM = 1,
    kDrawShadingTIM,
    kDrawShadingGPU,
    kDrawWireframeIM,
    kDrawWireframeGPU,
    kDrawNodeIM,
    kDrawNodeGPU,
    kDrawWireframeOverlayIM,
    kDrawWireframeOverlayGPU,
    kDrawFeatureEdgeIM,
    kDrawFeatureEdgeGPU,
    kNeverCalledPrimitive
};

// What the harness knows a meshset's record must hold, kept apart from the record.
struct FuzzState {
    // The inputs of the pipeline choice now, and as they were at the last choice.
    int representation = CorvaneDrawIt::RepresentationShading;
    int outline = CorvaneDrawIt::ModelOutlineFeatureEdge;
    unsigned char drawItAlpha = 255;
    bool pipelineChosen = false;
    int representationAtChoice = CorvaneDrawIt::RepresentationShading;
    int outlineAtChoice = CorvaneDrawIt::ModelOutlineFeatureEdge;
    unsigned char alphaAtChoice = 255;

    // The inputs of the last support-table computation.
    bool supportComputed = false;
    int representationAtSupport = 0;
    int solverAtSupport = 0;

    // Whether the meshset was built with an interface (a copy inherits it).
    bool hasInterface = false;
    // Whether the stored box was computed from the current mesh.
    bool boxFresh = false;

    // What the host's hooks do besides recording: InitializeMeshset runs SetAttribute (1),
    // UpdateBBox (2) or CreateConnectivity (3); ApplyColorMapping passes its alpha on with
    // SetDrawItAlpha (from 2 on).
    int hookAction = 0;

    // Host hooks.
    int initializeCalls = 0;
    int vectorComponentCalls = 0;
    std::vector<double>* lastVectorValues = nullptr;
    int lastVectorComponent = -1;
    int colorMappingCalls = 0;
    bool lastColorMappingOn = false;
    unsigned char lastColorMappingAlpha = 0;

    // The primitives of the last pipeline run.
    int trace[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int traceLength = 0;
    unsigned long long drawn = 0;  // a sum over the node handles the primitives read

    void ChooseNow() {
        pipelineChosen = true;
        representationAtChoice = representation;
        outlineAtChoice = outline;
        alphaAtChoice = drawItAlpha;
    }
    void Record(int primitive) {
        if (traceLength < 8) trace[traceLength] = primitive;
        ++traceLength;
    }
    void ResetHookLog() {
        initializeCalls = vectorComponentCalls = colorMappingCalls = 0;
        traceLength = 0;
    }
};

// The harness's expectations name the pipelines by their index in CORVANE_DRAWIT_PIPELINES.
constexpr int kPipelineCount = 31;

// The operations on a meshset that need its concrete class.
struct MeshsetKind {
    const char* name;
    int itemTypeCode;
    bool emptyShellRules;  // its shell rules grant nothing
    bool emptySolidRules;  // its solid rules grant nothing
    Basic* (*create)(Nexil::CCorvaneInterface* pInterface, int childId, FuzzState** state);
    Basic* (*createDefault)(FuzzState** state);
    Basic* (*copy)(Basic* source, FuzzState** state);
    void (*assign)(Basic* target, Basic* source);
    void (*destroy)(Basic* meshset);
    void (*createConnectivity)(Basic* meshset);
    void (*cleanConnectivity)(Basic* meshset);
    bool (*updateResultRange)(Basic* meshset);
    // Runs the chosen pipeline of a path; the primitives land in the state's trace.
    void (*runPipeline)(Basic* meshset, bool gpu);
    // Whether the chosen pipeline of a path is the one of that index.
    bool (*pipelineIs)(Basic* meshset, bool gpu, int pipelineIndex);
    void (*supportTable)(Basic* meshset, bool table[9]);
    void (*storedRange)(Basic* meshset, double& min, double& max);
};

// The 26 item-type classes in code order, then a host class derived from the base directly.
const std::vector<MeshsetKind>& MeshsetKinds();

}  // namespace corvane_fuzz

#endif
