// Fuzz harness of the scene: a host scene whose meshsets (of every item type, placed at any
// code, with null entries, repeated entries and counts that lie) appear and vanish between
// calls and from inside them, driven through every scene operation in any order. After each
// step the meshsets' invariants and the scene's box, range, flags and bookkeeping are checked
// against what the host holds.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
using corvane_fuzz::FuzzHostException;
using corvane_fuzz::FuzzState;
using corvane_fuzz::FuzzWorld;
using corvane_fuzz::HostHook;
using corvane_fuzz::MeshsetEntry;

// Caps the loop in Run(), so a long input cannot make one run grow without bound; a shorter input
// ends the loop earlier through Exhausted().
const int kMaxSteps = 256;
// Walk() predicts which meshsets the scene visits, so this bound has to be the library's own
// count. With a different one, the expected visit counts would no longer match the calls the
// meshsets log.
const int kWalkedCodes = CorvaneDrawIt::kItemTypeCodeCount;
// The host answers for a few codes past the walked ones too; only per-place calls reach them.
const int kHostCodes = 40;
// Place() replaces an entry once a code holds this many. PickPlace() draws an index from 0 to 6,
// so index 6 lies past the end of even a full list and exercises the empty-place answer.
const std::size_t kMaxSlotsPerCode = 6;

// The host's meshset storage: slots per code (null allowed, one object may sit in several),
// and counts that may differ from what is stored.
struct SceneSlots {
    // Set for the storage of the main scene and left null in m_emptySlots, so GetMeshset tests it
    // before it looks up an entry.
    FuzzWorld* world = nullptr;
    // The pointers are not owned. A destroyed meshset has to be taken out through Remove(), or the
    // next walk would hand out a dangling pointer.
    std::vector<Basic*> slots[kHostCodes];
    // An override outlives changes to the list: clearing the slots leaves it in force until SlotOp
    // switches it off for that code.
    bool countOverridden[kHostCodes] = {};
    int countOverride[kHostCodes] = {};

    // With two meshsets stored and an override of 5, a walk asks for indices 0 to 4 and At()
    // answers null for 2, 3 and 4. An override of -2 makes a loop over the count run zero times.
    int Count(int code) const {
        if (code < 0 || code >= kHostCodes) return 0;
        return countOverridden[code] ? countOverride[code] : static_cast<int>(slots[code].size());
    }
    // Looks at what is stored and ignores the override. With three meshsets stored and an override
    // of 0, a walk visits none of them, yet a call that names index 1 still reaches its meshset.
    // The negative test comes before the cast, which would turn -1 into a huge index.
    Basic* At(int code, int index) const {
        if (code < 0 || code >= kHostCodes || index < 0 ||
            static_cast<std::size_t>(index) >= slots[code].size()) {
            return nullptr;
        }
        return slots[code][static_cast<std::size_t>(index)];
    }
    // Empties each slot that holds the meshset and keeps the slots themselves, so the other
    // entries keep their indices and a walk under way neither skips nor repeats one of them.
    void Remove(Basic* meshset) {
        for (std::vector<Basic*>& list : slots) {
            for (Basic*& slot : list) {
                if (slot == meshset) slot = nullptr;
            }
        }
    }
    // The meshsets a walk visits, in its order.
    std::vector<Basic*> Walk() const {
        // Reads the slots directly, without GetMeshset and its hook, so predicting a walk runs no
        // host action. A meshset in two slots is listed twice, as each slot is a visit of its own.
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

// The scene under test, with the host's side filled in: it answers the library's questions about
// meshsets from a SceneSlots it does not own, counts the notifications it receives, and opens the
// base class members that the checks compare or set.
class FuzzScene final : public CCorvaneDrawIt {
public:
    FuzzScene(Nexil::CCorvaneInterface* pInterface, SceneSlots* slots)
        : CCorvaneDrawIt(pInterface), m_slots(slots) {}
    explicit FuzzScene(SceneSlots* slots) : m_slots(slots) {}
    // Copies the storage pointer too, so a scene built this way serves the same meshsets as its
    // source. The assignment below does not, and whoever assigns has to give the target its
    // storage first.
    FuzzScene(const FuzzScene&) = default;
    // The library's state and the host's settings are taken; the host's meshset storage stays
    // the one of this scene.
    FuzzScene& operator=(const FuzzScene& other) {
        CCorvaneDrawIt::operator=(other);
        // The call counters keep their own values here, as does m_slots; only the forwarding
        // setting travels with the library's state.
        forwardAlpha = other.forwardAlpha;
        return *this;
    }
    // Whether the scene holds a settings record: an assignment takes the source's.
    bool HasSettings() const { return m_pSettings != nullptr; }

    CORVANE_SCENE_HOST_SLOTS()

public:
    int GetMeshsetCount(int itemTypeCode) override { return m_slots->Count(itemTypeCode); }
    // The host may act before it answers; the meshset handed out is held by the scene for the
    // rest of the step, so no host action destroys it.
    Basic* GetMeshset(int itemTypeCode, int index) override {
        // The hook runs before the slot is read, so the answer reflects a storage the host has
        // just changed. Read the other way round, the pointer could belong to a meshset that the
        // hook destroyed.
        if (corvane_fuzz::g_fuzzHost) corvane_fuzz::g_fuzzHost->Hook(HostHook::SceneGetMeshset);
        Basic* meshset = m_slots->At(itemTypeCode, index);
        if (meshset && m_slots->world) {
            // Run() clears this mark at the start of each step, so the protection lasts for the
            // rest of the step in which the meshset was handed out.
            if (MeshsetEntry* entry = m_slots->world->Find(meshset)) entry->state->handedOut = true;
        }
        return meshset;
    }
    // A host may hand the scene alpha on to every meshset, as the library leaves to it; it asks
    // for each place afresh, since the meshsets' overrides may change its storage.
    void ApplyDrawItAlpha(unsigned char alpha) override {
        // Counted even when the alpha is not forwarded, because Transparency() compares the count
        // before and after a setter to see whether the scene called this at all.
        ++appliedAlphaCalls;
        lastAppliedAlpha = alpha;
        if (!forwardAlpha) return;
        for (int code = 0; code < kWalkedCodes; ++code) {
            for (int index = 0; index < m_slots->Count(code); ++index) {
                // Goes through GetMeshset and not the storage, so forwarding runs the hook for
                // each place and can itself start host actions.
                if (Basic* meshset = GetMeshset(code, index)) meshset->SetDrawItAlpha(alpha);
            }
        }
    }
    void OnSceneChanged() override {
        // Counted before the hook, so the notification is on record even if the hook leaves by an
        // exception.
        ++sceneChanges;
        if (corvane_fuzz::g_fuzzHost) corvane_fuzz::g_fuzzHost->Hook(HostHook::SceneChanged);
    }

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
    // Not owned, and used for as long as the scene lives. SceneHarness declares its storages
    // before its scenes, so the scenes are destroyed first.
    SceneSlots* m_slots;
};

// What the harness knows the scene must hold.
struct SceneModel {
    // Decides whether Initialize() expects the solver to follow the database's settings or to stay
    // as it was.
    bool hasSettings = false;
    // A new scene is expected to report the shell solver until an Initialize with settings gives
    // it another.
    int solver = DrawItSolverShell;
    int resultScope = 1, analysisCode = 0, resultCode = 0, resultQualifier = 0;
    unsigned char drawItAlpha = 200;
    bool animation = false;
    // Becomes true when SetRepresentation or a colour setter for a single place reaches a meshset.
    // The scene-wide setters leave it alone, so Check() also verifies that they do not mark the
    // scene as modified.
    bool modified = false;
};

// Progress reports of the running Initialize; at one report the host may change its meshset
// storage (a host that keeps its event loop running while it initialises).
std::vector<int>* g_progress = nullptr;
// The progress callback receives a percentage and no context, so the running Initialize reaches
// its harness through these globals. They are set just before the call and cleared on both its
// normal and its exceptional exit.
void (*g_churn)(void* context) = nullptr;
void* g_churnContext = nullptr;
// Counted from 1, since it is compared with the vector's size after the report was added: 1 means
// the first report, 38 the last one.
std::size_t g_churnAtReport = 0;
// Stores the report first, then changes the storage if this is the chosen report, and runs the
// hook last. If the hook throws, the report is already recorded. Without a vector set, the report
// is ignored.
int RecordProgress(int percentage) {
    if (!g_progress) return 0;
    g_progress->push_back(percentage);
    if (g_churn && g_progress->size() == g_churnAtReport) g_churn(g_churnContext);
    if (corvane_fuzz::g_fuzzHost) corvane_fuzz::g_fuzzHost->Hook(HostHook::Progress);
    return 0;
}

// The model of how the scene reads the solver setting: 0, 1 and 2 stand for themselves, and any
// other value, such as -1 or 7, falls back to the shell solver.
int SolverOfKind(int kind) { return kind >= 0 && kind <= 2 ? kind : DrawItSolverShell; }

// A check of a scene operation's immediate outcome; it holds only when no host action ran
// during the operation (which may have changed anything), and is then not even evaluated.
#define SCENE_CHECK(condition, ...)                              \
    do {                                                         \
        if (Quiet()) CORVANE_FUZZ_CHECK(condition, __VA_ARGS__); \
    } while (0)

// Plays one input against one scene. Step() picks an operation, the operation compares its
// immediate outcome with a prediction made beforehand, and Check() then compares the lasting state
// with m_model. As the world's SceneSide it is also called back when meshsets come and go, and
// when a host action wants to act on the scene in the middle of a library call.
class SceneHarness final : public FuzzWorld::SceneSide {
public:
    // The world gets its links to this harness before Build(), and the slots are filled from the
    // pool that Build() leaves. The scene comes last; until then m_scene is null, and
    // SceneAction() and AssignScene() dereference it. Each part reads from the same input, so
    // reordering the steps changes what a stored input does.
    explicit SceneHarness(ByteReader& in) : m_in(in), m_world(in) {
        m_world.scene = this;
        m_slots.world = &m_world;
        m_world.Build();
        // The database's objects start in the slots of their own code.
        for (const MeshsetEntry& entry : m_world.pool)
            Place(entry.meshset, entry.kind->itemTypeCode);
        NewScene();
    }
    // The globals may still refer to this harness if a run was left early. The world is a member
    // declared before the slots and so is destroyed after them; with its scene link cleared, it
    // cannot call Destroyed() on slots that are already gone.
    ~SceneHarness() {
        g_progress = nullptr;
        g_churn = nullptr;
        m_world.scene = nullptr;
    }

    // FuzzWorld::SceneSide
    void Destroyed(Basic* meshset) override { m_slots.Remove(meshset); }
    // About half of the meshsets created this way stay out of the storage. They exist in the pool
    // only, where SlotOp() can pick them up later.
    void Created(const MeshsetEntry& entry) override {
        if (m_in.Bool()) Place(entry.meshset, entry.kind->itemTypeCode);
    }
    // A scene-wide operation run by the host from inside a library call; nothing is checked
    // until the step ends.
    void SceneAction() override {
        // This may run while the scene is inside one of its own calls. For that reason the choices
        // act on the existing object, and the operations of SceneOp() that replace m_scene are not
        // among them: they would destroy the scene under its own running call.
        FuzzScene& scene = *m_scene;
        switch (m_in.Pick(12)) {
            case 0:
                scene.SetAllMeshsetRepresentation(static_cast<eRepresentation>(m_in.Code()));
                break;
            case 1:
                scene.SetAllMeshsetModelOutline(static_cast<eModelOutline>(m_in.Code()));
                break;
            case 2:
                scene.UpdateBBox();
                break;
            case 3: {
                double b[6];
                scene.GetBBox(b[0], b[1], b[2], b[3], b[4], b[5]);
                break;
            }
            case 4: {
                double lo, hi;
                scene.GetResultRange(lo, hi);
                break;
            }
            case 5:
                scene.UpdateColorMapping(m_in.Bool(), m_in.U8());
                break;
            case 6: {
                int a = 0, r = 0;
                m_in.Selection(a, r);
                std::vector<double>* values = m_world.PickValues();
                // Recorded before the call, so the selection is known even if a host exception
                // ends the call when some of the meshsets are already bound to it.
                m_world.sceneSelections.insert(corvane_fuzz::Selection(a, r, 0, values));
                scene.SetCurrentAnalysisResult(1, a, r, 0, values, m_in.Bool());
                break;
            }
            case 7:
                // Without a progress record this nested call adds no reports to those of an outer
                // Initialize, whose number and values are checked.
                scene.Initialize(nullptr);
                break;
            case 8: {
                int code, index;
                PickPlace(code, index);
                scene.SetVisibility(code, index, m_in.Bool());
                break;
            }
            case 9:
                scene.SetVectorComponent(m_world.PickValues(), VectorComponentX);
                break;
            case 10:
                scene.UpdateFunctionSupportFlag();
                break;
            default:
                SlotOp();
                break;
        }
    }

    // A scene object of the host's other than the scene: one with no meshsets, or a copy of
    // the scene taken earlier, is assigned into the scene.
    void AssignScene() override {
        // The first call builds the spare whatever the input says, as there is none yet. Later
        // calls build a new one, refresh it from the scene, or assign the old one as it is, which
        // takes the scene back to an earlier state. The scene keeps its own meshset storage each
        // time.
        if (m_in.Bool() || !m_spare) {
            m_spare.reset(m_in.Bool() ? new FuzzScene(&m_emptySlots)
                                      : new FuzzScene(&m_world.db, &m_emptySlots));
            // The spare answers from m_emptySlots, so neither this nor the selection below visits
            // a meshset. What they leave behind is state of the scene itself, for the assignment
            // to carry over; the selection is therefore not added to sceneSelections.
            if (m_in.Bool()) m_spare->Initialize(nullptr);
            if (m_in.Bool()) {
                int a = 0, r = 0;
                m_in.Selection(a, r);
                m_spare->SetCurrentAnalysisResult(1, a, r, 0, m_world.PickValues(), m_in.Bool());
            }
        } else if (m_in.Bool()) {
            *m_spare = *m_scene;
        }
        *m_scene = *m_spare;
    }

    void Run() {
        // The new scene is checked before any step, so that a wrong starting state is not blamed
        // on the first operation.
        Check();
        for (int step = 0; step < kMaxSteps && !m_in.Exhausted(); ++step) {
            for (MeshsetEntry& entry : m_world.pool) entry.state->handedOut = false;
            // Check() compares the count with this value to learn whether a host action ran during
            // the step, and then takes the scene's state over into the model.
            m_stepActions = m_world.actionsRun();
            // Only SceneOp() sets this. Without the reset, a step that does something else would
            // inherit the answer of an earlier scene operation.
            m_flagOp = false;
            // Lets the handler tell a single exception from several. With 4 before the step, a
            // count of 5 means the caught one was alone, while 6 means another was thrown as well
            // and the flags cannot be relied on.
            const unsigned int throwsBefore = m_world.throwsRun();
            try {
                Step();
            } catch (const FuzzHostException& thrown) {
                // A host exception reached the host unchanged: after a scene operation that
                // ends by computing the flags (Initialize, SetCurrentAnalysisResult), they
                // answer for the meshsets as they now stand, unless another host exception
                // (out of the flags' own walk) or a later host action (a change made during
                // that walk) came after the exception.
                if (m_flagOp && m_world.throwsRun() == throwsBefore + 1 &&
                    thrown.action == m_world.actionsRun()) {
                    CheckFlagsRecomputed();
                }
            }
            // Also reached after a step that ended in a host exception: an interrupted operation
            // has to leave the scene and the meshsets consistent too.
            Check();
        }
    }

private:
    // Choices 0 to 3 act on meshes, object lifetimes, a single meshset and the storage; the
    // remaining eight of the twelve go to the scene, which is the main subject here.
    void Step() {
        {
            const unsigned choice = m_in.Pick(12);
            if (choice == 0) {
                m_world.MeshOp();
            } else if (choice == 1) {
                const int created = m_world.LifecycleOp();
                // The result is used as an index into the pool when something was created, and a
                // negative one means there is nothing to place.
                if (created >= 0 && m_in.Bool()) {
                    const MeshsetEntry& entry = m_world.pool[static_cast<std::size_t>(created)];
                    Place(entry.meshset, entry.kind->itemTypeCode);
                }
            } else if (choice == 2) {
                // With an empty pool the step does nothing, as there is no index to pick.
                if (!m_world.pool.empty()) {
                    m_world.MeshsetOp(
                        m_world.pool[m_in.Pick(static_cast<unsigned>(m_world.pool.size()))]);
                }
            } else if (choice == 3) {
                SlotOp();
            } else {
                SceneOp();
            }
        }
    }

    // The five flags as the scene holds them, against a recomputation from the meshsets.
    void CheckFlagsRecomputed() {
        FuzzScene& scene = *m_scene;
        // Copied out first, because the recomputation below writes to the same five members. The
        // plain check is used and not SCENE_CHECK, since a host action has just thrown and Quiet()
        // no longer holds.
        const bool held[5] = {scene.m_resultValid, scene.m_analysisItem, scene.m_supportClipping,
                              scene.m_supportSlicing, scene.m_supportIsoSurface};
        m_world.BeginChecks();
        scene.UpdateFunctionSupportFlag();
        m_world.EndChecks();
        const bool again[5] = {scene.m_resultValid, scene.m_analysisItem, scene.m_supportClipping,
                               scene.m_supportSlicing, scene.m_supportIsoSurface};
        for (int i = 0; i < 5; ++i) {
            CORVANE_FUZZ_CHECK(held[i] == again[i],
                               "after a host exception scene flag %d is %d, the meshsets give %d",
                               i, held[i], again[i]);
        }
    }

    // Gives SlotOp() the plain function signature that g_churn needs. The storage change bypasses
    // the host hook, so Initialize() keeps track of it with its own flag and does not rely on
    // Quiet().
    static void Churn(void* context) { static_cast<SceneHarness*>(context)->SlotOp(); }

    // Whether no host action ran since the scene operation began: only then do its immediate
    // checks hold.
    bool Quiet() const { return m_world.actionsRun() == m_opActions; }

    // Makes a scene without an interface, with a null one, or in two of four choices with the
    // database. The model starts over together with the scene; keeping the old one would make
    // Check() compare the new scene with the settings of its predecessor.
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
                // Read at the moment the scene is constructed. If the database's settings become
                // available or vanish later, this scene's expectation stays as it is.
                model.hasSettings = m_world.db.settingsAvailable;
                break;
        }
        m_model = model;
    }

    // Keeps each list at no more than six entries: a seventh meshset overwrites a picked slot. A
    // code outside the host's range is ignored, which leaves the meshset in the pool but in no
    // slot.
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
        // 200 of the 256 byte values lead to a code from 0 to 39 and an index from 0 to 6, where
        // meshsets are likely to be found. The rest take arbitrary numbers, negative ones
        // included, to test the answers for places that do not exist.
        if (m_in.U8() < 200) {
            code = static_cast<int>(m_in.Pick(kHostCodes));
            index = static_cast<int>(m_in.Pick(kMaxSlotsPerCode + 1));
        } else {
            code = m_in.Code();
            index = m_in.Code();
        }
    }

    // Changes the storage only and creates or destroys no meshset, which is why it can also run in
    // the middle of a scene call, from Churn() and SceneAction().
    void SlotOp() {
        const int code = static_cast<int>(m_in.Pick(kHostCodes));
        std::vector<Basic*>& list = m_slots.slots[code];
        switch (m_in.Pick(6)) {
            case 0:
                if (Basic* meshset = PickPooled()) {
                    const MeshsetEntry* entry = m_world.Find(meshset);
                    // Places the meshset either under its own type's code or under the picked one,
                    // so that the scene also meets meshsets filed under a foreign code. The entry
                    // is there, as the meshset has just come from the pool.
                    Place(meshset, m_in.Bool() ? entry->kind->itemTypeCode : code);
                }
                break;
            case 1:
                // A null entry still counts towards the list's size, so the scene is told of a
                // meshset and then gets null for it.
                if (list.size() < kMaxSlotsPerCode) list.push_back(nullptr);
                break;
            case 2:
                if (!list.empty())
                    list.erase(list.begin() + m_in.Pick(static_cast<unsigned>(list.size())));
                break;
            case 3:
                // The first form gives -2 to 6, close to what a list can hold. The second lets any
                // negative number through but stops at 12, which keeps the walk short while still
                // claiming up to twice the six slots a list can have.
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
                // An override stays in force, so a code with no entries can go on claiming some.
                list.clear();
                break;
        }
    }

    // Has to run before an operation whose hook calls are counted; otherwise calls from earlier
    // steps would add to the count and exceed the number of visits.
    void ResetHookLogs() {
        for (MeshsetEntry& entry : m_world.pool) entry.state->ResetHookLog();
    }

    // Expects a meshset that is still in the pool and does not test for one that is not. Callers
    // ask before the operation starts or once Quiet() holds, since a host action in between may
    // have destroyed the meshset.
    FuzzState& StateOf(Basic* meshset) { return *m_world.Find(meshset)->state; }

    std::map<Basic*, int> VisitCounts(const std::vector<Basic*>& visits) {
        std::map<Basic*, int> counts;
        for (Basic* meshset : visits) ++counts[meshset];
        return counts;
    }

    void SceneOp() {
        FuzzScene& scene = *m_scene;
        // The prediction of the walk, taken before the operation. It stays valid only while no
        // host action runs, which the count taken next lets Quiet() decide.
        const std::vector<Basic*> visits = m_slots.Walk();
        m_opActions = m_world.actionsRun();
        const unsigned op = m_in.Pick(22);
        // The operations that end by recomputing the scene's flags; the per-meshset and
        // scene-wide representation setters change support tables without recomputing them.
        m_flagOp = op == 0 || op == 1;
        switch (op) {
            case 0:
                Initialize(visits);
                break;
            case 1:
                SelectResult(visits);
                break;
            case 2: {
                ResetHookLogs();
                std::vector<double>* values = m_world.PickValues();
                const int component = m_in.Code();
                SCENE_CHECK(
                    scene.SetVectorComponent(values, static_cast<eVectroComponent>(component)),
                    "SetVectorComponent returned false");
                // A meshset in two slots has to be reached twice and a pool member in no walked
                // slot not at all. The values and the component are compared only where a call is
                // due, as the reset log holds no arguments otherwise.
                const std::map<Basic*, int> counts = VisitCounts(visits);
                for (MeshsetEntry& entry : m_world.pool) {
                    const std::map<Basic*, int>::const_iterator it = counts.find(entry.meshset);
                    const int expected = it == counts.end() ? 0 : it->second;
                    SCENE_CHECK(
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
                // Run whatever happens, checked once it returned: its host calls may run host
                // actions, which the check's quietness must count.
                const bool mapped = scene.UpdateColorMapping(on, alpha);
                SCENE_CHECK(mapped, "UpdateColorMapping returned false");
                CheckColorMapping(visits, true, on, alpha);
                break;
            }
            case 4: {
                // A section tool only ever hides a supported function; with none active the
                // support is the flag.
                scene.m_activeTool =
                    m_in.U8() < 200 ? static_cast<int>(m_in.Pick(6)) - 1 : m_in.Code();
                const bool tool = scene.m_activeTool != 0;
                const bool shown[3] = {scene.IsSupportClipping(), scene.IsSupportSlicing(),
                                       scene.IsSupportIsoSurface()};
                const bool flags[3] = {scene.m_supportClipping, scene.m_supportSlicing,
                                       scene.m_supportIsoSurface};
                for (int i = 0; i < 3; ++i) {
                    // With flags for clipping and slicing, a tool may show clipping alone, but not
                    // the iso-surface, which is unsupported. Showing both clipping and slicing
                    // passes here and fails in the check after the loop.
                    SCENE_CHECK(tool ? (!shown[i] || flags[i]) : shown[i] == flags[i],
                                "section function %d under tool %d", i, scene.m_activeTool);
                }
                SCENE_CHECK(!tool || static_cast<int>(shown[0]) + shown[1] + shown[2] <= 1,
                            "tool %d shows more than one section function", scene.m_activeTool);
                break;
            }
            case 5: {
                const int outline = m_in.Code();
                // Read beforehand to show that the setter passes the outline on to the meshsets
                // and leaves the scene's own outline untouched.
                const eModelOutline sceneOutline = scene.GetAllMeshsetModelOutline();
                scene.SetAllMeshsetModelOutline(static_cast<eModelOutline>(outline));
                for (Basic* meshset : visits) {
                    SCENE_CHECK(StateOf(meshset).outline == outline, "outline not passed on");
                }
                SCENE_CHECK(scene.GetAllMeshsetModelOutline() == sceneOutline,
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
                // A change is reported only if there is a meshset and its visibility really
                // differs. Showing a meshset that is already visible, or addressing an empty
                // place, has to return false and send no notification.
                const bool expected = meshset && before != visible;
                SCENE_CHECK(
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
                    // The second comparison shows the order inside the call: the support table has
                    // to be updated after the new representation is stored, or it would have been
                    // computed under the old one.
                    SCENE_CHECK(StateOf(meshset).representation == representation &&
                                    StateOf(meshset).representationAtSupport == representation,
                                "representation not passed on with a support update");
                }
                break;
            }
            case 8: {
                int code, index;
                PickPlace(code, index);
                Basic* meshset = m_slots.At(code, index);
                // A marker that has to survive when the place is empty, since the getter then
                // leaves its argument untouched.
                eRepresentation representation = static_cast<eRepresentation>(-77);
                scene.GetRepresentation(code, index, representation);
                // The meshset was looked up before the call. If a host action ran since, it may be
                // gone, so its state must not be read.
                if (!Quiet()) break;
                const int expected = meshset ? StateOf(meshset).representation : -77;
                SCENE_CHECK(representation == expected, "GetRepresentation(%d, %d)", code, index);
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
                        SCENE_CHECK(meshset->GetShowTips() == show, "SetShowTips(%d)", code);
                    }
                }
                // Asked before the check, whose quietness must count a host action that the
                // query's own GetMeshset runs.
                const bool shown = scene.GetShowTips(code);
                // The query answers for the first slot alone: with slot 0 null and slot 1 showing
                // its tips, the expected answer is false.
                Basic* first = m_slots.At(code, 0);
                SCENE_CHECK(shown == (first && first->GetShowTips()), "GetShowTips(%d)", code);
                break;
            }
            case 13: {
                const int representation = m_in.Code();
                scene.SetAllMeshsetRepresentation(static_cast<eRepresentation>(representation));
                for (Basic* meshset : visits) {
                    SCENE_CHECK(StateOf(meshset).representation == representation &&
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
                // True as soon as the walk visits one meshset, even a hidden one or one whose box
                // is empty. GetBBox goes by other conditions, which CheckBox() tests.
                const bool any = scene.UpdateBBox();
                SCENE_CHECK(any == !visits.empty(), "UpdateBBox returned %d for %zu visits", any,
                            visits.size());
                break;
            }
            case 17: {
                int code, index;
                PickPlace(code, index);
                const bool valid = scene.IsResultValid(code, index);  // may run a host action
                // Looked up after the call, as its hook may have changed what sits at this place.
                Basic* meshset = m_slots.At(code, index);
                SCENE_CHECK(
                    valid == (meshset && meshset->IsFunctionSupportable(FunctionResultValid)),
                    "IsResultValid(%d, %d)", code, index);
                // Three different markers, repeated in the expected values below, so an empty
                // place has to leave all three as they were and a swapped pair would show.
                int a = -5, r = -6, q = -7;
                scene.GetCurrentAnalysisResult(code, index, a, r, q);
                int ea = -5, er = -6, eq = -7;
                if (!Quiet()) break;
                if (meshset) meshset->GetCurrentAnalysisResult(ea, er, eq);
                SCENE_CHECK(a == ea && r == er && q == eq, "GetCurrentAnalysisResult(%d, %d)", code,
                            index);
                break;
            }
            case 18:
                // Sets the host's options directly, without a library call. They matter to later
                // steps: the alpha switch to Transparency(), the outline to Animation() and the
                // tool to the section functions.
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
                    // Built on the main storage because the assignment does not take it over. The
                    // model is left alone in both branches, so Check() requires the copy to report
                    // the same solver, alpha, animation option and modified state.
                    copy.reset(new FuzzScene(&m_slots));
                    *copy = scene;
                }
                // Destroys the old scene, so the reference named scene must not be used after this
                // line.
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

    // Mode 0 passes no progress record, mode 1 a record without a callback, and modes 2 and 3 one
    // that collects the reports. Only the last two can have the storage changed during the walk,
    // as that change is triggered by a report.
    void Initialize(const std::vector<Basic*>& visits) {
        ResetHookLogs();
        std::vector<int> progress;
        // Points to a local vector, so it has to be cleared before this method is left. That is
        // why the handler below catches a host exception merely to reset the globals and pass it
        // on.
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
        bool found = false;
        try {
            found = m_scene->Initialize(mode == 0 ? nullptr : &record);
        } catch (const FuzzHostException&) {
            g_progress = nullptr;
            g_churn = nullptr;
            throw;
        }
        g_progress = nullptr;
        g_churn = nullptr;

        // Without a settings record the solver stays what it was. The model is updated before the
        // checks because they compare each visited meshset's solver with it.
        if (m_model.hasSettings) m_model.solver = SolverOfKind(m_world.db.settings.solverKind);
        if (churn) {
            // The storage changed during the walk: only the reports and the flags computed
            // after it are known.
            SCENE_CHECK(progress.size() == 38, "%zu progress reports", progress.size());
            // The walk is taken afresh, since the visits passed in describe the storage before the
            // change.
            CheckFlags(m_slots.Walk());
            return;
        }
        SCENE_CHECK(found == !visits.empty(), "Initialize returned %d for %zu visits", found,
                    visits.size());
        if (mode >= 2) {
            SCENE_CHECK(progress.size() == 38, "%zu progress reports", progress.size());
            // The first 37 reports rise in steps of two, 0, 2, 4 and so on up to 72 for index 36,
            // and the 38th jumps to 100.
            for (std::size_t i = 0; i < 37; ++i) {
                SCENE_CHECK(progress[i] == static_cast<int>(2 * i), "report %zu is %d", i,
                            progress[i]);
            }
            SCENE_CHECK(progress[37] == 100, "last report is %d", progress[37]);
        } else {
            SCENE_CHECK(progress.empty(), "progress reported without a callback");
        }
        const std::map<Basic*, int> counts = VisitCounts(visits);
        for (MeshsetEntry& entry : m_world.pool) {
            const std::map<Basic*, int>::const_iterator it = counts.find(entry.meshset);
            // The meshset is initialised once for each slot it sits in, so one placed three times
            // is due three calls and one outside the walk none.
            const int expected = it == counts.end() ? 0 : it->second;
            SCENE_CHECK(entry.state->initializeCalls == expected, "%s initialised %d times, not %d",
                        entry.kind->name, entry.state->initializeCalls, expected);
            if (expected > 0) {
                SCENE_CHECK(entry.meshset->GetSolverType() == m_model.solver,
                            "%s got solver %d, not %d", entry.kind->name,
                            entry.meshset->GetSolverType(), m_model.solver);
            }
        }
        CheckFlags(visits);
    }

    // The scene binds the selection to every visited meshset, choosing one representation for
    // all that show no wireframe overlay, with each support table recomputed under it.
    void SelectResult(const std::vector<Basic*>& visits) {
        FuzzScene& scene = *m_scene;
        const int scope = m_in.Code();
        int a = 0, r = 0;
        m_in.Selection(a, r);
        const int q = m_in.Code();
        std::vector<double>* values = m_world.PickValues();
        const bool withWireframe = m_in.Bool();
        // Noted before the selection, because the call itself may change the representation that
        // decides which meshsets belong to the group.
        std::map<Basic*, bool> overlayBefore;
        for (Basic* meshset : visits) {
            const int current = StateOf(meshset).representation;
            overlayBefore[meshset] = current == RepresentationShadingWireframe ||
                                     current == RepresentationResultWireframe;
        }

        const int changes = scene.sceneChanges;
        m_world.sceneSelections.insert(corvane_fuzz::Selection(a, r, q, values));
        const bool any = scene.SetCurrentAnalysisResult(scope, a, r, q, values, withWireframe);
        // From here on the meshsets of the earlier walk are dereferenced, which is only sound if
        // no host action could have destroyed one.
        if (!Quiet()) return;

        bool expectedAny = false;
        int plainChoice = -1000;
        for (Basic* meshset : visits) {
            const FuzzState& state = StateOf(meshset);
            SCENE_CHECK(state.representationAtSupport == state.representation,
                        "the table was not recomputed under representation %d",
                        state.representation);
            if (!overlayBefore[meshset]) {
                // The first meshset without an overlay sets the value that the others of its group
                // have to match; -1000 marks that none was met yet.
                if (plainChoice == -1000) plainChoice = state.representation;
                SCENE_CHECK(state.representation == plainChoice,
                            "selection (%d, %d) gave representations %d and %d", a, r, plainChoice,
                            state.representation);
            }
            int ba = 0, br = 0, bq = 0;
            meshset->GetCurrentAnalysisResult(ba, br, bq);
            SCENE_CHECK(ba == a && br == r && bq == q && meshset->GetResultValuePtr() == values,
                        "selection not bound");
            m_world.CheckBinding(*m_world.Find(meshset));
            // One visited meshset with a valid result is enough for the scene to answer true; with
            // no visits the answer has to be false.
            expectedAny = expectedAny || meshset->IsFunctionSupportable(FunctionResultValid);
        }
        SCENE_CHECK(any == expectedAny, "SetCurrentAnalysisResult returned %d", any);
        // One notification for the whole selection, however many meshsets were bound, and also
        // when there were none.
        SCENE_CHECK(scene.sceneChanges == changes + 1, "OnSceneChanged not called once");
        CheckFlags(visits);
    }

    // Needs hook logs that were reset before the operation. With called false, no meshset in the
    // pool may have received a mapping, so the other arguments do not matter.
    void CheckColorMapping(const std::vector<Basic*>& visits, bool called, bool on,
                           unsigned char alpha) {
        const std::map<Basic*, int> counts = VisitCounts(visits);
        for (MeshsetEntry& entry : m_world.pool) {
            const std::map<Basic*, int>::const_iterator it = counts.find(entry.meshset);
            const int expected = called && it != counts.end() ? it->second : 0;
            const FuzzState& state = *entry.state;
            SCENE_CHECK(state.colorMappingCalls == expected,
                        "%s got colour mapping %d times, not %d", entry.kind->name,
                        state.colorMappingCalls, expected);
            if (expected == 0) continue;
            // The alpha only reaches meshsets that support colour mapping. If the scene is given
            // 25, one without that support has to be told 255, which is opaque.
            const unsigned char expectedAlpha =
                entry.meshset->IsFunctionSupportable(FunctionColorMapping) ? alpha : 255;
            SCENE_CHECK(
                state.lastColorMappingOn == on && state.lastColorMappingAlpha == expectedAlpha,
                "%s got colour mapping (%d, %d), not (%d, %d)", entry.kind->name,
                state.lastColorMappingOn, state.lastColorMappingAlpha, on, expectedAlpha);
        }
    }

    // Setting the option to the value it already has must not touch the meshsets. Switching it off
    // turns the mapping off with alpha 255. Switching it on turns the mapping on only under a
    // transparent outline, with 255 for the shell solver and 25 for the others; under another
    // outline nothing is sent.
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
            // Pick(3) gives 30, 100 or 170. The first two are levels, while 170 is none, and like
            // any other unknown number it has to result in alpha 200.
            const int level =
                m_in.U8() < 128 ? static_cast<int>(m_in.Pick(3)) * 70 + 30 : m_in.Code();
            expected = level == 30 ? 30 : level == 100 ? 100 : 200;
            scene.SetDrawItAlphaLevel(static_cast<CCorvaneDrawIt::eTransparencyLevel>(level));
        }
        m_model.drawItAlpha = expected;
        const bool applied = scene.m_drawItAlphaEnabled;
        // With the alpha switched off, the scene stores the new value without applying it, so the
        // call count must stand still while the getters already report the change.
        SCENE_CHECK(scene.appliedAlphaCalls == calls + (applied ? 1 : 0) &&
                        (!applied || scene.lastAppliedAlpha == expected),
                    "ApplyDrawItAlpha");
        const int level = scene.GetDrawItAlphaLevel();
        // Reading back rounds up to the next level: 30 gives 30, 31 and 100 give 100, and 101 or
        // more gives 200.
        const int expectedLevel = expected <= 30 ? 30 : expected <= 100 ? 100 : 200;
        SCENE_CHECK(level == expectedLevel, "alpha %d reads as level %d", expected, level);
    }

    typedef void (CCorvaneDrawIt::*SceneColorSetter)(int, int, unsigned char, unsigned char,
                                                     unsigned char);
    typedef void (CCorvaneDrawIt::*SceneColorGetter)(int, int, unsigned char&, unsigned char&,
                                                     unsigned char&);

    void SetColor() {
        // The order has to follow the colour numbers of GetColorByIndex, since the same index
        // picks the setter here and the colour that is read back. The table of getters below
        // follows the same order.
        static const SceneColorSetter kSetters[7] = {
            &CCorvaneDrawIt::SetModelColor,        &CCorvaneDrawIt::SetNodeColor,
            &CCorvaneDrawIt::SetEdgeColor,         &CCorvaneDrawIt::SetFeatureEdgeColor,
            &CCorvaneDrawIt::SetBoundaryEdgeColor, &CCorvaneDrawIt::SetNormalVectorColor,
            &CCorvaneDrawIt::SetBBoxColor};
        int code, index;
        PickPlace(code, index);
        const unsigned c = m_in.Pick(7);
        // The elements of a braced list are evaluated from left to right, so the three bytes are
        // read from the input in a fixed order.
        const unsigned char rgb[3] = {m_in.U8(), m_in.U8(), m_in.U8()};
        Basic* meshset = m_slots.At(code, index);
        (m_scene.get()->*kSetters[c])(code, index, rgb[0], rgb[1], rgb[2]);
        if (!meshset || !Quiet()) return;
        m_model.modified = true;
        unsigned char out[3];
        meshset->GetColorByIndex(static_cast<int>(c), out[0], out[1], out[2]);
        SCENE_CHECK(out[0] == rgb[0] && out[1] == rgb[1] && out[2] == rgb[2],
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
        // Both arrays start with the same three different values, so for an empty place the getter
        // has to leave its arguments as they were.
        unsigned char out[3] = {7, 8, 9};
        (m_scene.get()->*kGetters[c])(code, index, out[0], out[1], out[2]);
        unsigned char expected[3] = {7, 8, 9};
        if (Basic* meshset = m_slots.At(code, index)) {
            meshset->GetColorByIndex(static_cast<int>(c), expected[0], expected[1], expected[2]);
        }
        SCENE_CHECK(out[0] == expected[0] && out[1] == expected[1] && out[2] == expected[2],
                    "colour %u read from (%d, %d)", c, code, index);
    }

    void Flags() {
        FuzzScene& scene = *m_scene;
        int code, index;
        PickPlace(code, index);
        Basic* meshset = m_slots.At(code, index);
        // Starts as true because these getters have to write false for an empty place, unlike the
        // colour and representation getters, which leave their arguments alone.
        bool value = true;
        switch (m_in.Pick(5)) {
            case 0:
                scene.GetVisibility(code, index, value);
                SCENE_CHECK(value == (meshset && meshset->GetVisibility()), "GetVisibility");
                break;
            case 1:
                scene.GetDrawAxis(code, index, value);
                SCENE_CHECK(value == (meshset && meshset->GetDrawAxis()), "GetDrawAxis");
                break;
            case 2:
                scene.GetDrawBBox(code, index, value);
                SCENE_CHECK(value == (meshset && meshset->GetDrawBBox()), "GetDrawBBox");
                break;
            case 3: {
                const bool draw = m_in.Bool();
                scene.SetDrawAxis(code, index, draw);
                SCENE_CHECK(!meshset || meshset->GetDrawAxis() == draw, "SetDrawAxis");
                break;
            }
            default: {
                const bool draw = m_in.Bool();
                scene.SetDrawBBox(code, index, draw);
                SCENE_CHECK(!meshset || meshset->GetDrawBBox() == draw, "SetDrawBBox");
                break;
            }
        }
    }

    // The five flags hold at least every visited meshset's entry: the scene's own rules only
    // ever add to them. A section tool only ever hides a supported function.
    void CheckFlags(const std::vector<Basic*>& visits) {
        if (!Quiet()) return;
        // Listed in the same order as the flags in the array below, as one index is used for both.
        static const eFunctionSupportTable kEntries[5] = {FunctionResultValid, FunctionAnalysisItem,
                                                          FunctionClipping, FunctionSlicing,
                                                          FunctionIsoSurface};
        const FuzzScene& scene = *m_scene;
        const bool actual[5] = {scene.m_resultValid, scene.m_analysisItem, scene.m_supportClipping,
                                scene.m_supportSlicing, scene.m_supportIsoSurface};
        for (Basic* meshset : visits) {
            for (int i = 0; i < 5; ++i) {
                // Tested in one direction only: a flag that is on although no meshset grants it
                // passes, because the scene may add support by its own rules.
                SCENE_CHECK(actual[i] || !meshset->IsFunctionSupportable(kEntries[i]),
                            "scene flag %d is off while a visited meshset grants it", i);
            }
        }
    }

    // What must hold after every step.
    void Check() {
        m_world.CheckAll();
        FuzzScene& scene = *m_scene;
        // Once the model has been taken from the scene, the comparisons of solver, alpha,
        // animation and modified state agree with it by construction. The range and the box are
        // still tested in full, as they are derived from the meshsets.
        if (m_world.actionsRun() != m_stepActions) {
            // A host action may have run any scene operation: take up what the scene holds.
            m_model.solver = scene.GetSolverType();
            m_model.hasSettings = scene.HasSettings();
            m_model.modified = scene.IsModified();
            scene.GetDrawItAlpha(m_model.drawItAlpha);
            scene.GetAnimationOptions(m_model.animation);
        }
        m_world.BeginChecks();
        CORVANE_FUZZ_CHECK(scene.GetSolverType() == m_model.solver, "scene solver %d, expected %d",
                           scene.GetSolverType(), m_model.solver);
        CORVANE_FUZZ_CHECK(scene.IsModified() == m_model.modified, "IsModified");
        unsigned char alpha = 0;
        scene.GetDrawItAlpha(alpha);
        // Starts as the opposite of the expected value, so a getter that writes nothing is
        // noticed.
        bool animation = !m_model.animation;
        scene.GetAnimationOptions(animation);
        CORVANE_FUZZ_CHECK(alpha == m_model.drawItAlpha && animation == m_model.animation,
                           "scene alpha or animation option");
        const std::vector<Basic*> visits = m_slots.Walk();
        CheckRange(visits);
        CheckBox(visits);
        m_world.EndChecks();
    }

    // The scene's range unites ranges the meshsets report (their hosts' overrides included)
    // and adjusts the result for the selection: it is found when a visible meshset holds an
    // ordered range and never when none does, it is never inverted and never NaN, and asking
    // again gives the same bits.
    void CheckRange(const std::vector<Basic*>& visits) {
        // Two bounds and not one exact answer: if only hidden meshsets hold a range, the scene may
        // report one or not, and both checks pass.
        bool visibleHolds = false, anyHolds = false;
        for (Basic* meshset : visits) {
            double lo = 0, hi = 0;
            // Written as a negated comparison so that NaN is skipped along with inverted ranges: a
            // comparison with NaN is false.
            if (!meshset->GetResultRange(lo, hi) || !meshset->HasResultRange() || !(lo <= hi))
                continue;
            anyHolds = true;
            visibleHolds = visibleHolds || meshset->GetVisibility();
        }
        // Values that an answer without a range must replace, since the scene has to write 0 and 0
        // in that case.
        double min = -7, max = -7;
        const bool found = m_scene->GetResultRange(min, max);
        CORVANE_FUZZ_CHECK(!visibleHolds || found, "a visible meshset holds a range, none found");
        CORVANE_FUZZ_CHECK(anyHolds || !found, "a range found where no meshset holds one");
        if (found) {
            CORVANE_FUZZ_CHECK(min <= max, "valid scene range [%g, %g] is inverted or NaN", min,
                               max);
        } else {
            CORVANE_FUZZ_CHECK(min == 0.0 && max == 0.0, "no range, yet [%g, %g]", min, max);
        }
        double again[2] = {-7, -7};
        const bool foundAgain = m_scene->GetResultRange(again[0], again[1]);
        // Compares the bytes, as == would take 0.0 and -0.0 for equal and miss a change of sign
        // between the two answers.
        CORVANE_FUZZ_CHECK(foundAgain == found && std::memcmp(&again[0], &min, sizeof min) == 0 &&
                               std::memcmp(&again[1], &max, sizeof max) == 0,
                           "the scene range changed between two questions");
    }

    // The scene box holds the box of every visible meshset whose box holds something, and the
    // coordinates of their nodes where the box is current; without one it is the unit box.
    void CheckBox(const std::vector<Basic*>& visits) {
        // Starts inverted, with each lower bound above its upper one, so the first box that counts
        // replaces the bounds.
        double inner[6] = {1e300, -1e300, 1e300, -1e300, 1e300, -1e300};
        bool expectedFound = false;
        std::vector<MeshsetEntry> counted;
        for (Basic* meshset : visits) {
            if (!meshset->GetVisibility()) continue;
            double b[6];
            meshset->GetBBox(b[0], b[1], b[2], b[3], b[4], b[5]);
            // An inverted axis marks a box that holds nothing, and NaN fails the comparison too.
            // Such a meshset neither extends the expected box nor makes the scene report one.
            if (!(b[0] <= b[1] && b[2] <= b[3] && b[4] <= b[5])) continue;
            for (int axis = 0; axis < 3; ++axis) {
                inner[2 * axis] = std::fmin(inner[2 * axis], b[2 * axis]);
                inner[2 * axis + 1] = std::fmax(inner[2 * axis + 1], b[2 * axis + 1]);
            }
            expectedFound = true;
            counted.push_back(*m_world.Find(meshset));
        }
        double box[6];
        const bool found = m_scene->GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
        CORVANE_FUZZ_CHECK(found == expectedFound, "scene box found %d, expected %d", found,
                           expectedFound);
        for (int axis = 0; axis < 3; ++axis) {
            const double lo = box[2 * axis], hi = box[2 * axis + 1];
            if (!found) {
                // An axis without any counted box has to read exactly 0 to 1.
                CORVANE_FUZZ_CHECK(lo == 0.0 && hi == 1.0, "no box, yet [%g, %g] on axis %d", lo,
                                   hi, axis);
                continue;
            }
            // Containment and not equality: the scene's box may be larger than the union of the
            // boxes, but must not cut into it.
            CORVANE_FUZZ_CHECK(lo <= inner[2 * axis] && inner[2 * axis + 1] <= hi,
                               "scene box [%g, %g] on axis %d misses a meshset's [%g, %g]", lo, hi,
                               axis, inner[2 * axis], inner[2 * axis + 1]);
        }
        if (!found) return;
        // Every finite coordinate of a counted meshset whose box is current lies inside.
        for (const MeshsetEntry& entry : counted) {
            // If the box is not current, the nodes may have moved since it was computed, so their
            // coordinates say nothing about it.
            if (!entry.state->boxFresh) continue;
            for (unsigned int h : m_world.VertexHandles(entry)) {
                const double* xyz = m_world.db.NodeCoordinates(h);
                if (!xyz) continue;
                for (int axis = 0; axis < 3; ++axis) {
                    const double c = xyz[axis];
                    // No box can contain an infinite or NaN coordinate, so the other axes of the
                    // node are tested without it.
                    if (!std::isfinite(c)) continue;
                    CORVANE_FUZZ_CHECK(box[2 * axis] <= c && c <= box[2 * axis + 1],
                                       "%s: node %u at %g outside the scene box [%g, %g]",
                                       entry.kind->name, h, c, box[2 * axis], box[2 * axis + 1]);
                }
            }
        }
    }

    ByteReader& m_in;
    FuzzWorld m_world;
    // Host actions counted at the start of the step, for Check(). The next member holds the count
    // at the start of the scene operation, for Quiet().
    unsigned int m_stepActions = 0;
    unsigned int m_opActions = 0;
    SceneSlots m_slots;
    // Stays empty, as no method places anything in it; m_spare answers from it.
    SceneSlots m_emptySlots;
    std::unique_ptr<FuzzScene> m_scene;
    std::unique_ptr<FuzzScene> m_spare;
    bool m_flagOp = false;  // the step's scene operation computes the scene's flags
    SceneModel m_model;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // libFuzzer calls this optional function once at startup, so the setting holds for the inputs
    // that follow.
    corvane_fuzz::g_playHugeRanges = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader and the harness are new for each input, so world, slots and scene start afresh.
    // The harness keeps a reference to the reader and is declared after it, which means it is
    // destroyed first.
    ByteReader in(data, size);
    SceneHarness harness(in);
    harness.Run();
    return 0;
}
