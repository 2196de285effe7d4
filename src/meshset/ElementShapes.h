// The element shapes of the public list as a table the library indexes: index i is also the
// index of the shape's connectivity list (CCorvaneMeshsetBasic::ListOfShape).
#ifndef CORVANE_DRAWIT_SRC_MESHSET_ELEMENT_SHAPES_H
#define CORVANE_DRAWIT_SRC_MESHSET_ELEMENT_SHAPES_H

#include <CorvaneDrawIt/ElementShapes.h>

namespace CorvaneDrawIt {
namespace meshset {

struct ElementShape {
    moab::EntityType type;
    int cornerNodes;
};

#define CORVANE_DRAWIT_SHAPE_ROW(Shape, type, corners) {type, corners},
constexpr ElementShape kElementShapes[] = {CORVANE_DRAWIT_ELEMENT_SHAPES(CORVANE_DRAWIT_SHAPE_ROW)};
#undef CORVANE_DRAWIT_SHAPE_ROW
constexpr int kElementShapeCount = sizeof(kElementShapes) / sizeof(kElementShapes[0]);
static_assert(kElementShapeCount == 6, "a meshset keeps six connectivity lists");

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
