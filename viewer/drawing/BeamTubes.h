// Beams (line elements with a diameter) as tubes: a prism of kTubeSides sides around each
// segment, a flat cap where a beam ends, and a ball where beams meet at an angle or change
// diameter, so that a runner reads as one closed pipe. Every corner carries the node whose value
// it takes, so that tubes are coloured by the result along the beam like faces. Segments without
// a diameter stay lines. Built once from the meshset's segments and the node coordinates.
#ifndef CORVANE_VIEW_BEAM_TUBES_H
#define CORVANE_VIEW_BEAM_TUBES_H

#include "drawing/SurfaceGeometry.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace corvane_view {

constexpr int kTubeSides = 10;

// A segment drawn as a tube: its end nodes and radius (model units).
struct TubeSegment {
    unsigned int nodeA, nodeB;
    double radius;
};

struct BeamTubes {
    std::vector<double> positions;           // 9 per triangle: x, y, z of each corner
    std::vector<float> normals;              // 9 per triangle: outward unit normal of each corner
    std::vector<unsigned int> nodes;         // 3 per triangle: the node a corner's value is of
    std::vector<unsigned int> lineSegments;  // 2 node handles per segment drawn as a line
    std::vector<TubeSegment> segments;       // the segments drawn as tubes

    std::size_t TriangleCount() const { return nodes.size() / 3; }
};

// The directions from a tube's axis to the corners of its ring, in order round the axis;
// axis is of unit length. Collinear segments, whichever way they run, get the same ring.
void TubeRingDirections(const glm::dvec3& axis, glm::dvec3 (&directions)[kTubeSides]);

// Segment s (nodes lines[2s], lines[2s+1]) is a tube of diameters[s] when that is a positive
// finite number and its ends are apart; otherwise (diameters shorter than the segments
// included) it is left a line. Segments naming an unknown node are left out.
BeamTubes BuildBeamTubes(const std::vector<unsigned int>& lines,
                         const std::vector<double>& diameters, const NodeLookup& nodes);

}  // namespace corvane_view

#endif
