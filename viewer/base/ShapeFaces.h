// The faces of each element shape, by corner index, in MOAB's (and gmsh's) corner order: what
// the surface of a meshset is found from, and what tells whether a surface element only lies on
// the skin of volume elements.
#ifndef CORVANE_VIEW_SHAPE_FACES_H
#define CORVANE_VIEW_SHAPE_FACES_H

#include "base/MeshModel.h"

namespace corvane_view {

struct FaceDef {
    int cornerCount;
    int corner[4];
};
struct ShapeFaces {
    int faceCount;
    FaceDef face[6];
};
// Volume faces are listed with their corners turned outward for an element of positive volume;
// the surface code does not rely on it and orients each face from the element's centre.
constexpr ShapeFaces kShapeFaces[] = {
    /* Tri     */ {1, {{3, {0, 1, 2}}}},
    /* Quad    */ {1, {{4, {0, 1, 2, 3}}}},
    /* Tet     */ {4, {{3, {0, 2, 1}}, {3, {0, 1, 3}}, {3, {0, 3, 2}}, {3, {1, 2, 3}}}},
    /* Pyramid */
    {5, {{4, {0, 3, 2, 1}}, {3, {0, 1, 4}}, {3, {1, 2, 4}}, {3, {2, 3, 4}}, {3, {3, 0, 4}}}},
    /* Prism   */
    {5, {{3, {0, 2, 1}}, {3, {3, 4, 5}}, {4, {0, 1, 4, 3}}, {4, {1, 2, 5, 4}}, {4, {2, 0, 3, 5}}}},
    /* Hex     */
    {6,
     {{4, {0, 3, 2, 1}},
      {4, {4, 5, 6, 7}},
      {4, {0, 1, 5, 4}},
      {4, {1, 2, 6, 5}},
      {4, {2, 3, 7, 6}},
      {4, {3, 0, 4, 7}}}},
};
static_assert(sizeof(kShapeFaces) / sizeof(kShapeFaces[0]) == kShapeCount, "one row per shape");

}  // namespace corvane_view

#endif
