// The models the large-model benchmark draws: a box meshed by gmsh's Delaunay algorithm and a
// structured block, each written as ASCII and as binary .msh 4.1, made once and kept in the work
// directory with a note of their sizes.
#ifndef CORVANE_VIEW_BENCH_BENCH_INPUTS_H
#define CORVANE_VIEW_BENCH_BENCH_INPUTS_H

#include <cstddef>
#include <string>
#include <vector>

namespace corvane_view_bench {

struct BenchInput {
    std::string name;  // "delaunay-ascii", "block-binary", "large-binary", ...
    std::string path;
    std::string how;  // how the mesh was made
    std::size_t tets = 0;
    std::size_t nodes = 0;
    double fileMegabytes = 0.0;
};

// The names --inputs accepts, in the order the table lists them.
const std::vector<std::string>& InputNames();

// Makes the input of that name in the work directory unless it is there already. targetTets
// sizes the Delaunay box and the block; largeCells is the side of the large block. Returns false
// with a message on standard error when it cannot be made.
bool PrepareInput(const std::string& name, const std::string& directory, double targetTets,
                  int largeCells, BenchInput& input);

}  // namespace corvane_view_bench

#endif
