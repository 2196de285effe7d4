/*
 * Expands the library's colour list into a constant table that pairs a name with the scene's
 * getter and setter as member pointers. Lookups by name hand out pointers into that table, and a
 * colour change uses an entry's position there as part of its key.
 */
#include "window/SceneColors.h"

#include "window/WindowState.h"

#include <strings.h>

#include <iterator>

namespace corvane_view {
namespace {

using CorvaneDrawIt::CCorvaneDrawIt;

// An entry named Model becomes {"Model", &GetModelColor, &SetModelColor} of the scene class; the
// list's other two arguments are ignored.
#define CORVANE_VIEW_SCENE_COLOR(Name, member, index) \
    {#Name, &CCorvaneDrawIt::Get##Name##Color, &CCorvaneDrawIt::Set##Name##Color},
const SceneColor kSceneColors[] = {CORVANE_DRAWIT_COLORS(CORVANE_VIEW_SCENE_COLOR)};
#undef CORVANE_VIEW_SCENE_COLOR

}  // namespace

const SceneColor* SceneColorsBegin() { return kSceneColors; }
const SceneColor* SceneColorsEnd() { return kSceneColors + std::size(kSceneColors); }

const SceneColor* FindSceneColor(const std::string& name) {
    for (const SceneColor& color : kSceneColors) {
        if (strcasecmp(color.name, name.c_str()) == 0) return &color;
    }
    return nullptr;
}

std::string SceneColorNameList() {
    std::string list;
    for (const SceneColor& color : kSceneColors)
        list += (list.empty() ? "" : ", ") + std::string(color.name);
    return list;
}

void SetMeshsetColor(WindowState& state, int code, int index, const SceneColor& color,
                     const Rgb& rgb) {
    (state.session.scene.get()->*color.set)(code, index, rgb[0], rgb[1], rgb[2]);
    // The position comes from pointer subtraction, so color must refer to an entry of kSceneColors
    // itself, not to a copy. Setting the same colour of a meshset again replaces its earlier
    // change.
    state.colorChanges[{code, index, static_cast<int>(&color - kSceneColors)}] = rgb;
    state.SceneChanged();
}

}  // namespace corvane_view
