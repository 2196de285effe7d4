// Registration of the benchmark cases. Names read Case/Variant/shape/elements, for example
// Range/Library/tet/100000; bench/render_results.py pairs each Library figure with the Floor
// of the same case, shape and size.
#ifndef CORVANE_BENCH_CASES_H
#define CORVANE_BENCH_CASES_H

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/MeshDatabase.h"
#include "support/StructuredMesh.h"

namespace corvane_bench {

void RegisterMeshsetCases(Shape shape, std::size_t elementCount);
void RegisterRangeCases(Shape shape, std::size_t elementCount);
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

// Medians of the library's time and of each floor's, and of the per-iteration ratios library /
// floor, as counters: library_us, NAME_us and ratio_NAME for each floor.
struct FloorTimes {
    std::string name;
    std::vector<double> seconds;
    std::vector<double> ratios;
};
void ReportAgainstFloors(benchmark::State& state, std::vector<double>& librarySeconds,
                         std::vector<FloorTimes>& floors);

// Seconds one call of an operation takes.
template <class Operation>
double SecondsOf(Operation& operation) {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    operation();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The index of the fastest of `count` ways of doing one thing: run(k) runs way k once. Each is
// timed three times in turn and judged by its best time, since noise only adds time.
template <class Run>
std::size_t FastestOf(std::size_t count, Run run) {
    std::vector<double> best(count, 1e300);
    for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < count; ++k) {
            auto once = [&] { run(k); };
            best[k] = std::min(best[k], SecondsOf(once));
        }
    }
    return std::size_t(std::min_element(best.begin(), best.end()) - best.begin());
}

// A floor the library is timed against, by name.
struct NamedFloor {
    std::string name;
    std::function<void()> run;
};

// Times a library operation and its floors alternately, iteration by iteration: each iteration
// runs all of them once, starting with the next one in turn, so that none always finds the
// caches warmed by another. Counters give the medians of the library's time and of each
// floor's, and the median of the per-iteration ratios library / floor, so that a slow phase of a
// shared machine hits both sides of a ratio alike. Register the benchmark with UseRealTime():
// the benchmark's own time is then that of the library and its floors together, which sets the
// number of iterations.
template <class Library>
void RunAgainstFloors(benchmark::State& state, Library library, std::vector<NamedFloor> floors) {
    const std::size_t expected = static_cast<std::size_t>(state.max_iterations);
    std::vector<double> librarySeconds;
    librarySeconds.reserve(expected);
    std::vector<FloorTimes> times(floors.size());
    for (std::size_t f = 0; f < floors.size(); ++f) {
        times[f].name = floors[f].name;
        times[f].seconds.reserve(expected);
        times[f].ratios.reserve(expected);
    }
    const std::size_t entries = floors.size() + 1;
    std::vector<double> seconds(entries);
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < entries; ++k) {
            const std::size_t which = (first + k) % entries;
            seconds[which] = which == 0 ? SecondsOf(library) : SecondsOf(floors[which - 1].run);
        }
        first = (first + 1) % entries;
        librarySeconds.push_back(seconds[0]);
        for (std::size_t f = 0; f < floors.size(); ++f) {
            times[f].seconds.push_back(seconds[f + 1]);
            times[f].ratios.push_back(seconds[0] / seconds[f + 1]);
        }
    }
    ReportAgainstFloors(state, librarySeconds, times);
}

// One floor, named "floor".
template <class Floor, class Library>
void RunAgainstFloor(benchmark::State& state, Floor floor, Library library) {
    RunAgainstFloors(state, library, {NamedFloor{"floor", floor}});
}

}  // namespace corvane_bench

#endif
