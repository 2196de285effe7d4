// The fuzz host's meshset classes: every item-type class and a class derived from the base
// directly, each made concrete by one template.
#include <cstring>
#include <limits>

#include "FuzzMeshset.h"

namespace corvane_fuzz {

// Wraps each item class of the library in one template that plays the host: its overrides report
// to the current host through a global pointer, and that host may act or throw in the middle of
// library work. Around the library's work the wrapper keeps its own record in the FuzzState base,
// such as the alpha, the inputs of the last pipeline choice and the selections asked for, against
// which the library's state can be compared. Callers reach an object through a table of static
// functions, one table per class, so they need no template types. With a null host pointer the
// hooks do nothing.
FuzzHost* g_fuzzHost = nullptr;

// One counter serves all meshsets, so stamps taken from different objects can be compared. The
// first stamp is 1.
unsigned int NextListOp() {
    static unsigned int sequence = 0;
    return ++sequence;
}

// The scope passed to SetCurrentAnalysisResult is not part of a selection, and the values count by
// pointer, not by content.
Selection SelectionOf(const Basic* meshset) {
    int analysis = 0, result = 0, qualifier = 0;
    meshset->GetCurrentAnalysisResult(analysis, result, qualifier);
    return Selection(analysis, result, qualifier, meshset->GetResultValuePtr());
}

Box BoxOf(const Basic* meshset) {
    Box box;
    double* v = box.v;
    meshset->GetBBox(v[0], v[1], v[2], v[3], v[4], v[5]);
    return box;
}

namespace {

using namespace CorvaneDrawIt;

// May throw FuzzHostException, so callers put before it whatever must be on record even when the
// host call fails.
void Hook(HostHook hook) {
    if (g_fuzzHost) g_fuzzHost->Hook(hook);
}

// A host meshset derived from the base itself, with rules of its own that keep the entries the
// common completion fixes (2 = 1, 5 = 4, 6 and 7 by representation).
class FuzzBasicItem : public CCorvaneMeshsetBasic {
public:
    static constexpr int kItemTypeCode = 2;
    FuzzBasicItem(Nexil::CCorvaneInterface* pInterface, int childId)
        : CCorvaneMeshsetBasic(pInterface, kItemTypeCode, childId) {}
    FuzzBasicItem(const FuzzBasicItem&) = default;
    FuzzBasicItem& operator=(const FuzzBasicItem&) = default;

    void SetAttribute() override {
        static const unsigned char kModel[3] = {1, 2, 3};
        static const unsigned char kEdge[3] = {4, 5, 6};
        static const unsigned char kFeatureEdge[3] = {7, 8, 9};
        ApplyDefaultAttributes(kModel, kEdge, kFeatureEdge, true);
    }
    bool UpdateBBox() override { return ComputeBBoxFromNodes(); }

protected:
    FuzzBasicItem() {}
    void UpdateFunctionSupportTables() override { RunSupportRulesForSolver(); }
    void UpdateFunctionTablesShell() override { Fill(false); }
    void UpdateFunctionTablesSolid() override { Fill(true); }

private:
    // Derives a repeatable but varied table from the selected codes. Analysis 1 with result 0
    // gives key 31, all five low bits set, so a solid solver gets clipping and slicing too;
    // analysis 1 with result 1 gives 32, whose two low bits are clear, so the result is invalid.
    // The casts to unsigned let negative codes wrap instead of overflowing. All nine entries are
    // written on each call, so nothing stays from an earlier selection.
    void Fill(bool solid) {
        const unsigned int key = static_cast<unsigned int>(m_analysisCode) * 31u +
                                 static_cast<unsigned int>(m_resultCode);
        const bool valid = (key & 3u) != 0;
        const int r = m_representation;
        bool* t = m_functionSupport;
        t[FunctionResultValid] = valid;
        t[FunctionAnalysisItem] = valid && (key & 4u) != 0;
        t[FunctionAnalysisItemMirror] = t[FunctionAnalysisItem];
        t[FunctionClipping] = solid && (key & 8u) != 0;
        t[FunctionSlicing] = solid && (key & 16u) != 0;
        t[FunctionIsoSurface] = t[FunctionSlicing];
        t[FunctionResultDisplay] =
            valid && r >= RepresentationResult && r <= RepresentationResultWireframe;
        t[FunctionWireframeOverlay] =
            r == RepresentationShadingWireframe || r == RepresentationResultWireframe;
        t[FunctionColorMapping] = valid;
    }
};

// The object has two bases, so its Basic pointer and its FuzzState pointer may differ in address;
// the factories below therefore hand out both.
template <class Item>
class FuzzMeshset final : public Item, public FuzzState {
public:
    // While the Item constructor runs, virtual calls do not reach the overrides here, so the first
    // choice and selection have to be recorded by hand afterwards.
    FuzzMeshset(Nexil::CCorvaneInterface* pInterface, int childId) : Item(pInterface, childId) {
        hasInterface = pInterface != nullptr;
        Chosen();  // the main constructor chooses the shading pair
        selectionsAsked.insert(SelectionOf(this));
    }
    // Both pipelines are PipelineNULL, chosen from no inputs.
    FuzzMeshset() {
        chosenIM = this->m_pipelineIM;
        chosenGPU = this->m_pipelineGPU;
        selectionsAsked.insert(SelectionOf(this));
    }
    FuzzMeshset(const FuzzMeshset&) = default;
    FuzzMeshset& operator=(const FuzzMeshset&) = default;

    CORVANE_MESHSET_HOST_SLOTS()

public:
    void InitializeMeshset() override {
        ++initializeCalls;
        Hook(HostHook::InitializeMeshset);
        // These actions re-enter the library from inside its own initialize call, and the
        // overrides they reach fire further hooks.
        switch (hookAction) {
            case 1:
                SetAttribute();
                break;
            case 2:
                UpdateBBox();
                break;
            case 3:
                // Goes through the host when there is one, so that the rebuild is tracked; the
                // direct call leaves the list records untouched.
                if (g_fuzzHost) {
                    g_fuzzHost->Rebuild(this);
                } else {
                    this->CreateConnectivity();
                }
                break;
            default:
                break;
        }
    }
    void ApplyVectorComponent(std::vector<double>* values, eVectroComponent component) override {
        // Recorded before the hook, so the call and its arguments stay known when the host throws.
        ++vectorComponentCalls;
        lastVectorValues = values;
        lastVectorComponent = component;
        Hook(HostHook::ApplyVectorComponent);
    }
    void ApplyColorMapping(bool on, unsigned char alpha) override {
        ++colorMappingCalls;
        lastColorMappingOn = on;
        lastColorMappingAlpha = alpha;
        Hook(HostHook::ApplyColorMapping);
        if (hookAction >= 2) SetDrawItAlpha(alpha);
    }

    void SetRepresentation(eRepresentation r, bool updateSupport) override {
        Hook(HostHook::Override);
        // Set before the library call because that call may compute the support tables, and
        // UpdateFunctionSupportTables copies this value as the one in force. If the call throws,
        // Chosen is skipped and the last completed choice stays on record.
        representation = r;
        Item::SetRepresentation(r, updateSupport);
        Chosen();
    }
    void SetResultModelOutline(eModelOutline o) override {
        Hook(HostHook::Override);
        outline = o;
        Item::SetResultModelOutline(o);
        Chosen();
    }
    void SetDrawItAlpha(unsigned char alpha) override {
        Hook(HostHook::Override);
        // Setting the same alpha again records no new choice. After SetAttribute the record
        // already holds the opaque alpha, so a call with that value counts as no change even if
        // the pair was last chosen for another alpha.
        const bool changes = alpha != drawItAlpha;
        drawItAlpha = alpha;
        Item::SetDrawItAlpha(alpha);
        if (changes) Chosen();
    }
    void SetAttribute() override {
        Hook(HostHook::Override);
        // The library resets the alpha (written directly: the pair stays as it was) before it
        // asks the host for colours, so a host action there sets it afresh.
        drawItAlpha = CorvaneDrawIt::kOpaqueAlpha;
        boxFresh = false;
        // The selection it resets to before its first host call, so recorded before: a host
        // exception from those calls leaves it.
        selectionsAsked.insert(Selection(0, 0, 0, this->GetResultValuePtr()));
        Item::SetAttribute();
        // Recorded again after the call, since a host action during it may have selected something
        // else.
        selectionsAsked.insert(SelectionOf(this));
    }
    bool UpdateBBox() override {
        Hook(HostHook::Override);
        // Counted after the hook above, so only actions that run inside the library's box
        // computation make the result doubtful. The box is saved at the same point for the same
        // reason.
        const unsigned int actions = g_fuzzHost ? g_fuzzHost->ActionsRun() : 0;
        const Box before = BoxOf(this);
        bool found = false;
        try {
            found = Item::UpdateBBox();
        } catch (const FuzzHostException&) {
            if (g_fuzzHost) g_fuzzHost->BoxInterrupted(this, before, actions);
            throw;
        }
        // A host action during the computation may have changed the mesh, so the box is marked
        // fresh only if the count did not move. Without an interface the flag is left as it was.
        const bool quiet = !g_fuzzHost || g_fuzzHost->ActionsRun() == actions;
        if (hasInterface && quiet) boxFresh = true;
        return found;
    }
    bool SetCurrentAnalysisResult(int scope, int analysisCode, int resultCode, int qualifier,
                                  std::vector<double>* values) override {
        const Selection asked(analysisCode, resultCode, qualifier, values);
        const Selection before = SelectionOf(this);
        // Borrows a Box to carry the stored result range: only the first two values are set,
        // minimum then maximum.
        Box range;
        range.v[0] = this->m_resultMin;
        range.v[1] = this->m_resultMax;
        const bool found = this->HasResultRange();
        const unsigned int actions = g_fuzzHost ? g_fuzzHost->ActionsRun() : 0;
        try {
            return Item::SetCurrentAnalysisResult(scope, analysisCode, resultCode, qualifier,
                                                  values);
        } catch (const FuzzHostException&) {
            // Passes on the state from before the call, so the host can judge what the interrupted
            // call left behind; the exception then goes on to the caller.
            if (g_fuzzHost)
                g_fuzzHost->SelectionInterrupted(this, before, asked, range, found, actions);
            throw;
        }
    }
    bool GetResultRange(double& min, double& max) override {
        Hook(HostHook::Override);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // Plays a host that answers with unusable ranges. TrueWithoutWriting claims success but
        // leaves the caller's variables as they were, so what the caller put there beforehand
        // decides what it reads.
        switch (rangeOverride) {
            case RangeOverride::NaN:
                min = nan;
                max = nan;
                return true;
            case RangeOverride::Inverted:
                min = 7.0;
                max = -7.0;
                return true;
            case RangeOverride::TrueWithoutWriting:
                return true;
            case RangeOverride::Infinite:
                min = -inf;
                max = inf;
                return true;
            default:
                return Item::GetResultRange(min, max);
        }
    }

    // The cast is unchecked: the meshset must have been made by the same MeshsetKind whose
    // functions are used on it. Copy and Assign therefore need a source of that kind as well.
    static FuzzMeshset* Of(Basic* meshset) { return static_cast<FuzzMeshset*>(meshset); }

    // The caller owns the result and releases it through Destroy of the same kind. The state
    // pointer refers to the same object and ends with it.
    static Basic* Create(Nexil::CCorvaneInterface* pInterface, int childId, FuzzState** state) {
        FuzzMeshset* m = new FuzzMeshset(pInterface, childId);
        *state = m;
        return m;
    }
    static Basic* CreateDefault(FuzzState** state) {
        FuzzMeshset* m = new FuzzMeshset();
        *state = m;
        return m;
    }
    static Basic* Copy(Basic* source, FuzzState** state) {
        FuzzMeshset* m = new FuzzMeshset(*Of(source));
        // The copy brings the source's records along, but the hook log, the running operations and
        // the handed-out mark belong to the source object alone.
        m->ResetHookLog();
        m->busy = 0;
        m->handedOut = false;
        *state = m;
        return m;
    }
    static void Assign(Basic* target, Basic* source) {
        // Self-assignment changes nothing, and a rebuild or box under way goes on.
        if (target == source) return;
        FuzzMeshset* t = Of(target);
        // These three describe what is happening to the target object itself, not its content, so
        // they are saved here and put back after the assignment has overwritten them.
        const int busy = t->busy;
        const int rebuilding = t->rebuilding;
        const bool handedOut = t->handedOut;
        // A source whose rebuild is under way holds no lists: they are out of it until the
        // rebuild puts them back, so the target gets six empty lists.
        const bool sourceRebuilding = Of(source)->rebuilding > 0;
        *t = *Of(source);
        t->listOps = NextListOp();  // a rebuild of the target running now is superseded
        t->ResetHookLog();
        t->busy = busy;
        t->rebuilding = rebuilding;
        t->handedOut = handedOut;
        if (sourceRebuilding) {
            for (std::vector<const unsigned int*>& expected : t->expectedLists) expected.clear();
            t->listsKnown = true;
        }
    }
    static void Destroy(Basic* meshset) { delete Of(meshset); }
    static void RunCreateConnectivity(Basic* meshset) { Of(meshset)->CreateConnectivity(); }
    static void RunCleanConnectivity(Basic* meshset) { Of(meshset)->CleanConnectivity(); }
    static bool RunUpdateResultRange(Basic* meshset) { return Of(meshset)->UpdateResultRange(); }
    // The qualified call bypasses the override above, so it gives the library's own answer
    // whatever rangeOverride says.
    static bool LibraryResultRange(Basic* meshset, double& min, double& max) {
        return Of(meshset)->Item::GetResultRange(min, max);
    }
    static void RunPipeline(Basic* meshset, bool gpu) {
        FuzzMeshset* m = Of(meshset);
        // Cleared first, so that the trace holds only the primitives of this run.
        m->traceLength = 0;
        // The pointer is read once before the call, so a change of the pair while drawing affects
        // the next run, not this one.
        const typename Basic::PipelineFn fn = gpu ? m->m_pipelineGPU : m->m_pipelineIM;
        (meshset->*fn)();
    }
    static void PipelinePair(Basic* meshset, Basic::PipelineFn& im, Basic::PipelineFn& gpu) {
        im = Of(meshset)->m_pipelineIM;
        gpu = Of(meshset)->m_pipelineGPU;
    }
    static void SupportTable(Basic* meshset, bool table[9]) {
        std::memcpy(table, Of(meshset)->m_functionSupport, 9 * sizeof(bool));
    }
    // Reads the members directly, without the hook or the range override of GetResultRange.
    static void StoredRange(Basic* meshset, double& min, double& max) {
        min = Of(meshset)->m_resultMin;
        max = Of(meshset)->m_resultMax;
    }

protected:
    void UpdateFunctionSupportTables() override {
        // The inputs are noted before the rules run, so they are on record even if the library
        // call does not finish.
        supportComputed = true;
        representationAtSupport = representation;
        solverAtSupport = this->GetSolverType();
        Item::UpdateFunctionSupportTables();
    }

    // The primitives record themselves; the surface and node primitives also read every
    // corner node the lists point at, as a drawing host would.
    void DrawShadingIM() override {
        Record(kDrawShadingIM);
        ReadLists();
    }
    void DrawShadingTIM() override {
        Record(kDrawShadingTIM);
        ReadLists();
    }
    void DrawShadingGPU() override {
        Record(kDrawShadingGPU);
        ReadLists();
    }
    void DrawWireframeIM() override { Record(kDrawWireframeIM); }
    void DrawWireframeGPU() override { Record(kDrawWireframeGPU); }
    void DrawNodeIM() override {
        Record(kDrawNodeIM);
        ReadLists();
    }
    void DrawNodeGPU() override { Record(kDrawNodeGPU); }
    void DrawWireframeOverlayIM() override { Record(kDrawWireframeOverlayIM); }
    void DrawWireframeOverlayGPU() override { Record(kDrawWireframeOverlayGPU); }
    void DrawFeatureEdgeIM() override { Record(kDrawFeatureEdgeIM); }
    void DrawFeatureEdgeGPU() override { Record(kDrawFeatureEdgeGPU); }

private:
    // Notes the pair the library chose and the inputs it chose from.
    void Chosen() {
        // Must run after the library call has returned, since it copies the pair that call left in
        // place.
        pipelineChosen = true;
        representationAtChoice = representation;
        outlineAtChoice = outline;
        alphaAtChoice = drawItAlpha;
        chosenIM = this->m_pipelineIM;
        chosenGPU = this->m_pipelineGPU;
    }
    // Each entry points at the node handles of one element, so its storage must still be alive
    // here. A shape with four corners reads nodes[0] to nodes[3]; null entries are skipped. Adding
    // the handles to drawn gives the reads a use.
    void ReadLists() {
        for (const corvane_test::TestElementShape& shape : corvane_test::kTestElementShapes) {
            const ConnectivityList* list = this->GetConnectivityPtr(shape.type);
            for (const unsigned int* nodes : *list) {
                if (!nodes) continue;
                for (int c = 0; c < shape.corners; ++c) drawn += nodes[c];
            }
        }
    }
};

template <class Item>
MeshsetKind MakeKind(const char* name, int code) {
    // Which classes use the rule set that grants nothing, by solver.
    static const int kEmptyShell[] = {4, 17, 18, 25, 26, 27};
    // The two lists differ: code 4 is empty for the shell solver only, 10 and 11 for the solid
    // ones only, and 17 for both. The base-derived class has code 2 and is in neither.
    static const int kEmptySolid[] = {10, 11, 17, 18, 25, 26, 27};
    bool emptyShell = false, emptySolid = false;
    for (int c : kEmptyShell) emptyShell = emptyShell || c == code;
    for (int c : kEmptySolid) emptySolid = emptySolid || c == code;
    typedef FuzzMeshset<Item> M;
    // Filled by position, so the order must follow the members of MeshsetKind. Destroy,
    // RunCreateConnectivity and RunCleanConnectivity share one signature, and the compiler would
    // accept them swapped.
    return MeshsetKind{name,
                       code,
                       emptyShell,
                       emptySolid,
                       &M::Create,
                       &M::CreateDefault,
                       &M::Copy,
                       &M::Assign,
                       &M::Destroy,
                       &M::RunCreateConnectivity,
                       &M::RunCleanConnectivity,
                       &M::RunUpdateResultRange,
                       &M::LibraryResultRange,
                       &M::RunPipeline,
                       &M::PipelinePair,
                       &M::SupportTable,
                       &M::StoredRange};
}

}  // namespace

// Built on the first call and unchanged after that, so pointers to its elements stay valid while
// the program runs. The base-derived class is always the last entry, so the table is not empty
// even without the item types.
const std::vector<MeshsetKind>& MeshsetKinds() {
// The comma belongs to the macro, so the expanded entries join into one initializer list followed
// by the last kind.
#define CORVANE_FUZZ_ITEM_KIND(Name, code) MakeKind<CorvaneDrawIt::Name>(#Name, code),
    static const std::vector<MeshsetKind> kKinds = {
#ifndef CORVANE_FUZZ_WITHOUT_ITEMS
        CORVANE_DRAWIT_ITEM_TYPES(CORVANE_FUZZ_ITEM_KIND)
#endif
            MakeKind<FuzzBasicItem>("FuzzBasicItem", FuzzBasicItem::kItemTypeCode),
    };
#undef CORVANE_FUZZ_ITEM_KIND
    return kKinds;
}

}  // namespace corvane_fuzz
