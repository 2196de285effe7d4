// --beam-diameter: the diameter line elements are drawn with as tubes, by physical group or
// item type, or for all of them.
#ifndef CORVANE_VIEW_BEAM_DIAMETER_OPTION_H
#define CORVANE_VIEW_BEAM_DIAMETER_OPTION_H

#include "base/BeamDiameterChoice.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace corvane_view {

// Reads GROUP=D (GROUP a physical group or item type name) or a bare D (every beam); D a finite
// number of at least 0. Throws ViewerError(kExitUsage) for anything else.
BeamDiameterChoice ParseBeamDiameter(const std::string& text);

// Declares the repeatable option, appending to choices in the order given.
void AddBeamDiameterOption(CLI::App& app, std::vector<BeamDiameterChoice>& choices);

}  // namespace corvane_view

#endif
