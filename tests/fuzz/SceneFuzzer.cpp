// Fuzz harness of the scene: a host scene whose meshsets (of every item type, placed at any
// code, with null entries, repeated entries and counts that lie) appear and vanish between
// calls, driven through every scene operation in any order. After each step the meshsets'
// invariants and the scene's box, range, flags and bookkeeping are checked against what the
// harness computes itself from the host's side.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ByteReader.h"
#include "FuzzCheck.h"
#include "FuzzWorld.h"

namespace {

using namespace CorvaneDrawIt;
using corvane_fuzz::Basic;
using corvane_fuzz::ByteReader;
using corvane_fuzz::FuzzState;
using corvane_fuzz::FuzzWorld;
using corvane_fuzz::MeshsetEntry;

const int kMaxSteps = 256;
const int kWalkedCodes = 36;
// The host answers for a few codes past the walked ones too; only per-place calls reach them.
const int kHostCodes = 40;
const std::size_t kMaxSlotsPerCode = 6;

// The host's meshset storage: slots per code (null allowed, one object may sit in several),
// and counts that may differ from what is stored.
struct SceneSlots {
    std::vector<Basic*> slots[kHostCodes];
    bool countOverridden[kHostCodes] = {};
    int countOverride[kHostCodes] = {};

    int Count(int code) const {
        if (code < 0 || code >= kHostCodes) return 0;
        return countOverridden[code] ? countOverride[code] : static_cast<int>(slots[code].size());
    }
    Basic* At(int code, int index) const {
        if (code < 0 || code >= kHostCodes || index < 0 ||
            static_cast<std::size_t>(index) >= slots[code].size()) {
            return nullptr;
        }
        return slots[code][static_cast<std::size_t>(index)];
    }
    void Remove(Basic* meshset) {
        for (std::vector<Basic*>& list : slots) {
            for (Basic*& slot : list) {
                if (slot == meshset) slot = nullptr;
            }
        }
    }
    // The meshsets a walk visits, in its order.
    std::vector<Basic*> Walk() const {
        std::vector<Basic*> visits;
        for (int code = 0; code < kWalkedCodes; ++code) {
            const int count = Count(code);
            for (int index = 0; index < count; ++index) {
                if (Basic* meshset = At(code, index)) visits.push_back(meshset);
            }
        }
        return visits;
    }
};

class FuzzScene final : public CCorvaneDrawIt {
public:
    FuzzScene(Nexil::CCorvaneInterface* pInterface, SceneSlots* slots)
        : CCorvaneDrawIt(pInterface), m_slots(slots) {}
    explicit FuzzScene(SceneSlots* slots) : m_slots(slots) {}
    FuzzScene(const FuzzScene&) = default;
    FuzzScene& operator=(const FuzzScene&) = default;

    CORVANE_SCENE_HOST_SLOTS()

public:
    int GetMeshsetCount(int itemTypeCode) override { return m_slots->Count(itemTypeCode); }
    Basic* GetMeshset(int itemTypeCode, int index) override {
        return m_slots->At(itemTypeCode, index);
    }
    // A host may hand the scene alpha on to every meshset, as the library leaves to it.
    void ApplyDrawItAlpha(unsigned char alpha) override {
        ++appliedAlphaCalls;
        lastAppliedAlpha = alpha;
        if (forwardAlpha) {
            for (Basic* meshset : m_slots->Walk()) meshset->SetDrawItAlpha(alpha);
        }
    }
    void OnSceneChanged() override { ++sceneChanges; }

    bool forwardAlpha = false;
    int appliedAlphaCalls = 0;
    unsigned char lastAppliedAlpha = 0;
    int sceneChanges = 0;

    using CCorvaneDrawIt::m_activeTool;
    using CCorvaneDrawIt::m_analysisItem;
    using CCorvaneDrawIt::m_drawItAlphaEnabled;
    using CCorvaneDrawIt::m_modelOutline;
    using CCorvaneDrawIt::m_resultValid;
    using CCorvaneDrawIt::m_supportClipping;
    using CCorvaneDrawIt::m_supportIsoSurface;
    using CCorvaneDrawIt::m_supportSlicing;
    using CCorvaneDrawIt::UpdateFunctionSupportFlag;

private:
    SceneSlots* m_slots;
};

// What the harness knows the scene must hold.
struct SceneModel {
    bool hasSettings = false;
    int solver = DrawItSolverShell;
    int resultScope = 1, analysisCode = 0, resultCode = 0, resultQualifier = 0;
    unsigned char drawItAlpha = 200;
    bool animation = false;
    bool modified = false;
};

// Progress reports of the running Initialize; at one report the host may change its meshset
// storage (a host that keeps its event loop running while it initialises).
std::vector<int>* g_progress = nullptr;
void (*g_churn)(void* context) = nullptr;
void* g_churnContext = nullptr;
std::size_t g_churnAtReport = 0;
int RecordProgress(int percentage) {
    if (!g_progress) return 0;
    g_progress->push_back(percentage);
    if (g_churn && g_progress->size() == g_churnAtReport) g_churn(g_churnContext);
    return 0;
}

bool IsPair(int a, int r, const int (*pairs)[2], std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (pairs[i][0] == a && pairs[i][1] == r) return true;
    }
    return false;
}

int SolverOfKind(int kind) { return kind >= 0 && kind <= 2 ? kind : DrawItSolverShell; }

class SceneHarness {
public:
    explicit SceneHarness(ByteReader& in) : m_in(in) {
        m_world.Build(in);
        // The database's objects start in the slots of their own code.
        for (const MeshsetEntry& entry : m_world.pool)
            Place(entry.meshset, entry.kind->itemTypeCode);
        NewScene();
    }
    ~SceneHarness() {
        g_progress = nullptr;
        g_churn = nullptr;
    }

    void Run() {
        Check();
        for (int step = 0; step < kMaxSteps && !m_in.Exhausted(); ++step) {
            const unsigned choice = m_in.Pick(12);
            if (choice == 0) {
                m_world.MeshOp(m_in);
            } else if (choice == 1) {
                const int created = m_world.LifecycleOp(m_in, &SceneHarness::OnDestroy, this);
                if (created >= 0 && m_in.Bool()) {
                    const MeshsetEntry& entry = m_world.pool[static_cast<std::size_t>(created)];
                    Place(entry.meshset, entry.kind->itemTypeCode);
                }
            } else if (choice == 2) {
                if (!m_world.pool.empty()) {
                    m_world.MeshsetOp(
                        m_in, m_world.pool[m_in.Pick(static_cast<unsigned>(m_world.pool.size()))]);
                }
            } else if (choice == 3) {
                SlotOp();
            } else {
                SceneOp();
            }
            Check();
        }
    }

private:
    static void Churn(void* context) { static_cast<SceneHarness*>(context)->SlotOp(); }

    static void OnDestroy(void* context, Basic* meshset) {
        static_cast<SceneHarness*>(context)->m_slots.Remove(meshset);
    }

    void NewScene() {
        SceneModel model;
        switch (m_in.Pick(4)) {
            case 0:
                m_scene.reset(new FuzzScene(&m_slots));
                break;
            case 1:
                m_scene.reset(new FuzzScene(nullptr, &m_slots));
                break;
            default:
                m_scene.reset(new FuzzScene(&m_world.db, &m_slots));
                model.hasSettings = m_world.db.settingsAvailable;
                break;
        }
        m_model = model;
    }

    void Place(Basic* meshset, int code) {
        if (code < 0 || code >= kHostCodes) return;
        std::vector<Basic*>& list = m_slots.slots[code];
        if (list.size() < kMaxSlotsPerCode) {
            list.push_back(meshset);
        } else {
            list[m_in.Pick(static_cast<unsigned>(list.size()))] = meshset;
        }
    }

    Basic* PickPooled() {
        if (m_world.pool.empty()) return nullptr;
        return m_world.pool[m_in.Pick(static_cast<unsigned>(m_world.pool.size()))].meshset;
    }

    // A place to address: usually one the host fills, sometimes any.
    void PickPlace(int& code, int& index) {
        if (m_in.U8() < 200) {
            code = static_cast<int>(m_in.Pick(kHostCodes));
            index = static_cast<int>(m_in.Pick(kMaxSlotsPerCode + 1));
        } else {
            code = m_in.Code();
            index = m_in.Code();
        }
    }

    void SlotOp() {
        const int code = static_cast<int>(m_in.Pick(kHostCodes));
        std::vector<Basic*>& list = m_slots.slots[code];
        switch (m_in.Pick(6)) {
            case 0:
                if (Basic* meshset = PickPooled()) {
                    const MeshsetEntry* entry = m_world.Find(meshset);
                    Place(meshset, m_in.Bool() ? entry->kind->itemTypeCode : code);
                }
                break;
            case 1:
                if (list.size() < kMaxSlotsPerCode) list.push_back(nullptr);
                break;
            case 2:
                if (!list.empty())
                    list.erase(list.begin() + m_in.Pick(static_cast<unsigned>(list.size())));
                break;
            case 3:
                m_slots.countOverridden[code] = true;
                // Any negative count, or a positive one that may exceed what is stored. A host
                // that claims millions of meshsets is walked index by index, as it asks.
                m_slots.countOverride[code] = m_in.U8() < 200 ? static_cast<int>(m_in.Pick(9)) - 2
                                                              : std::min(m_in.Code(), 12);
                break;
            case 4:
                m_slots.countOverridden[code] = false;
                break;
            default:
                list.clear();
                break;
        }
    }

    void ResetHookLogs() {
        for (MeshsetEntry& entry : m_world.pool) entry.state->ResetHookLog();
    }

    FuzzState& StateOf(Basic* meshset) { return *m_world.Find(meshset)->state; }

    std::map<Basic*, int> VisitCounts(const std::vector<Basic*>& visits) {
        std::map<Basic*, int> counts;
        for (Basic* meshset : visits) ++counts[meshset];
        return counts;
    }

    void SceneOp() {
        FuzzScene& scene = *m_scene;
        const std::vector<Basic*> visits = m_slots.Walk();
        switch (m_in.Pick(22)) {
            case 0:
                Initialize(visits);
                break;
            case 1:
                SelectResult(visits);
                break;
            case 2: {
                ResetHookLogs();
                std::vector<double>* values = m_world.PickValues(m_in);
                const int component = m_in.Code();
                CORVANE_FUZZ_CHECK(
                    scene.SetVectorComponent(values, static_cast<eVectroComponent>(component)),
                    "SetVectorComponent returned false");
                const std::map<Basic*, int> counts = VisitCounts(visits);
                for (MeshsetEntry& entry : m_world.pool) {
                    const std::map<Basic*, int>::const_iterator it = counts.find(entry.meshset);
                    const int expected = it == counts.end() ? 0 : it->second;
                    CORVANE_FUZZ_CHECK(
                        entry.state->vectorComponentCalls == expected &&
                            (expected == 0 || (entry.state->lastVectorValues == values &&
                                               entry.state->lastVectorComponent == component)),
                        "vector component reached %s %d times, not %d", entry.kind->name,
                        entry.state->vectorComponentCalls, expected);
                }
                break;
            }
            case 3: {
                ResetHookLogs();
                const bool on = m_in.Bool();
                const unsigned char alpha = m_in.U8();
                CORVANE_FUZZ_CHECK(scene.UpdateColorMapping(on, alpha),
                                   "UpdateColorMapping returned false");
                CheckColorMapping(visits, true, on, alpha);
                break;
            }
            case 4: {
                scene.m_activeTool =
                    m_in.U8() < 200 ? static_cast<int>(m_in.Pick(6)) - 1 : m_in.Code();
                const int tool = scene.m_activeTool;
                CORVANE_FUZZ_CHECK(scene.IsSupportClipping() ==
                                           ((tool == 0 || tool == 1) && scene.m_supportClipping) &&
                                       scene.IsSupportSlicing() ==
                                           ((tool == 0 || tool == 2) && scene.m_supportSlicing) &&
                                       scene.IsSupportIsoSurface() ==
                                           ((tool == 0 || tool == 3) && scene.m_supportIsoSurface),
                                   "section support under tool %d", tool);
                break;
            }
            case 5: {
                const int outline = m_in.Code();
                const eModelOutline sceneOutline = scene.GetAllMeshsetModelOutline();
                scene.SetAllMeshsetModelOutline(static_cast<eModelOutline>(outline));
                for (Basic* meshset : visits) {
                    CORVANE_FUZZ_CHECK(StateOf(meshset).outline == outline,
                                       "outline not passed on");
                }
                CORVANE_FUZZ_CHECK(scene.GetAllMeshsetModelOutline() == sceneOutline,
                                   "SetAllMeshsetModelOutline changed the scene's outline");
                break;
            }
            case 6: {
                int code, index;
                PickPlace(code, index);
                Basic* meshset = m_slots.At(code, index);
                const bool visible = m_in.Bool();
                const bool before = meshset && meshset->GetVisibility();
                const int changes = scene.sceneChanges;
                const bool changed = scene.SetVisibility(code, index, visible);
                const bool expected = meshset && before != visible;
                CORVANE_FUZZ_CHECK(
                    changed == expected && scene.sceneChanges == changes + (expected ? 1 : 0),
                    "SetVisibility(%d, %d) returned %d", code, index, changed);
                break;
            }
            case 7: {
                int code, index;
                PickPlace(code, index);
                Basic* meshset = m_slots.At(code, index);
                const int representation = m_in.Code();
                scene.SetRepresentation(code, index, static_cast<eRepresentation>(representation));
                if (meshset) {
                    m_model.modified = true;
                    CORVANE_FUZZ_CHECK(
                        StateOf(meshset).representation == representation &&
                            StateOf(meshset).representationAtSupport == representation,
                        "representation not passed on with a support update");
                }
                break;
            }
            case 8: {
                int code, index;
                PickPlace(code, index);
                Basic* meshset = m_slots.At(code, index);
                eRepresentation representation = static_cast<eRepresentation>(-77);
                scene.GetRepresentation(code, index, representation);
                const int expected = meshset ? StateOf(meshset).representation : -77;
                CORVANE_FUZZ_CHECK(representation == expected, "GetRepresentation(%d, %d)", code,
                                   index);
                break;
            }
            case 9:
                SetColor();
                break;
            case 10:
                GetColor();
                break;
            case 11:
                Flags();
                break;
            case 12: {
                const int code =
                    m_in.U8() < 200 ? static_cast<int>(m_in.Pick(kHostCodes)) : m_in.Code();
                const bool show = m_in.Bool();
                scene.SetShowTips(code, show);
                const int count = m_slots.Count(code);
                for (int index = 0; index < count; ++index) {
                    if (Basic* meshset = m_slots.At(code, index)) {
                        CORVANE_FUZZ_CHECK(meshset->GetShowTips() == show, "SetShowTips(%d)", code);
                    }
                }
                Basic* first = m_slots.At(code, 0);
                CORVANE_FUZZ_CHECK(scene.GetShowTips(code) == (first && first->GetShowTips()),
                                   "GetShowTips(%d)", code);
                break;
            }
            case 13: {
                const int representation = m_in.Code();
                scene.SetAllMeshsetRepresentation(static_cast<eRepresentation>(representation));
                for (Basic* meshset : visits) {
                    CORVANE_FUZZ_CHECK(
                        StateOf(meshset).representation == representation &&
                            StateOf(meshset).representationAtSupport == representation,
                        "representation %d not passed on to all", representation);
                }
                break;
            }
            case 14:
                Transparency();
                break;
            case 15:
                Animation(visits);
                break;
            case 16: {
                const bool any = scene.UpdateBBox();
                CORVANE_FUZZ_CHECK(any == !visits.empty(), "UpdateBBox returned %d for %zu visits",
                                   any, visits.size());
                break;
            }
            case 17: {
                int code, index;
                PickPlace(code, index);
                Basic* meshset = m_slots.At(code, index);
                CORVANE_FUZZ_CHECK(
                    scene.IsResultValid(code, index) ==
                        (meshset && meshset->IsFunctionSupportable(FunctionResultValid)),
                    "IsResultValid(%d, %d)", code, index);
                int a = -5, r = -6, q = -7;
                scene.GetCurrentAnalysisResult(code, index, a, r, q);
                int ea = -5, er = -6, eq = -7;
                if (meshset) meshset->GetCurrentAnalysisResult(ea, er, eq);
                CORVANE_FUZZ_CHECK(a == ea && r == er && q == eq,
                                   "GetCurrentAnalysisResult(%d, %d)", code, index);
                break;
            }
            case 18:
                switch (m_in.Pick(4)) {
                    case 0:
                        scene.m_drawItAlphaEnabled = !scene.m_drawItAlphaEnabled;
                        break;
                    case 3:
                        scene.forwardAlpha = !scene.forwardAlpha;
                        break;
                    case 1:
                        scene.m_modelOutline = static_cast<eModelOutline>(m_in.Code());
                        break;
                    default:
                        scene.m_activeTool = m_in.Code();
                        break;
                }
                break;
            case 19: {
                // The host replaces its scene by a copy of it, by construction or assignment.
                std::unique_ptr<FuzzScene> copy;
                if (m_in.Bool()) {
                    copy.reset(new FuzzScene(scene));
                } else {
                    copy.reset(new FuzzScene(&m_slots));
                    *copy = scene;
                }
                m_scene = std::move(copy);
                break;
            }
            case 20:
                NewScene();
                break;
            default:
                scene.UpdateFunctionSupportFlag();
                CheckFlags(visits);
                break;
        }
    }

    void Initialize(const std::vector<Basic*>& visits) {
        ResetHookLogs();
        std::vector<int> progress;
        g_progress = &progress;
        Nexil::SCorvaneNexilProgress record;
        const unsigned mode = m_in.Pick(4);
        record.progressCallback = mode == 1 ? nullptr : &RecordProgress;
        const bool churn = mode >= 2 && m_in.Pick(4) == 0;
        if (churn) {
            g_churn = &SceneHarness::Churn;
            g_churnContext = this;
            g_churnAtReport = 1 + m_in.Pick(38);
        }
        const bool found = m_scene->Initialize(mode == 0 ? nullptr : &record);
        g_progress = nullptr;
        g_churn = nullptr;

        if (m_model.hasSettings) m_model.solver = SolverOfKind(m_world.db.settings.solverKind);
        if (churn) {
            // The storage changed during the walk: only the reports and the flags computed
            // after it are known.
            CORVANE_FUZZ_CHECK(progress.size() == 38, "%zu progress reports", progress.size());
            CheckFlags(m_slots.Walk());
            return;
        }
        CORVANE_FUZZ_CHECK(found == !visits.empty(), "Initialize returned %d for %zu visits", found,
                           visits.size());
        if (mode >= 2) {
            CORVANE_FUZZ_CHECK(progress.size() == 38, "%zu progress reports", progress.size());
            for (std::size_t i = 0; i < 37; ++i) {
                CORVANE_FUZZ_CHECK(progress[i] == static_cast<int>(2 * i), "report %zu is %d", i,
                                   progress[i]);
            }
            CORVANE_FUZZ_CHECK(progress[37] == 100, "last report is %d", progress[37]);
        } else {
            CORVANE_FUZZ_CHECK(progress.empty(), "progress reported without a callback");
        }
        const std::map<Basic*, int> counts = VisitCounts(visits);
        for (MeshsetEntry& entry : m_world.pool) {
            const std::map<Basic*, int>::const_iterator it = counts.find(entry.meshset);
            const int expected = it == counts.end() ? 0 : it->second;
            CORVANE_FUZZ_CHECK(entry.state->initializeCalls == expected,
                               "%s initialised %d times, not %d", entry.kind->name,
                               entry.state->initializeCalls, expected);
            if (expected > 0) {
                CORVANE_FUZZ_CHECK(entry.meshset->GetSolverType() == m_model.solver,
                                   "%s got solver %d, not %d", entry.kind->name,
                                   entry.meshset->GetSolverType(), m_model.solver);
            }
        }
        CheckFlags(visits);
    }

    void SelectResult(const std::vector<Basic*>& visits) {
        FuzzScene& scene = *m_scene;
        const int scope = m_in.Code();
        int a = 0, r = 0;
        m_in.Selection(a, r);
        const int q = m_in.Code();
        std::vector<double>* values = m_world.PickValues(m_in);
        const bool withWireframe = m_in.Bool();

        // The representation each visit must receive, in walk order.
        int chosen;
        if (a != 0) {
            chosen = withWireframe ? RepresentationResultWireframe : RepresentationResult;
        } else if (r == 0) {
            chosen = withWireframe ? RepresentationShadingWireframe : RepresentationShading;
        } else if (r == 1) {
            chosen = RepresentationWireframe;
        } else {
            chosen = RepresentationShading;
        }
        std::map<Basic*, int> expectedRepresentation;
        for (Basic* meshset : visits) {
            int current = expectedRepresentation.count(meshset) ? expectedRepresentation[meshset]
                                                                : StateOf(meshset).representation;
            int next = chosen;
            if (current == RepresentationShadingWireframe ||
                current == RepresentationResultWireframe) {
                if (chosen == RepresentationShading) next = RepresentationShadingWireframe;
                if (chosen == RepresentationResult) next = RepresentationResultWireframe;
            }
            expectedRepresentation[meshset] = next;
        }

        const int changes = scene.sceneChanges;
        const bool any = scene.SetCurrentAnalysisResult(scope, a, r, q, values, withWireframe);
        m_model.resultScope = scope;
        m_model.analysisCode = a;
        m_model.resultCode = r;
        m_model.resultQualifier = q;

        bool expectedAny = false;
        for (Basic* meshset : visits) {
            const FuzzState& state = StateOf(meshset);
            CORVANE_FUZZ_CHECK(state.representation == expectedRepresentation[meshset] &&
                                   state.representationAtSupport == expectedRepresentation[meshset],
                               "selection (%d, %d, %d) gave representation %d, expected %d", a, r,
                               withWireframe, state.representation,
                               expectedRepresentation[meshset]);
            int ba = 0, br = 0, bq = 0;
            meshset->GetCurrentAnalysisResult(ba, br, bq);
            CORVANE_FUZZ_CHECK(
                ba == a && br == r && bq == q && meshset->GetResultValuePtr() == values,
                "selection not bound");
            m_world.CheckBinding(*m_world.Find(meshset));
            expectedAny = expectedAny || meshset->IsFunctionSupportable(FunctionResultValid);
        }
        CORVANE_FUZZ_CHECK(any == expectedAny, "SetCurrentAnalysisResult returned %d", any);
        CORVANE_FUZZ_CHECK(scene.sceneChanges == changes + 1, "OnSceneChanged not called once");
        CheckFlags(visits);
    }

    void CheckColorMapping(const std::vector<Basic*>& visits, bool called, bool on,
                           unsigned char alpha) {
        const std::map<Basic*, int> counts = VisitCounts(visits);
        for (MeshsetEntry& entry : m_world.pool) {
            const std::map<Basic*, int>::const_iterator it = counts.find(entry.meshset);
            const int expected = called && it != counts.end() ? it->second : 0;
            const FuzzState& state = *entry.state;
            CORVANE_FUZZ_CHECK(state.colorMappingCalls == expected,
                               "%s got colour mapping %d times, not %d", entry.kind->name,
                               state.colorMappingCalls, expected);
            if (expected == 0) continue;
            const unsigned char expectedAlpha =
                entry.meshset->IsFunctionSupportable(FunctionColorMapping) ? alpha : 255;
            CORVANE_FUZZ_CHECK(
                state.lastColorMappingOn == on && state.lastColorMappingAlpha == expectedAlpha,
                "%s got colour mapping (%d, %d), not (%d, %d)", entry.kind->name,
                state.lastColorMappingOn, state.lastColorMappingAlpha, on, expectedAlpha);
        }
    }

    void Animation(const std::vector<Basic*>& visits) {
        ResetHookLogs();
        const bool on = m_in.Bool();
        const bool changes = on != m_model.animation;
        m_scene->SetAnimationOptions(on);
        m_model.animation = on;
        if (!changes) {
            CheckColorMapping(visits, false, false, 0);
        } else if (!on) {
            CheckColorMapping(visits, true, false, 255);
        } else if (m_scene->m_modelOutline == ModelOutlineTransparent) {
            CheckColorMapping(visits, true, true, m_model.solver == DrawItSolverShell ? 255 : 25);
        } else {
            CheckColorMapping(visits, false, false, 0);
        }
    }

    void Transparency() {
        FuzzScene& scene = *m_scene;
        const int calls = scene.appliedAlphaCalls;
        unsigned char expected;
        if (m_in.Bool()) {
            expected = m_in.U8();
            scene.SetDrawItAlpha(expected);
        } else {
            const int level =
                m_in.U8() < 128 ? static_cast<int>(m_in.Pick(3)) * 70 + 30 : m_in.Code();
            expected = level == 30 ? 30 : level == 100 ? 100 : 200;
            scene.SetDrawItAlphaLevel(static_cast<CCorvaneDrawIt::eTransparencyLevel>(level));
        }
        m_model.drawItAlpha = expected;
        const bool applied = scene.m_drawItAlphaEnabled;
        CORVANE_FUZZ_CHECK(scene.appliedAlphaCalls == calls + (applied ? 1 : 0) &&
                               (!applied || scene.lastAppliedAlpha == expected),
                           "ApplyDrawItAlpha");
        const int level = scene.GetDrawItAlphaLevel();
        const int expectedLevel = expected <= 30 ? 30 : expected <= 100 ? 100 : 200;
        CORVANE_FUZZ_CHECK(level == expectedLevel, "alpha %d reads as level %d", expected, level);
    }

    typedef void (CCorvaneDrawIt::*SceneColorSetter)(int, int, unsigned char, unsigned char,
                                                     unsigned char);
    typedef void (CCorvaneDrawIt::*SceneColorGetter)(int, int, unsigned char&, unsigned char&,
                                                     unsigned char&);

    void SetColor() {
        static const SceneColorSetter kSetters[7] = {
            &CCorvaneDrawIt::SetModelColor,        &CCorvaneDrawIt::SetNodeColor,
            &CCorvaneDrawIt::SetEdgeColor,         &CCorvaneDrawIt::SetFeatureEdgeColor,
            &CCorvaneDrawIt::SetBoundaryEdgeColor, &CCorvaneDrawIt::SetNormalVectorColor,
            &CCorvaneDrawIt::SetBBoxColor};
        int code, index;
        PickPlace(code, index);
        const unsigned c = m_in.Pick(7);
        const unsigned char rgb[3] = {m_in.U8(), m_in.U8(), m_in.U8()};
        Basic* meshset = m_slots.At(code, index);
        (m_scene.get()->*kSetters[c])(code, index, rgb[0], rgb[1], rgb[2]);
        if (!meshset) return;
        m_model.modified = true;
        unsigned char out[3];
        meshset->GetColorByIndex(static_cast<int>(c), out[0], out[1], out[2]);
        CORVANE_FUZZ_CHECK(out[0] == rgb[0] && out[1] == rgb[1] && out[2] == rgb[2],
                           "colour %u not passed on", c);
    }

    void GetColor() {
        static const SceneColorGetter kGetters[7] = {
            &CCorvaneDrawIt::GetModelColor,        &CCorvaneDrawIt::GetNodeColor,
            &CCorvaneDrawIt::GetEdgeColor,         &CCorvaneDrawIt::GetFeatureEdgeColor,
            &CCorvaneDrawIt::GetBoundaryEdgeColor, &CCorvaneDrawIt::GetNormalVectorColor,
            &CCorvaneDrawIt::GetBBoxColor};
        int code, index;
        PickPlace(code, index);
        const unsigned c = m_in.Pick(7);
        unsigned char out[3] = {7, 8, 9};
        (m_scene.get()->*kGetters[c])(code, index, out[0], out[1], out[2]);
        unsigned char expected[3] = {7, 8, 9};
        if (Basic* meshset = m_slots.At(code, index)) {
            meshset->GetColorByIndex(static_cast<int>(c), expected[0], expected[1], expected[2]);
        }
        CORVANE_FUZZ_CHECK(out[0] == expected[0] && out[1] == expected[1] && out[2] == expected[2],
                           "colour %u read from (%d, %d)", c, code, index);
    }

    void Flags() {
        FuzzScene& scene = *m_scene;
        int code, index;
        PickPlace(code, index);
        Basic* meshset = m_slots.At(code, index);
        bool value = true;
        switch (m_in.Pick(5)) {
            case 0:
                scene.GetVisibility(code, index, value);
                CORVANE_FUZZ_CHECK(value == (meshset && meshset->GetVisibility()), "GetVisibility");
                break;
            case 1:
                scene.GetDrawAxis(code, index, value);
                CORVANE_FUZZ_CHECK(value == (meshset && meshset->GetDrawAxis()), "GetDrawAxis");
                break;
            case 2:
                scene.GetDrawBBox(code, index, value);
                CORVANE_FUZZ_CHECK(value == (meshset && meshset->GetDrawBBox()), "GetDrawBBox");
                break;
            case 3: {
                const bool draw = m_in.Bool();
                scene.SetDrawAxis(code, index, draw);
                CORVANE_FUZZ_CHECK(!meshset || meshset->GetDrawAxis() == draw, "SetDrawAxis");
                break;
            }
            default: {
                const bool draw = m_in.Bool();
                scene.SetDrawBBox(code, index, draw);
                CORVANE_FUZZ_CHECK(!meshset || meshset->GetDrawBBox() == draw, "SetDrawBBox");
                break;
            }
        }
    }

    // The five flags: the union of the visited meshsets' entries and the scene's own rules.
    void CheckFlags(const std::vector<Basic*>& visits) {
        static const int kAnalysisItemPairs[][2] = {{1, 28}, {2, 26}, {1, 45}, {1, 46},
                                                    {2, 43}, {2, 44}, {1, 49}, {2, 47}};
        bool expected[5] = {false, false, false, false, false};
        static const eFunctionSupportTable kEntries[5] = {FunctionResultValid, FunctionAnalysisItem,
                                                          FunctionClipping, FunctionSlicing,
                                                          FunctionIsoSurface};
        for (Basic* meshset : visits) {
            for (int i = 0; i < 5; ++i)
                expected[i] = expected[i] || meshset->IsFunctionSupportable(kEntries[i]);
        }
        if (IsPair(m_model.analysisCode, m_model.resultCode, kAnalysisItemPairs,
                   sizeof(kAnalysisItemPairs) / sizeof(kAnalysisItemPairs[0]))) {
            expected[1] = true;
        }
        if (m_model.solver == DrawItSolverShell) expected[2] = true;
        const FuzzScene& scene = *m_scene;
        const bool actual[5] = {scene.m_resultValid, scene.m_analysisItem, scene.m_supportClipping,
                                scene.m_supportSlicing, scene.m_supportIsoSurface};
        for (int i = 0; i < 5; ++i) {
            CORVANE_FUZZ_CHECK(actual[i] == expected[i], "scene flag %d is %d, the rules give %d",
                               i, actual[i], expected[i]);
        }
    }

    // What must hold after every step.
    void Check() {
        m_world.CheckAll();
        FuzzScene& scene = *m_scene;
        CORVANE_FUZZ_CHECK(scene.GetSolverType() == m_model.solver, "scene solver %d, expected %d",
                           scene.GetSolverType(), m_model.solver);
        CORVANE_FUZZ_CHECK(scene.IsModified() == m_model.modified, "IsModified");
        unsigned char alpha = 0;
        scene.GetDrawItAlpha(alpha);
        bool animation = !m_model.animation;
        scene.GetAnimationOptions(animation);
        CORVANE_FUZZ_CHECK(alpha == m_model.drawItAlpha && animation == m_model.animation,
                           "scene alpha or animation option");
        const std::vector<Basic*> visits = m_slots.Walk();
        CheckRange(visits);
        CheckBox(visits);
    }

    void CheckRange(const std::vector<Basic*>& visits) {
        static const int kOptics[][2] = {{5, 5}, {5, 9}, {5, 13}};
        static const int kMeltingCore[][2] = {{1, 25}, {2, 23}, {3, 25}};
        static const int kPercentage[][2] = {{1, 77}, {2, 65}};
        const int a = m_model.analysisCode, r = m_model.resultCode;
        const bool allCount = IsPair(a, r, kOptics, 3);
        double expectedMin = 1e20, expectedMax = -1e20;
        bool expectedFound = false;
        for (Basic* meshset : visits) {
            if (!allCount && !meshset->GetVisibility()) continue;
            double lo = 0, hi = 0;
            if (!meshset->GetResultRange(lo, hi) || !meshset->HasResultRange()) continue;
            expectedMin = std::fmin(expectedMin, lo);
            expectedMax = std::fmax(expectedMax, hi);
            expectedFound = true;
        }
        if (!expectedFound) {
            expectedMin = expectedMax = 0;
        } else if (IsPair(a, r, kMeltingCore, 3) && m_model.hasSettings) {
            const double t = m_world.db.settings.resultThreshold;
            if (t > expectedMax) {
                expectedMin = expectedMax = 0;
            } else if (t > expectedMin) {
                expectedMin = t;
            }
        } else if (IsPair(a, r, kPercentage, 2)) {
            expectedMin = 0;
            expectedMax = 100;
        }
        double min = -7, max = -7;
        const bool found = m_scene->GetResultRange(min, max);
        CORVANE_FUZZ_CHECK(found == expectedFound && min == expectedMin && max == expectedMax,
                           "scene range [%g, %g] found %d, expected [%g, %g] found %d", min, max,
                           found, expectedMin, expectedMax, expectedFound);
        if (found)
            CORVANE_FUZZ_CHECK(min <= max, "valid scene range [%g, %g] is inverted", min, max);
    }

    void CheckBox(const std::vector<Basic*>& visits) {
        double expected[6] = {1e20, -1e20, 1e20, -1e20, 1e20, -1e20};
        bool expectedFound = false;
        std::vector<const MeshsetEntry*> counted;
        for (Basic* meshset : visits) {
            if (!meshset->GetVisibility()) continue;
            double b[6];
            meshset->GetBBox(b[0], b[1], b[2], b[3], b[4], b[5]);
            if (!(b[0] <= b[1] && b[2] <= b[3] && b[4] <= b[5])) continue;
            for (int axis = 0; axis < 3; ++axis) {
                if (b[2 * axis] < expected[2 * axis]) expected[2 * axis] = b[2 * axis];
                if (b[2 * axis + 1] > expected[2 * axis + 1])
                    expected[2 * axis + 1] = b[2 * axis + 1];
            }
            expectedFound = true;
            counted.push_back(m_world.Find(meshset));
        }
        if (!expectedFound) {
            for (int axis = 0; axis < 3; ++axis) {
                expected[2 * axis] = 0;
                expected[2 * axis + 1] = 1;
            }
        } else if (std::fabs(expected[0] - expected[1]) < 1e-20 &&
                   std::fabs(expected[2] - expected[3]) < 1e-20 &&
                   std::fabs(expected[4] - expected[5]) < 1e-20) {
            for (int axis = 0; axis < 3; ++axis) {
                expected[2 * axis] -= 1;
                expected[2 * axis + 1] += 1;
            }
        }
        double box[6];
        const bool found = m_scene->GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
        CORVANE_FUZZ_CHECK(found == expectedFound, "scene box found %d, expected %d", found,
                           expectedFound);
        for (int i = 0; i < 6; ++i) {
            CORVANE_FUZZ_CHECK(box[i] == expected[i], "scene box bound %d is %g, expected %g", i,
                               box[i], expected[i]);
        }
        if (!found) return;
        for (int axis = 0; axis < 3; ++axis) {
            CORVANE_FUZZ_CHECK(box[2 * axis] <= box[2 * axis + 1],
                               "valid scene box inverted on axis %d", axis);
        }
        // Every finite coordinate of a counted meshset whose box is current lies inside.
        std::vector<unsigned int> vertices;
        for (const MeshsetEntry* entry : counted) {
            if (!entry->state->boxFresh) continue;
            m_world.VertexHandles(*entry, vertices);
            for (unsigned int h : vertices) {
                const corvane_fuzz::FuzzMeshDatabase::Node* node = m_world.db.FindNode(h);
                if (!node) continue;
                for (int axis = 0; axis < 3; ++axis) {
                    const double c = node->xyz[axis];
                    if (!std::isfinite(c)) continue;
                    CORVANE_FUZZ_CHECK(box[2 * axis] <= c && c <= box[2 * axis + 1],
                                       "%s: node %u at %g outside the scene box [%g, %g]",
                                       entry->kind->name, h, c, box[2 * axis], box[2 * axis + 1]);
                }
            }
        }
    }

    ByteReader& m_in;
    FuzzWorld m_world;
    SceneSlots m_slots;
    std::unique_ptr<FuzzScene> m_scene;
    SceneModel m_model;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    SceneHarness harness(in);
    harness.Run();
    return 0;
}
