// The cut face of beams drawn as tubes: where the section plane passes through a tube's
// segment, the polygon it cuts from the segment's prism, with the result value interpolated
// between the segment's two nodes. Appended to the meshset's cap, so that a cut tube is closed
// like a cut solid and shows the value inside.
#ifndef CORVANE_VIEW_TUBE_SECTION_CAP_H
#define CORVANE_VIEW_TUBE_SECTION_CAP_H

#include "drawing/BeamTubes.h"
#include "drawing/SectionCap.h"
#include "drawing/SectionPlane.h"

#include <vector>

namespace corvane_view {

// values may be null (no result); a node outside it has no value. Segments naming an unknown
// node are left out.
void AppendTubeSectionCap(const BeamTubes& tubes, const NodeLookup& nodes,
                          const std::vector<double>* values, const SectionPlane& plane,
                          SectionCap& cap);

}  // namespace corvane_view

#endif
