// Walls inside volumes: surface and line meshsets that lie inside the meshsets of volume
// elements around them (a sphere in a channel, an impeller in a tank) are hidden by the volume's
// skin unless the volume is drawn see-through.
#ifndef CORVANE_VIEW_INNER_WALLS_H
#define CORVANE_VIEW_INNER_WALLS_H

#include "host/HostMeshDatabase.h"
#include "scene/ViewerScene.h"

#include <string>

namespace corvane_view {

// The first visible meshset without volume elements whose nodes all lie strictly inside the
// bounding box of a visible meshset of volume elements, by its group's name (empty when there
// is none): a wall the volume would hide.
std::string FindInnerWall(const ViewerScene& scene, const HostMeshDatabase& database);

}  // namespace corvane_view

#endif
