// The fuzz host's meshsets: one class per item type (and one derived from the base directly),
// each implementing the primitives and hooks and keeping, beside the library's record, the
// harness's own account of what the record must hold (FuzzState). The account is kept by
// overriding the virtual setters the library and the scene call: the host's override records
// the input, then runs the library's body. Hooks and overrides may also call back into the
// library (FuzzHost), as hostile hosts do.
#ifndef CORVANE_FUZZ_MESHSET_H
#define CORVANE_FUZZ_MESHSET_H

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <set>
#include <tuple>
#include <vector>

#include "TestMeshDatabase.h"

namespace corvane_fuzz {

typedef CorvaneDrawIt::CCorvaneMeshsetBasic Basic;
typedef Basic::ConnectivityList ConnectivityList;
const int kShapeCount =
    sizeof(corvane_test::kTestElementShapes) / sizeof(corvane_test::kTestElementShapes[0]);

// The places where the fuzz host may call back into the library, besides the database's own
// queries (corvane_test::HostCall).
enum class HostHook {
    InitializeMeshset,
    ApplyVectorComponent,
    ApplyColorMapping,
    Override,  // a virtual setter, UpdateBBox, SetAttribute or GetResultRange
    Progress,
    SceneChanged,
    SceneGetMeshset,
    Count
};

// What a throwing host throws: a type of the harness's own, which the library cannot know. The
// harness catches it at the top of each step.
struct FuzzHostException {
    unsigned int action;  // the host action that threw
};

// A result selection as a meshset reports it: analysis, result and qualifier codes and the
// values vector.
typedef std::tuple<int, int, int, const std::vector<double>*> Selection;

// A meshset's box, in GetBBox order.
struct Box {
    double v[6];
};

// Whoever plays the host: told at every hook, it may run an action that re-enters the library.
class FuzzHost {
public:
    virtual void Hook(HostHook hook) = 0;
    // Rebuilds a meshset's lists the way the harness tracks them.
    virtual void Rebuild(Basic* meshset) = 0;
    // How many host actions ran so far: a box computed while one ran may miss its changes.
    virtual unsigned int ActionsRun() const = 0;
    // A host exception passed through UpdateBBox: the box is the one it had before or a
    // complete new one.
    virtual void BoxInterrupted(Basic* meshset, const Box& before, unsigned int actionsBefore) = 0;
    // A host exception passed through a meshset's SetCurrentAnalysisResult: selection, values,
    // range and found flag all stayed as they were or all come from this call.
    virtual void SelectionInterrupted(Basic* meshset, const Selection& before,
                                      const Selection& asked, const Box& rangeBefore,
                                      bool foundBefore, unsigned int actionsBefore) = 0;

protected:
    ~FuzzHost() {}
};

// How the host's override of GetResultRange answers.
enum class RangeOverride { Library, NaN, Inverted, TrueWithoutWriting, Infinite, Count };

// What the harness knows a meshset's record must hold, kept apart from the record.
struct FuzzState {
    // The inputs of the pipeline choice now; the pair the library chose at the last choice.
    int representation = CorvaneDrawIt::RepresentationShading;
    int outline = CorvaneDrawIt::ModelOutlineFeatureEdge;
    unsigned char drawItAlpha = CorvaneDrawIt::kOpaqueAlpha;
    bool pipelineChosen = false;
    int representationAtChoice = CorvaneDrawIt::RepresentationShading;
    int outlineAtChoice = CorvaneDrawIt::ModelOutlineFeatureEdge;
    unsigned char alphaAtChoice = CorvaneDrawIt::kOpaqueAlpha;
    Basic::PipelineFn chosenIM = nullptr;
    Basic::PipelineFn chosenGPU = nullptr;

    // The inputs of the last support-table computation.
    bool supportComputed = false;
    int representationAtSupport = 0;
    int solverAtSupport = 0;

    // Whether the meshset was built with an interface (a copy inherits it).
    bool hasInterface = false;
    // Whether the stored box was computed from the current mesh.
    bool boxFresh = false;

    // The lists as the last completed rebuild or clean left them, when that is known (a rebuild
    // during which the mesh changed without it being rebuilt again leaves it unknown).
    bool listsKnown = true;
    std::vector<const unsigned int*> expectedLists[kShapeCount];
    // Changes at every rebuild, clean and assignment into the object, nested ones included;
    // unique across objects, so that an assignment never leaves it equal by chance.
    unsigned int listOps = 0;
    // Every selection an operation asked of this object (directly or through the scene), and
    // the states the library resets it to: the selection it holds must be one of them.
    std::set<Selection> selectionsAsked;

    // Busy objects are never destroyed by a host action: an operation of theirs is running.
    int busy = 0;
    int rebuilding = 0;      // rebuilds of its lists under way: the lists are out of the meshset
    bool handedOut = false;  // the scene holds it during the current step

    // What the host's hooks do besides recording: InitializeMeshset runs SetAttribute (1),
    // UpdateBBox (2) or CreateConnectivity (3); ApplyColorMapping passes its alpha on with
    // SetDrawItAlpha (from 2 on).
    int hookAction = 0;
    RangeOverride rangeOverride = RangeOverride::Library;

    // Host hooks.
    int initializeCalls = 0;
    int vectorComponentCalls = 0;
    std::vector<double>* lastVectorValues = nullptr;
    int lastVectorComponent = -1;
    int colorMappingCalls = 0;
    bool lastColorMappingOn = false;
    unsigned char lastColorMappingAlpha = 0;

    // The primitives of the last pipeline run: bit i for primitive i of Primitive, in order.
    int trace[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int traceLength = 0;
    unsigned long long drawn = 0;  // a sum over the node handles the primitives read

    void Record(int primitive) {
        if (traceLength < 8) trace[traceLength] = primitive;
        ++traceLength;
    }
    void ResetHookLog() {
        initializeCalls = vectorComponentCalls = colorMappingCalls = 0;
        traceLength = 0;
    }
};

// The drawing primitives the pipelines may call; the GPU ones are odd.
enum Primitive {
    kDrawShadingIM = 2,
    kDrawShadingTIM = 4,
    kDrawShadingGPU = 3,
    kDrawWireframeIM = 6,
    kDrawWireframeGPU = 7,
    kDrawNodeIM = 8,
    kDrawNodeGPU = 9,
    kDrawWireframeOverlayIM = 10,
    kDrawWireframeOverlayGPU = 11,
    kDrawFeatureEdgeIM = 12,
    kDrawFeatureEdgeGPU = 13,
};
inline bool IsGpuPrimitive(int primitive) { return (primitive & 1) != 0; }

// Marks an object busy while an operation of its runs.
class BusyGuard {
public:
    explicit BusyGuard(FuzzState& state) : m_state(state) { ++m_state.busy; }
    ~BusyGuard() { --m_state.busy; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    FuzzState& m_state;
};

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
    // The library's own GetResultRange, whatever the host's override answers.
    bool (*libraryResultRange)(Basic* meshset, double& min, double& max);
    // Runs the chosen pipeline of a path; the primitives land in the state's trace.
    void (*runPipeline)(Basic* meshset, bool gpu);
    void (*pipelinePair)(Basic* meshset, Basic::PipelineFn& im, Basic::PipelineFn& gpu);
    void (*supportTable)(Basic* meshset, bool table[9]);
    void (*storedRange)(Basic* meshset, double& min, double& max);
};

// The 26 item-type classes in code order, then a host class derived from the base directly.
const std::vector<MeshsetKind>& MeshsetKinds();

// The host the meshsets' hooks report to; null outside a harness run.
extern FuzzHost* g_fuzzHost;

// A new value for FuzzState::listOps, never handed out before.
unsigned int NextListOp();

// The selection a meshset holds.
Selection SelectionOf(const Basic* meshset);
// The box a meshset holds; its range as the two first entries.
Box BoxOf(const Basic* meshset);

}  // namespace corvane_fuzz

#endif
