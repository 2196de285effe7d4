// A vector result at the nodes: the component a meshset shows (written into the values the
// library reads, so that its range is the range of what is drawn), and the arrows (glyphs) that
// show its direction, scaled and coloured by magnitude.
#ifndef CORVANE_VIEW_VECTOR_FIELD_H
#define CORVANE_VIEW_VECTOR_FIELD_H

#include "drawing/DrawContext.h"
#include "drawing/SurfaceGeometry.h"

#include <CorvaneDrawIt/Enumerations.h>

#include <vector>

namespace corvane_view {

// The component of the vector at node handle h (its length, x, y or z); kNoValue when the
// node has no finite vector or there is none.
double VectorComponentOf(const std::vector<double>& vectors, unsigned int node,
                         CorvaneDrawIt::eVectroComponent component);

// Writes the component of every node of the lists (corner nodes), the points and the line
// segments into values (value of h at h - 1); nodes outside values are left out.
void WriteVectorComponent(const ShapeLists& lists, const std::vector<unsigned int>* points,
                          const std::vector<unsigned int>* lines,
                          const std::vector<double>& vectors,
                          CorvaneDrawIt::eVectroComponent component, std::vector<double>& values);

// The arrows at the nodes (every stride-th of them, in the order given): a shaft from the node
// along the vector, length times its length, in dark grey (it stands out on any colour of the
// map), and a cone at its tip, coloured through the colour map by magnitude when the legend
// shows the magnitude, dark grey otherwise; for directions without sign (a tensor's principal
// directions, context.principalDirections) two half arrows from the node, one each way.
// Appends to shafts (lines) and heads (triangles).
void AppendArrows(const std::vector<unsigned int>& nodes, std::size_t stride,
                  const NodeLookup& lookup, const std::vector<double>& vectors, double length,
                  const DrawContext& context, DrawBatch& shafts, DrawBatch& heads);

// The length per unit of the vectors that draws the longest of them as context.arrowLength of
// the model's size; 0 when no vector has a length.
double ArrowScale(const std::vector<double>& vectors, const DrawContext& context);

}  // namespace corvane_view

#endif
