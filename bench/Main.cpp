// The benchmark program: every case at 10^3 to 10^7 elements for tetrahedra, hexahedra and
// triangles. Select cases and sizes with --benchmark_filter (names in Cases.h). The gmsh
// inputs are there only when the program was built with gmsh.
#include <benchmark/benchmark.h>

#include <CorvaneDrawIt/Threads.h>

#include "Cases.h"
#include "Floors.h"
#include "support/GmshMesh.h"

#ifndef CORVANE_BENCH_COMPILER
#define CORVANE_BENCH_COMPILER "unknown"
#endif
#ifndef CORVANE_BENCH_FLAGS
#define CORVANE_BENCH_FLAGS "unknown"
#endif

int main(int argc, char** argv) {
    // Every case runs on one thread unless it sets a count of its own: the value-range cases
    // with threads in their name.
    CorvaneDrawIt::SetWorkerThreadCount(1);
    using corvane_bench::Shape;
    const std::size_t kSizes[] = {1000, 10000, 100000, 1000000, 10000000};
    for (Shape shape : {Shape::Tet, Shape::Hex, Shape::Tri}) {
        for (std::size_t size : kSizes) {
            corvane_bench::RegisterMeshsetCases(shape, size);
            corvane_bench::RegisterRangeCases(shape, size);
            corvane_bench::RegisterSceneCases(shape, size);
        }
    }
    benchmark::AddCustomContext("compiler", CORVANE_BENCH_COMPILER);
    benchmark::AddCustomContext("floor_instruction_sets", corvane_bench::FloorInstructionSets());
    benchmark::AddCustomContext("gmsh_meshes", corvane_bench::GmshMeshesAvailable()
                                                   ? corvane_bench::GmshMeshCacheFolder()
                                                   : "left out (built without gmsh)");
    benchmark::AddCustomContext("flags", CORVANE_BENCH_FLAGS);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
