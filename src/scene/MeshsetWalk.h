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

// Visits every meshset of one type group; a count of 0 or less visits nothing. Returns true
// when a meshset was visited.
template <class Visit>
bool WalkTypeGroup(CCorvaneDrawIt& scene, int itemTypeCode, Visit&& visit) {
    const int count = scene.GetMeshsetCount(itemTypeCode);
    bool visited = false;
    for (int index = 0; index < count; ++index) {
        CCorvaneMeshsetBasic* meshset = scene.GetMeshset(itemTypeCode, index);
        if (meshset == nullptr) continue;
        visit(*meshset);
        visited = true;
    }
    return visited;
}

// Visits every meshset of the scene and calls afterCode(itemTypeCode) once each code is done,
// whether or not it had meshsets. Returns true when a meshset was visited.
template <class Visit, class AfterCode>
bool WalkMeshsets(CCorvaneDrawIt& scene, Visit&& visit, AfterCode&& afterCode) {
    bool visited = false;
    for (int itemTypeCode = 0; itemTypeCode < kItemTypeCodeCount; ++itemTypeCode) {
        if (WalkTypeGroup(scene, itemTypeCode, visit)) visited = true;
        afterCode(itemTypeCode);
    }
    return visited;
}

template <class Visit>
bool WalkMeshsets(CCorvaneDrawIt& scene, Visit&& visit) {
    return WalkMeshsets(scene, visit, [](int) {});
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
