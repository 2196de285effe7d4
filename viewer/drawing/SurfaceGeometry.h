// What a meshset shows of its elements: the surface (the shell elements and the faces of its
// volume elements that no other of its volume elements shares), with outward, crease-aware
// smooth normals, the surface edges, the feature edges (where the surface folds more sharply
// than the feature angle, or where more than two faces meet), the free boundary edges and the
// surface nodes. Built once from the library's connectivity lists and the node coordinates.
#ifndef CORVANE_VIEW_SURFACE_GEOMETRY_H
#define CORVANE_VIEW_SURFACE_GEOMETRY_H

#include "base/MeshModel.h"
#include "drawing/VolumeSkin.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace corvane_view {

struct SurfaceGeometry {
    std::vector<unsigned int> triangleNodes;  // 3 node handles per triangle
    std::vector<float> cornerNormals;         // 9 floats per triangle: one normal per corner
    // The element each triangle belongs to: its shape, and its place in that shape's list.
    std::vector<std::uint32_t> triangleElements;
    std::vector<std::uint8_t> triangleShapes;
    std::vector<unsigned int> edgeNodes;  // 2 node handles per surface edge
    std::vector<unsigned int> featureEdgeNodes;
    std::vector<unsigned int> boundaryEdgeNodes;
    std::vector<unsigned int> surfaceNodes;  // ascending, unique
    bool fromVolumes = false;                // some faces are skins of volume elements

    std::size_t TriangleCount() const { return triangleNodes.size() / 3; }
};

// The coordinates of a node handle; null for a handle that is not a node.
using NodeLookup = std::function<const double*(unsigned int)>;

// Null lists, null elements and elements with an unknown node are left out.
SurfaceGeometry BuildSurfaceGeometry(const ShapeLists& lists, const NodeLookup& nodes,
                                     double featureAngleDegrees);

}  // namespace corvane_view

#endif
