// Counts every heap allocation of the benchmark program: the program replaces the global
// operator new and delete (AllocationCounter.cpp), so the library's allocations, which go through
// the same operators, are counted too.
#ifndef CORVANE_BENCH_ALLOCATION_COUNTER_H
#define CORVANE_BENCH_ALLOCATION_COUNTER_H

#include <cstdint>

namespace corvane_bench {

struct Allocations {
    std::uint64_t count;
    std::uint64_t bytes;
};

// Totals since the program started.
Allocations AllocationsSoFar();

inline Allocations operator-(const Allocations& a, const Allocations& b) {
    return Allocations{a.count - b.count, a.bytes - b.bytes};
}

}  // namespace corvane_bench

#endif
