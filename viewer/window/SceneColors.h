// The seven colours of a meshset as the scene forwards them, from the library's list, and the
// changes of them made in the window (the Item types panel or the script's "color"), which the
// window keeps so that a saved session carries them.
#ifndef CORVANE_VIEW_SCENE_COLORS_H
#define CORVANE_VIEW_SCENE_COLORS_H

#include "base/Rgb.h"

#include <CorvaneDrawIt/CorvaneDrawIt.h>

#include <string>

namespace corvane_view {

struct WindowState;

struct SceneColor {
    const char* name;  // the library's name: Model, Node, Edge, FeatureEdge, ...
    void (CorvaneDrawIt::CCorvaneDrawIt::*get)(int, int, unsigned char&, unsigned char&,
                                               unsigned char&);
    void (CorvaneDrawIt::CCorvaneDrawIt::*set)(int, int, unsigned char, unsigned char,
                                               unsigned char);
};

const SceneColor* SceneColorsBegin();
const SceneColor* SceneColorsEnd();
// The colour of a name, compared without regard to case; null for none.
const SceneColor* FindSceneColor(const std::string& name);
// "Model, Node, ...", for messages.
std::string SceneColorNameList();

// Sets the colour of the meshset index of the item type code through the scene, keeps the
// change for the session and marks the scene changed.
void SetMeshsetColor(WindowState& state, int code, int index, const SceneColor& color,
                     const Rgb& rgb);

}  // namespace corvane_view

#endif
