// The entries of the colour key: each visible meshset that draws something, by its group's
// name (or its item type and number when the group has none), in the colour it is drawn in.
#ifndef CORVANE_VIEW_SCENE_COLOR_KEY_H
#define CORVANE_VIEW_SCENE_COLOR_KEY_H

#include "drawing/ColorKey.h"
#include "scene/ViewerScene.h"

#include <vector>

namespace corvane_view {

std::vector<ColorKeyEntry> SceneColorKey(const ViewerScene& scene);

}  // namespace corvane_view

#endif
