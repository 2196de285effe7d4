// The six element shapes a meshset collects, in the order connectivity is built and the value
// range is walked, with the number of corner nodes read from each element.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_ELEMENT_SHAPES_H
#define CORVANE_DRAWIT_SRC_MESHSET_ELEMENT_SHAPES_H

#include <moab/EntityType.hpp>

namespace CorvaneDrawIt {
namespace meshset {

struct ElementShape {
    moab::EntityType type;
    int cornerNodes;
};

// Index i of this table is also the index of the shape's list (CCorvaneMeshsetBasic::ListOfShape).
constexpr ElementShape kElementShapes[] = {
    {moab::MBTRI, 3},      //
    {moab::MBQUAD, 4},     //
    {moab::MBTET, 4},      //
    {moab::MBPYRAMID, 5},  //
    {moab::MBPRISM, 6},    //
    {moab::MBHEX, 8},      //
};
constexpr int kElementShapeCount = sizeof(kElementShapes) / sizeof(kElementShapes[0]);
static_assert(kElementShapeCount == 6, "a meshset keeps six connectivity lists");

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
