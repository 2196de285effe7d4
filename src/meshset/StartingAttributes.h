// Attribute values every meshset starts from, shared by the constructors and SetAttribute.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_STARTING_ATTRIBUTES_H
#define CORVANE_DRAWIT_SRC_MESHSET_STARTING_ATTRIBUTES_H

#include <CorvaneDrawIt/MeshsetBasic.h>

namespace CorvaneDrawIt {
namespace meshset {

// Colours as (red, green, blue), by colour index.
const unsigned char kStartingColors[][3] = {
    {255, 255, 198},  // model
    {138, 0, 0},      // node
    {0, 128, 192},    // edge
    {128, 128, 128},  // feature edge
    {255, 255, 0},    // boundary edge
    {255, 100, 30},   // normal vector
    {255, 0, 0},      // bounding box
};
static_assert(sizeof(kStartingColors) / sizeof(kStartingColors[0]) ==
                  CCorvaneMeshsetBasic::kColorCount,
              "one starting colour per colour index");

const double kNoAverageEdgeLength = -1.0;

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
