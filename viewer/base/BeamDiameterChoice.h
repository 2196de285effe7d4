// What --beam-diameter asks for: the diameter of the line elements (beams) of one physical group
// or item type, or of all of them when the group is empty. A diameter of 0 keeps lines.
#ifndef CORVANE_VIEW_BEAM_DIAMETER_CHOICE_H
#define CORVANE_VIEW_BEAM_DIAMETER_CHOICE_H

#include <string>

namespace corvane_view {

struct BeamDiameterChoice {
    std::string group;      // a physical group name or an item type name; empty: every beam
    double diameter = 0.0;  // model units; 0: drawn as lines
};

}  // namespace corvane_view

#endif
