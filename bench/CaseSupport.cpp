/*
 * Turns raw measurements into benchmark names and counters. Allocation totals are split into the
 * host Range's share and the remainder, and timing samples are reduced to medians, with seconds
 * scaled to microseconds. The sample vectors are taken by non-const reference because finding a
 * median reorders them, so their iteration order is lost afterwards.
 */
#include "Cases.h"

#include <algorithm>

namespace corvane_bench {

std::string CaseName(const char* kase, const char* variant, Shape shape, std::size_t elements) {
    return std::string(kase) + "/" + variant + "/" + ShapeName(shape) + "/" +
           std::to_string(elements);
}

void ReportAllocations(benchmark::State& state, const CallAllocations& allocations) {
    const Allocations own = allocations.all - allocations.range;
    state.counters["allocs"] = double(allocations.all.count);
    state.counters["alloc_bytes"] = double(allocations.all.bytes);
    state.counters["range_allocs"] = double(allocations.range.count);
    state.counters["own_allocs"] = double(own.count);
    state.counters["own_bytes"] = double(own.bytes);
}

namespace {

double Median(std::vector<double>& values) {
    if (values.empty()) return 0.0;
    const std::size_t middle = values.size() / 2;
    // Puts the upper middle value in its sorted place with nothing larger before it, without a
    // full sort. For an even count the lower middle is then the largest of the front part: {4, 1,
    // 3, 2} gives upper 3, lower 2 and median 2.5.
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    return 0.5 * (upper + *std::max_element(values.begin(), values.begin() + middle));
}

}  // namespace

void ReportAgainstFloors(benchmark::State& state, std::vector<double>& librarySeconds,
                         std::vector<FloorTimes>& floors) {
    state.counters["library_us"] = 1e6 * Median(librarySeconds);
    for (FloorTimes& floor : floors) {
        state.counters[floor.name + "_us"] = 1e6 * Median(floor.seconds);
        // The median of the paired ratios, which can differ from the ratio of the two medians.
        state.counters["ratio_" + floor.name] = Median(floor.ratios);
    }
}

void ReportElements(benchmark::State& state, std::size_t elements) {
    state.counters["elements"] = double(elements);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(elements));
}

}  // namespace corvane_bench
