// Writes a structured block of tetrahedra straight to a .msh 4.1 file, ASCII or binary, without
// gmsh: a cube of cells^3 hexahedral cells, each split into six tetrahedra around its main
// diagonal, in one volume of the physical group "Plastic". Nodes and elements are streamed, so
// that a block larger than gmsh itself could mesh on this machine costs a few megabytes to make.
#ifndef CORVANE_VIEW_BENCH_BLOCK_WRITER_H
#define CORVANE_VIEW_BENCH_BLOCK_WRITER_H

#include <cstddef>
#include <string>

namespace corvane_view_bench {

constexpr int kTetsPerCell = 6;

// False, with errno set, when the file cannot be written.
bool WriteStructuredBlock(const std::string& path, int cells, bool binary);

}  // namespace corvane_view_bench

#endif
