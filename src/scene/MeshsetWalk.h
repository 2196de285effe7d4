// How the scene reaches its meshsets. The scene stores none: every scene-wide operation walks
// item type codes 0 to 35 in ascending order, asks each code's count once and visits the indices
// 0 to count - 1, skipping null entries; every per-meshset operation asks for one place. Nothing
// is cached, so each walk sees the meshsets the host holds at that moment.
#ifndef CORVANE_DRAWIT_SRC_SCENE_MESHSET_WALK_H
#define CORVANE_DRAWIT_SRC_SCENE_MESHSET_WALK_H

#include <CorvaneDrawIt/ItemTypes.h>
#include <CorvaneDrawIt/MeshsetBasic.h>
#include <CorvaneDrawIt/Scene.h>

namespace CorvaneDrawIt {
namespace detail {

// Whether a walk goes on: always, for the scene's queries.
struct Always {
    bool operator()() const { return true; }
};

// A scene-wide operation under way. It goes on while no other scene-wide operation, nor an
// assignment into the scene, has begun since it started: one begun from inside it (from a hook,
// a host call or a progress report) wins, and the outer one stops before its next meshset.
class OperationRun {
public:
    explicit OperationRun(RunCounter& runs) : m_runs(&runs), m_run(runs.Begin()) {}
    bool operator()() const { return !m_runs->Superseded(m_run); }

private:
    const RunCounter* m_runs;
    unsigned int m_run;
};

// Visits every meshset of one type group while goOn() holds, asked after every host call; a
// count of 0 or less visits nothing. Returns true when a meshset was visited.
template <class Visit, class GoOn = Always>
bool WalkTypeGroup(CCorvaneDrawIt& scene, int itemTypeCode, Visit&& visit, const GoOn& goOn = {}) {
    const int count = scene.GetMeshsetCount(itemTypeCode);
    bool visited = false;
    for (int index = 0; index < count && goOn(); ++index) {
        CCorvaneMeshsetBasic* meshset = scene.GetMeshset(itemTypeCode, index);
        if (meshset == nullptr || !goOn()) continue;
        visit(*meshset);
        visited = true;
    }
    return visited;
}

// Visits every meshset of the scene while goOn() holds and calls afterCode(itemTypeCode) once
// each code is done, whether or not it had meshsets. Returns true when a meshset was visited.
template <class Visit, class AfterCode, class GoOn = Always>
bool WalkMeshsets(CCorvaneDrawIt& scene, Visit&& visit, AfterCode&& afterCode,
                  const GoOn& goOn = {}) {
    bool visited = false;
    for (int itemTypeCode = 0; itemTypeCode < kItemTypeCodeCount && goOn(); ++itemTypeCode) {
        if (WalkTypeGroup(scene, itemTypeCode, visit, goOn)) visited = true;
        if (goOn()) afterCode(itemTypeCode);
    }
    return visited;
}

template <class Visit>
bool WalkMeshsets(CCorvaneDrawIt& scene, Visit&& visit) {
    return WalkMeshsets(scene, visit, [](int) {});
}

// The walk of a scene-wide operation: stops before the next meshset once superseded.
template <class Visit>
bool WalkMeshsetsOf(const OperationRun& run, CCorvaneDrawIt& scene, Visit&& visit) {
    return WalkMeshsets(
        scene, visit, [](int) {}, run);
}

// Runs body(); should an exception of a host call leave it, runs repair() (which brings the
// scene's summaries in line with the meshsets as the exception left them) and lets the very
// same exception go on to the caller. Nothing is swallowed or translated; should repair() itself
// meet a host exception, that one goes on instead.
template <class Body, class Repair>
void RepairingOnException(Body&& body, Repair&& repair) {
    try {
        body();
    } catch (...) {
        repair();
        throw;
    }
}

// Runs use(meshset) on the meshset at one place; returns false, running nothing, without one.
// The place is passed to the host as the caller gave it.
template <class Use>
bool WithMeshset(CCorvaneDrawIt& scene, int itemTypeCode, int index, Use&& use) {
    CCorvaneMeshsetBasic* meshset = scene.GetMeshset(itemTypeCode, index);
    if (meshset == nullptr) return false;
    use(*meshset);
    return true;
}

}  // namespace detail
}  // namespace CorvaneDrawIt

#endif
