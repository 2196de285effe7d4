// What both harnesses share: the host's mesh database (the test database of tests/support),
// its meshset objects and result vectors, the operations an input can drive on them, the host
// actions that call back into the library from inside its host calls, and the invariants of a
// single meshset.
#ifndef CORVANE_FUZZ_WORLD_H
#define CORVANE_FUZZ_WORLD_H

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "ByteReader.h"
#include "FuzzMeshset.h"
#include "TestMeshDatabase.h"

namespace corvane_fuzz {

// Whether a host may answer ranges too long for memory: only under libFuzzer, whose run sets
// the sanitizer's allocation limit (scripts/ci/fuzz.sh), so that such an allocation fails at
// once; a plain replay would try to allocate gigabytes.
extern bool g_playHugeRanges;

// The test database, able to answer one element query with an interval too long for memory.
class FuzzDatabase final : public corvane_test::TestMeshDatabase {
public:
    // The next element query (any type but vertices) answers one interval of this many handles.
    unsigned int hugeAnswer = 0;
    // Told of each such answer.
    std::function<void(moab::EntityType)> onHugeAnswer;

    int GetEntitiesOfType(unsigned int meshsetHandle, moab::EntityType type, moab::Range& entities,
                          bool recursive) override {
        const int status =
            TestMeshDatabase::GetEntitiesOfType(meshsetHandle, type, entities, recursive);
        if (hugeAnswer == 0 || type == moab::MBVERTEX) return status;
        entities.clear();
        entities.insert(1u, hugeAnswer);
        hugeAnswer = 0;
        if (onHugeAnswer) onHugeAnswer(type);
        return status;
    }
};

struct MeshsetEntry {
    Basic* meshset;
    FuzzState* state;
    const MeshsetKind* kind;
};

class FuzzWorld final : public FuzzHost {
public:
    static constexpr std::size_t kMaxMeshsets = 10;
    static constexpr std::size_t kMaxValueVectors = 6;

    explicit FuzzWorld(ByteReader& in);
    ~FuzzWorld();
    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

    // Builds the starting host model: nodes, meshsets, elements, colours, materials, values.
    void Build();

    // One change of the host's mesh database, result values or hostile behaviour.
    void MeshOp();
    // Creates, copies, assigns or destroys a meshset object. Returns the index of a new object,
    // or -1.
    int LifecycleOp();
    // One operation on one meshset object, with its immediate checks.
    void MeshsetOp(MeshsetEntry entry);

    // The invariants of every meshset object.
    void CheckAll();
    // The bound range against a plain walk over the lists, bit for bit.
    void CheckBinding(const MeshsetEntry& entry);

    // The handles of a meshset's nodes in the host database (none without an interface).
    std::vector<unsigned int> VertexHandles(const MeshsetEntry& entry) const;

    std::vector<double>* PickValues();
    // A solver type: the solid solvers as often as the shell solver, sometimes any code.
    int PickSolver();
    MeshsetEntry* Find(Basic* meshset);

    // The lists' rebuild and clean, tracked so that CheckAll knows what they must hold.
    void TrackedRebuild(MeshsetEntry entry);
    void TrackedClean(MeshsetEntry entry);

    // Host actions count; an operation during which one ran skips its immediate checks.
    unsigned int actionsRun() const { return m_actionsRun; }
    // How many host exceptions the harness has thrown.
    unsigned int throwsRun() const { return m_throwsRun; }
    unsigned int ActionsRun() const override { return m_actionsRun; }
    // While checks run, no host action fires.
    void BeginChecks() { ++m_depth; }
    void EndChecks() { --m_depth; }

    // FuzzHost
    void Hook(HostHook hook) override;
    void Rebuild(Basic* meshset) override;
    void BoxInterrupted(Basic* meshset, const Box& before, unsigned int actionsBefore) override;
    void SelectionInterrupted(Basic* meshset, const Selection& before, const Selection& asked,
                              const Box& rangeBefore, bool foundBefore,
                              unsigned int actionsBefore) override;

    // Selections asked of the scene: any meshset the scene reaches may hold one.
    std::set<Selection> sceneSelections;
    // A host exception reached the top of a step.
    unsigned int exceptionsCaught = 0;

    // The scene harness's part of the host: it hears of destroyed and created objects and
    // plays scene-wide host actions.
    struct SceneSide {
        virtual void Destroyed(Basic* meshset) = 0;
        virtual void Created(const MeshsetEntry& entry) = 0;
        virtual void SceneAction() = 0;
        // Copy-assigns another scene object into the scene.
        virtual void AssignScene() = 0;

    protected:
        ~SceneSide() {}
    };
    SceneSide* scene = nullptr;

    FuzzDatabase db;
    std::vector<MeshsetEntry> pool;
    std::vector<std::unique_ptr<std::vector<double>>> values;

private:
    ByteReader& m_in;
    std::vector<int> m_childOfMeshset;  // child id of each database meshset, in order
    int m_depth = 0;                    // host actions do not nest, but for scene-wide ones
    int m_constructing = 0;             // no storage is freed while a meshset is being built
    // The objects whose tracked rebuild runs, innermost last; null while one is being built.
    std::vector<FuzzState*> m_rebuilding;
    std::vector<std::pair<FuzzState*, moab::EntityType>> m_hugeAnswers;
    unsigned int m_meshEpoch = 0;  // counts changes of what a rebuild would collect
    unsigned int m_actionsRun = 0;
    unsigned int m_throwsRun = 0;
    int m_armedPoint = -1;  // database call, or hook after them; -1 disarmed
    unsigned int m_countdown = 0;
    bool m_rearm = false;
    // The pair each set of choice inputs selected first: later choices must agree.
    std::map<std::tuple<int, int, int>, std::pair<Basic::PipelineFn, Basic::PipelineFn>> m_choices;

    void Trigger(int point);
    void HostAction();
    void CheckMeshset(const MeshsetEntry& entry);
    void CheckReconciled(const MeshsetEntry& entry);
    void CheckMeshsetBox(const MeshsetEntry& entry, bool found);
    void Snapshot(const MeshsetEntry& entry);
    MeshsetEntry Create(const MeshsetKind& kind, Nexil::CCorvaneInterface* pInterface, int childId);
    unsigned int PickNodeHandle();
    unsigned int PickElement();
    unsigned int PickDbMeshset();
    MeshsetEntry* PickEntry();
    std::vector<unsigned int> PickNodes(moab::EntityType type);
    void AddElement();
    void AddManyElements();
    void NewValues();
    void NewPatternValues();
    // After storage the lists may point into was freed: every object rebuilds its lists.
    void RebuildAll();
    void InvalidateBoxes();
    // Keeps the storage contract before freeing an element's node storage: every meshset whose
    // lists point into it, and every one an operation of which runs, is cleaned.
    void CleanBeforeFreeing(unsigned int element);
    std::set<const unsigned int*> LiveStorage() const;
    void Destroy(std::size_t index);
};

}  // namespace corvane_fuzz

#endif
