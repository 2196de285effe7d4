// Display settings the scene passes on to one meshset, named by (item type code, index), or to
// one type group. At a place without a meshset a setter does nothing and leaves the scene
// unmodified; a getter leaves its output as documented in Scene.h.
#include <CorvaneDrawIt/Scene.h>

#include "scene/MeshsetWalk.h"

namespace CorvaneDrawIt {

namespace {

// A call through a member pointer still dispatches virtually, so an overriding meshset is reached
// as by a direct call. SetVisibility returns a value and so does not fit this type, which is why
// it has its own body below.
typedef void (CCorvaneMeshsetBasic::*FlagSetter)(bool);
typedef bool (CCorvaneMeshsetBasic::*FlagGetter)() const;

// Serves the setters whose flag needs nothing further from the scene: the answer of WithMeshset is
// dropped, and neither m_modified nor OnSceneChanged is touched here.
void WriteMeshsetFlag(CCorvaneDrawIt& scene, int itemTypeCode, int index, FlagSetter setter,
                      bool value) {
    detail::WithMeshset(scene, itemTypeCode, index,
                        [=](CCorvaneMeshsetBasic& meshset) { (meshset.*setter)(value); });
}

// The output is false unless a meshset is there to answer.
void ReadMeshsetFlag(CCorvaneDrawIt& scene, int itemTypeCode, int index, FlagGetter getter,
                     bool& value) {
    value = false;
    // Captured by reference, because the answer has to land in the caller's variable.
    detail::WithMeshset(scene, itemTypeCode, index,
                        [&](CCorvaneMeshsetBasic& meshset) { value = (meshset.*getter)(); });
}

}  // namespace

void CCorvaneDrawIt::SetRepresentation(int itemTypeCode, int index,
                                       eRepresentation representation) {
    // The answer of WithMeshset alone decides about m_modified; the old representation is not
    // compared, so setting the same one again marks the scene too. The second argument is true as
    // in SetAllMeshsetRepresentation, while SetCurrentAnalysisResult passes false.
    if (detail::WithMeshset(*this, itemTypeCode, index, [=](CCorvaneMeshsetBasic& meshset) {
            meshset.SetRepresentation(representation, true);
        })) {
        m_modified = true;
    }
}

// Unlike ReadMeshsetFlag this presets nothing: without a meshset the caller's variable keeps what
// it held, so it should be initialised before the call.
void CCorvaneDrawIt::GetRepresentation(int itemTypeCode, int index,
                                       eRepresentation& representation) {
    detail::WithMeshset(*this, itemTypeCode, index, [&](CCorvaneMeshsetBasic& meshset) {
        meshset.GetRepresentation(representation);
    });
}

// One setter and one getter body serve the seven colours of CORVANE_DRAWIT_COLORS.
#define CORVANE_DRAWIT_SCENE_COLOR_ACCESSORS(Name, member, colorIndex)                           \
    void CCorvaneDrawIt::Set##Name##Color(int itemTypeCode, int index, unsigned char r,          \
                                          unsigned char g, unsigned char b) {                    \
        if (detail::WithMeshset(*this, itemTypeCode, index, [=](CCorvaneMeshsetBasic& meshset) { \
                meshset.SetColorByIndex(colorIndex, r, g, b);                                    \
            })) {                                                                                \
            m_modified = true;                                                                   \
        }                                                                                        \
    }                                                                                            \
    void CCorvaneDrawIt::Get##Name##Color(int itemTypeCode, int index, unsigned char& r,         \
                                          unsigned char& g, unsigned char& b) {                  \
        detail::WithMeshset(*this, itemTypeCode, index, [&](CCorvaneMeshsetBasic& meshset) {     \
            meshset.GetColorByIndex(colorIndex, r, g, b);                                        \
        });                                                                                      \
    }

// Expands to one Set and one Get method per row of the list, with the row's Name pasted into the
// method names, so a text search for a full name finds no body here. The member argument goes
// unused; colorIndex alone picks the colour. As with the representation, setters mark m_modified
// and getters leave r, g and b alone where no meshset is.
CORVANE_DRAWIT_COLORS(CORVANE_DRAWIT_SCENE_COLOR_ACCESSORS)

#undef CORVANE_DRAWIT_SCENE_COLOR_ACCESSORS

bool CCorvaneDrawIt::SetVisibility(int itemTypeCode, int index, bool visible) {
    // Stays false where no meshset is found, so the caller gets false and no scene change is
    // announced.
    bool changed = false;
    detail::WithMeshset(*this, itemTypeCode, index, [&](CCorvaneMeshsetBasic& meshset) {
        changed = meshset.SetVisibility(visible);
    });
    // Called after WithMeshset has returned, and only if the meshset reported a change.
    if (changed) OnSceneChanged();
    return changed;
}

// A missing meshset reads as false, the same as a hidden one; callers cannot tell the two apart
// from the output.
void CCorvaneDrawIt::GetVisibility(int itemTypeCode, int index, bool& visible) {
    ReadMeshsetFlag(*this, itemTypeCode, index, &CCorvaneMeshsetBasic::GetVisibility, visible);
}

void CCorvaneDrawIt::SetDrawAxis(int itemTypeCode, int index, bool draw) {
    WriteMeshsetFlag(*this, itemTypeCode, index, &CCorvaneMeshsetBasic::SetDrawAxis, draw);
}

void CCorvaneDrawIt::GetDrawAxis(int itemTypeCode, int index, bool& draw) {
    ReadMeshsetFlag(*this, itemTypeCode, index, &CCorvaneMeshsetBasic::GetDrawAxis, draw);
}

void CCorvaneDrawIt::SetDrawBBox(int itemTypeCode, int index, bool draw) {
    WriteMeshsetFlag(*this, itemTypeCode, index, &CCorvaneMeshsetBasic::SetDrawBBox, draw);
}

void CCorvaneDrawIt::GetDrawBBox(int itemTypeCode, int index, bool& draw) {
    ReadMeshsetFlag(*this, itemTypeCode, index, &CCorvaneMeshsetBasic::GetDrawBBox, draw);
}

void CCorvaneDrawIt::SetShowTips(int itemTypeCode, bool show) {
    // Begun before the walk, so that a scene-wide operation started from within a meshset call can
    // stop the rest of it.
    const detail::OperationRun run(m_sceneOperationGeneration);
    detail::WalkTypeGroup(
        *this, itemTypeCode, [show](CCorvaneMeshsetBasic& meshset) { meshset.SetShowTips(show); },
        run);
}

// The first meshset of the group speaks for it; the count is not asked.
bool CCorvaneDrawIt::GetShowTips(int itemTypeCode) {
    bool show = false;
    // With tips on at index 0 and off at index 1 the answer is true; an empty group gives false.
    ReadMeshsetFlag(*this, itemTypeCode, 0, &CCorvaneMeshsetBasic::GetShowTips, show);
    return show;
}

}  // namespace CorvaneDrawIt
