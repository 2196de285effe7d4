// Structured model meshes for the benchmarks: a block of tetrahedra (each hexahedral cell split
// into six along its main diagonal, conforming across cells), a block of hexahedra and a warped
// surface of triangles (each quad cell split into two). Nodes are shared between neighbouring
// elements as in a real mesh, numbered layer by layer, so neighbouring elements have nearby
// node handles. Each mesh holds exactly the requested number of elements: the last layer of
// cells is filled only as far as needed.
#ifndef CORVANE_BENCH_STRUCTURED_MESH_H
#define CORVANE_BENCH_STRUCTURED_MESH_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "MeshDatabase.h"

namespace corvane_bench {

enum class Shape { Tet, Hex, Tri };

const char* ShapeName(Shape shape);
moab::EntityType EntityTypeOf(Shape shape);
unsigned int CornerCount(Shape shape);

struct StructuredMesh {
    Shape shape;
    std::size_t elementCount;
    MeshDatabase database;
    // One value per node, at index handle - 1: the distance from the block's corner, the way a
    // fill-time result grows from a gate. No value is at or above the range cap.
    std::vector<double> nodeValues;
    // Handles of the one meshset holding every element (item type code and child id below).
    moab::EntityHandle wholeMeshset = 0;
    static const int kWholeItemTypeCode = 3;
    static const int kWholeChildId = 1;
};

// Builds the mesh with one meshset over all elements.
std::unique_ptr<StructuredMesh> BuildStructuredMesh(Shape shape, std::size_t elementCount);

// The same mesh with node handles renumbered: the node with handle h gets handle
// newHandles[h - 1] (a permutation of 1 to N); coordinates and values move with their nodes,
// and the elements keep their order.
std::unique_ptr<StructuredMesh> RenumberedMesh(const StructuredMesh& mesh,
                                               const std::vector<unsigned int>& newHandles);
// A random permutation of the node handles (a fixed seed).
std::vector<unsigned int> RandomNodeNumbers(const StructuredMesh& mesh);
// Child ids of the scene's meshsets start here, apart from the whole-mesh meshset's.
const int kSceneFirstChildId = 101;

// Adds meshsetsPerCode meshsets for each of the item type codes 0 to 35 (child ids
// kSceneFirstChildId, kSceneFirstChildId + 1, ...).
// The elements are cut into 2 * 36 * meshsetsPerCode consecutive slabs; meshset m holds slabs m
// and m + 36 * meshsetsPerCode, so every meshset has two element intervals.
void AddSceneMeshsets(StructuredMesh& mesh, int meshsetsPerCode);

}  // namespace corvane_bench

#endif
