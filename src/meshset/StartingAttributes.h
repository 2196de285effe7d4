// Attribute values every meshset starts from, shared by the constructors and SetAttribute.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_STARTING_ATTRIBUTES_H
#define CORVANE_DRAWIT_SRC_MESHSET_STARTING_ATTRIBUTES_H

namespace CorvaneDrawIt {
namespace meshset {

// Colours as (red, green, blue), by colour index.
const unsigned char kStartingColors[7][3] = {
    {255, 255, 198},  // model
    {138, 0, 0},      // node
    {0, 128, 192},    // edge
    {128, 128, 128},  // feature edge
    {255, 255, 0},    // boundary edge
    {255, 100, 30},   // normal vector
    {255, 0, 0},      // bounding box
};

const unsigned char kOpaqueAlpha = 255;
const double kNoAverageEdgeLength = -1.0;

// A box to which no node has contributed: it widens nothing in a union.
const double kNoNodeBoxMin = 1e20;
const double kNoNodeBoxMax = -1e20;

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
