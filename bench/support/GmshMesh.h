// Meshes made by gmsh through its C++ API, numbered as gmsh numbers them: a unit cube meshed
// with tetrahedra by gmsh's Delaunay or HXT algorithm, and for hexahedra the same tetrahedral
// mesh subdivided into four hexahedra each (all-hexahedral and unstructured). Meshing 10^7
// elements takes minutes, so each mesh is written once, as a binary .msh file named after its
// parameters, into a cache folder, and read from there afterwards.
#ifndef CORVANE_BENCH_GMSH_MESH_H
#define CORVANE_BENCH_GMSH_MESH_H

#include <cstddef>
#include <memory>
#include <string>

#include "StructuredMesh.h"

namespace corvane_bench {

enum class GmshAlgorithm { Delaunay, Hxt };

// Whether the benchmark was built with gmsh (libgmsh-dev); without it no gmsh mesh is made.
bool GmshMeshesAvailable();

// The cache folder: $CORVANE_BENCH_MESH_CACHE, else the build's bench/meshes.
std::string GmshMeshCacheFolder();

// A gmsh mesh of tetrahedra or hexahedra (other shapes give null) with about `elements`
// elements (within a few per cent: gmsh's size field sets it, not a count), from the cache or
// meshed now. Node handles come from gmsh's node tags in ascending order (handle 1 for the
// smallest tag), as the viewer takes them; each node's value is its distance from the cube's
// corner, as on the structured meshes. One meshset holds every element. Null, after a message
// on stderr, when gmsh fails or is not built in.
std::unique_ptr<StructuredMesh> GmshMesh(GmshAlgorithm algorithm, Shape shape,
                                         std::size_t elements);

}  // namespace corvane_bench

#endif
