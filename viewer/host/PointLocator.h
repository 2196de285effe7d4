// Finds the elements of the mesh that hold a point and the weights that interpolate node
// values there: volume elements (tetrahedra, and pyramids, prisms and hexahedra split into
// tetrahedra, so that a linear field is reproduced exactly), then faces and line segments the
// point lies on within a small tolerance of the model's size.
#ifndef CORVANE_VIEW_POINT_LOCATOR_H
#define CORVANE_VIEW_POINT_LOCATOR_H

#include "host/HostMeshDatabase.h"

#include <cstdint>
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
    // Bins every element of the database into a grid over the model's box, once; the locator
    // reads the database's nodes and elements as they are then, and must not outlive it.
    explicit PointLocator(const HostMeshDatabase& database);

    // Every element holding the point, volume elements first, then faces, then line segments;
    // empty off the model. A point on a shared face is held by each element beside it.
    std::vector<PointHolder> Locate(const double point[3]) const;

private:
    struct ElementRef {
        int meshset;
        int shape;        // ShapeIndex, -1 for a line segment
        unsigned int id;  // element number of its shape; segment number for lines (from 1)
    };
    // The grid cell along an axis that holds a coordinate, clamped to the grid.
    int CellOf(double coordinate, int axis) const;

    const HostMeshDatabase& m_database;
    double m_tolerance = 0.0;  // distance from a face or a segment that still lies on it
    std::vector<ElementRef> m_elements;
    double m_lo[3] = {0.0, 0.0, 0.0}, m_cellSize[3] = {1.0, 1.0, 1.0};
    int m_cells[3] = {1, 1, 1};
    std::vector<std::uint32_t> m_cellStart;     // cell c lists m_cellElements[start[c], start[c+1])
    std::vector<std::uint32_t> m_cellElements;  // indices into m_elements
};

// The value of the first holder whose corners all have one (values: node handle h at h - 1);
// NoValue when every holder has a corner without one, Outside when there is no holder.
SampledValue SampleValue(const std::vector<PointHolder>& holders,
                         const std::vector<double>& values);

}  // namespace corvane_view

#endif
