// The range kernels: the corner-value walk of every collected shape, built once for each
// instruction set the build targets, and the one this CPU runs best, chosen at run time.
//
// Every build has the baseline kernel, built for the library's own target (SSE2 lanes where the
// target has SSE2, the exact walk elsewhere). A 64-bit x86 build with GCC or Clang outside Windows
// adds a kernel built for AVX2 in a translation unit of its own, so that the library still runs on
// any x86-64. (Built for AVX-512 the same walk ran no faster than for AVX2, so there is no such
// kernel.) The first walk of the process picks the widest kernel the CPU and its operating system
// support (a thread-safe one-time choice); every kernel gives bit for bit the exact walk's result,
// whichever is picked.
//
// Prefetching: where the values outgrow the core's own cache (its size read from the CPU), a
// kernel looks once per walk, in a few windows spread over the list, at how far the corners of
// neighbouring elements jump through the values, and where they jump far (randomly numbered
// nodes) asks for the values of the elements 16 places ahead. Where the values outgrow the
// last-level cache that always pays. Between the two caches it depends on how much of the shared
// last-level cache the walk gets while other programs run: from a fifth faster to a tenth slower
// on the same mesh from one minute to the next, measured. There the walk times pairs of blocks
// both ways as it goes and prefetches where that is clearly faster (PrefetchTiming.h).
// Well-numbered lists, whose values the hardware streams in by
// itself, and values that stay in the core's cache are walked without: there the prefetches cost
// up to 1.7 times the walk. It only moves data into the cache: the result is the same either way.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_RANGE_KERNELS_H
#define CORVANE_DRAWIT_SRC_MESHSET_RANGE_KERNELS_H

#include <atomic>
#include <cstddef>

#include "CornerValueRange.h"
#include "ElementShapes.h"

namespace CorvaneDrawIt {
namespace meshset {

// When a kernel prefetches the values ahead of the walk.
enum RangePrefetch : int {
    kPrefetchNever,
    kPrefetchWhereHandlesJump,       // walks whose neighbouring elements' handles jump far
    kPrefetchTimedWhereHandlesJump,  // the same, where timed blocks show that it pays
    kPrefetchAlways,
};

// How one walk prefetches: its rule and, under kPrefetchTimedWhereHandlesJump, the blocks the
// walk has started and the way its timed blocks last found faster, shared by the parts of a
// split walk, so that they time a pair of blocks every so many of the whole walk's blocks, not
// of each part's, and a part that has timed no pair yet takes what the others found.
struct RangePrefetchPlan {
    enum Timed : int { kNotTimed, kTimedAhead, kTimedWithout };
    explicit RangePrefetchPlan(RangePrefetch walkRule)
        : rule(walkRule), blocks(0), timed(kNotTimed) {}
    RangePrefetch rule;
    std::atomic<unsigned int> blocks;  // started by the walk's timed parts
    std::atomic<int> timed;            // a Timed
};

// Widens [lo, hi] by the range of [element, end) as the exact walk would. valueCount comes from
// UsableValueCount.
typedef void (*WidenFn)(ElementIterator element, ElementIterator end, const double* values,
                        std::size_t valueCount, RangePrefetchPlan& prefetch, double& lo,
                        double& hi);

struct RangeKernel {
    const char* name;                      // "baseline", "avx2"
    bool (*supported)();                   // whether this CPU and its system run it
    WidenFn forShape[kElementShapeCount];  // indexed as kElementShapes
};

// Every kernel of this build, the baseline first, then wider ones; count is set to their number.
const RangeKernel* const* RangeKernels(int& count);

// The widest kernel this CPU runs; chosen on the first call, the same one afterwards.
const RangeKernel& ChosenRangeKernel();

// The prefetch rule of a walk over valueCount values: where they outgrow the last-level cache,
// prefetch where the handles jump; where they outgrow only the core's own cache, the same where
// timed blocks show that it pays; else never.
RangePrefetch PrefetchRuleFor(std::size_t valueCount);

// Defined by each kernel's own translation unit (the wider ones only where
// CORVANE_DRAWIT_WIDE_RANGE_KERNELS is set), and their checks, defined beside the choice and
// built for the baseline.
extern const RangeKernel kBaselineRangeKernel;
extern const RangeKernel kAvx2RangeKernel;
bool CpuRunsBaseline();
bool CpuRunsAvx2();

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
