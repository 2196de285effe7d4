// Finds the elements of the mesh that hold a point and the weights that interpolate node
// values there: volume elements (tetrahedra, and pyramids, prisms and hexahedra split into
// tetrahedra, so that a linear field is reproduced exactly), then faces and line segments the
// point lies on within a small tolerance of the model's size.
#ifndef CORVANE_VIEW_POINT_LOCATOR_H
#define CORVANE_VIEW_POINT_LOCATOR_H

#include "host/HostMeshDatabase.h"

#include <vector>

namespace corvane_view {

// One element holding the point: the meshset (index in the database's list), the element and
// the linear weights of up to four of its corners.
struct PointHolder {
    int meshset = -1;
    int shape = -1;            // ShapeIndex; -1 for a line segment
    unsigned int element = 0;  // element number of its shape (from 1), segment number for lines
    int count = 0;
    unsigned int nodes[4] = {0, 0, 0, 0};
    double weights[4] = {0.0, 0.0, 0.0, 0.0};
};

// What a point reads from a field: a value, "no value" (the element holding it has a corner
// without one) or "outside" (no element holds it).
enum class SampleState { Value, NoValue, Outside };

struct SampledValue {
    SampleState state = SampleState::Outside;
    double value = 0.0;  // for SampleState::Value
};

class PointLocator {
public:
    explicit PointLocator(const HostMeshDatabase& database);

    // Every element holding the point, volume elements first, then faces, then line segments;
    // empty off the model. A point on a shared face is held by each element beside it.
    std::vector<PointHolder> Locate(const double point[3]) const;

private:
    const HostMeshDatabase& m_database;
    double m_tolerance = 0.0;  // distance from a face or a segment that still lies on it
};

// The value of the first holder whose corners all have one (values: node handle h at h - 1);
// NoValue when every holder has a corner without one, Outside when there is no holder.
SampledValue SampleValue(const std::vector<PointHolder>& holders,
                         const std::vector<double>& values);

}  // namespace corvane_view

#endif
