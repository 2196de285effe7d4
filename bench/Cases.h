// Registration of the benchmark cases. Names read Case/Variant/shape/elements, for example
// Range/Library/tet/100000; bench/render_results.py pairs each Library figure with the Floor
// of the same case, shape and size.
#ifndef CORVANE_BENCH_CASES_H
#define CORVANE_BENCH_CASES_H

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/MeshDatabase.h"
#include "support/StructuredMesh.h"

namespace corvane_bench {

void RegisterMeshsetCases(Shape shape, std::size_t elementCount);
void RegisterSceneCases(Shape shape, std::size_t elementCount);

std::string CaseName(const char* kase, const char* variant, Shape shape, std::size_t elements);

// The heap allocations one call of an operation makes: all of them, and those that the host's
// GetEntitiesOfType made while filling the caller's Range (counted by the mesh database).
struct CallAllocations {
    Allocations all;
    Allocations range;
};
template <class Operation>
CallAllocations AllocationsOfOneCall(const MeshDatabase& database, Operation operation) {
    const Allocations start = AllocationsSoFar();
    const Allocations rangeStart{database.RangeAllocations(), database.RangeAllocatedBytes()};
    operation();
    const Allocations rangeEnd{database.RangeAllocations(), database.RangeAllocatedBytes()};
    return CallAllocations{AllocationsSoFar() - start, rangeEnd - rangeStart};
}
// Reports them as counters: allocs and alloc_bytes (everything), range_allocs (the host's
// Range), own_allocs and own_bytes (everything else: the library's own).
void ReportAllocations(benchmark::State& state, const CallAllocations& allocations);

// Sets the element count and items per second.
void ReportElements(benchmark::State& state, std::size_t elements);

// Medians of the floor's and the library's times and of the per-iteration ratios, as counters.
void ReportAgainstFloor(benchmark::State& state, std::vector<double>& floorSeconds,
                        std::vector<double>& librarySeconds, std::vector<double>& ratios);

// Seconds one call of an operation takes.
template <class Operation>
double SecondsOf(Operation& operation) {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    operation();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times a library operation and its floor alternately, iteration by iteration (the order swaps
// every iteration, so neither always finds the caches warmed by the other). The benchmark time is
// the library's; counters give the medians of both and the median of the per-iteration ratios
// library / floor, so that a slow phase of a shared machine hits both sides of a ratio alike.
// Register the benchmark with UseManualTime().
template <class Floor, class Library>
void RunAgainstFloor(benchmark::State& state, Floor floor, Library library) {
    std::vector<double> floorSeconds, librarySeconds, ratios;
    const std::size_t expected = static_cast<std::size_t>(state.max_iterations);
    floorSeconds.reserve(expected);
    librarySeconds.reserve(expected);
    ratios.reserve(expected);
    bool floorFirst = true;
    for (auto _ : state) {
        double f, l;
        if (floorFirst) {
            f = SecondsOf(floor);
            l = SecondsOf(library);
        } else {
            l = SecondsOf(library);
            f = SecondsOf(floor);
        }
        floorFirst = !floorFirst;
        state.SetIterationTime(l);
        floorSeconds.push_back(f);
        librarySeconds.push_back(l);
        ratios.push_back(l / f);
    }
    ReportAgainstFloor(state, floorSeconds, librarySeconds, ratios);
}

}  // namespace corvane_bench

#endif
