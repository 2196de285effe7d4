// The lanes walk of a range kernel. Each kernel's translation unit includes this once, compiled
// for its own instruction set; everything here has internal linkage, so that no two kernels
// share code.
//
// The walk goes through blocks of elements with four lanes of minima and maxima, checking the
// handles of four corners (eight with AVX2) with one comparison. Every lane takes its values in
// list order, so each lane ends on the first of its equal extremes; a block's extreme is that of
// its lanes, and only when lanes end on zeros of different signs (their order in the list is
// lost) is the block walked again, exactly. Capped values never cost a second walk: the maxima
// never take them, and the minima take one only in a lane that met no value below the cap,
// which then counts as having taken nothing. Blocks, and parts of a list walked on several
// threads, are combined in list order with the same strict comparisons, which gives the exact
// walk's result whatever the split. Without SSE2 a kernel is the exact walk.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_RANGE_LANES_H
#define CORVANE_DRAWIT_SRC_MESHSET_RANGE_LANES_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>  // std::index_sequence

#include "CornerValueRange.h"
#include "ElementShapes.h"
#include "RangeKernels.h"

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64) || \
    (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <immintrin.h>
#define CORVANE_DRAWIT_RANGE_LANES 1
#else
#define CORVANE_DRAWIT_RANGE_LANES 0
#endif

#if defined(_MSC_VER)
#define CORVANE_DRAWIT_NOINLINE __declspec(noinline)
#define CORVANE_DRAWIT_ALWAYS_INLINE __forceinline
#else
#define CORVANE_DRAWIT_NOINLINE __attribute__((noinline))
#define CORVANE_DRAWIT_ALWAYS_INLINE inline __attribute__((always_inline))
#endif

namespace CorvaneDrawIt {
namespace meshset {
namespace {

#if CORVANE_DRAWIT_RANGE_LANES

// How many elements ahead a prefetching walk asks for the values: far enough for a value to
// arrive from memory before the walk reaches it.
const std::ptrdiff_t kPrefetchDistance = 16;
// kJumpSamples neighbouring pairs of elements tell how a list is numbered: where in
// at least a quarter of them some corner's handle lies further from the same corner's handle in
// the other element than a sixteenth of the values, the nodes are numbered randomly enough that
// the hardware cannot guess the next line. In a well-numbered mesh too large for the cache,
// neighbours' corners lie a row or a layer apart at most, far less than that. Every corner
// counts, since neighbours often share some (tetrahedra cut from one cell share a diagonal).
const int kJumpSamples = 16;

// Whether [element, end) starts with far jumps.
template <int Corners>
bool HandlesJump(ElementIterator element, ElementIterator end, std::size_t valueCount) {
    const std::ptrdiff_t pairs =
        end - element - 1 < kJumpSamples ? end - element - 1 : kJumpSamples;
    const std::size_t farJump = valueCount / 16;
    int far = 0;
    for (std::ptrdiff_t at = 0; at < pairs; ++at) {
        const unsigned int* first = element[at];
        const unsigned int* second = element[at + 1];
        if (!first || !second) continue;
        unsigned int jump = 0;
        for (int c = 0; c < Corners; ++c) {
            const unsigned int a = first[c], b = second[c];
            const unsigned int d = a > b ? a - b : b - a;
            jump = d > jump ? d : jump;
        }
        far += jump > farJump;
    }
    return 4 * far >= kJumpSamples;
}

// The lane bounds of a block. Corner pairs (0, 1), (4, 5), ... go to the first pair of lanes,
// (2, 3), (6, 7), ... to the second: two independent chains of minima and maxima. The last corner
// of an odd count goes to both lanes of its pair.
struct LaneBounds {
    __m128d lo[2];
    __m128d hi[2];
};

// An element with a handle that names no value: its other corners go to the first lane one by
// one. Out of line, so that the walk's loop stays small.
template <int Corners>
CORVANE_DRAWIT_NOINLINE void TakeNamedCorners(const unsigned int* nodes, const double* values,
                                              std::size_t valueCount, LaneBounds& bounds) {
    double lo[2], hi[2];
    _mm_storeu_pd(lo, bounds.lo[0]);
    _mm_storeu_pd(hi, bounds.hi[0]);
    for (int c = 0; c < Corners; ++c) {
        const std::size_t index = static_cast<std::size_t>(nodes[c] - 1u);
        if (index >= valueCount) continue;
        const double v = values[index];
        lo[0] = v < lo[0] ? v : lo[0];
        if (v < kResultValueCap) hi[0] = v > hi[0] ? v : hi[0];
    }
    bounds.lo[0] = _mm_loadu_pd(lo);
    bounds.hi[0] = _mm_loadu_pd(hi);
}

// A grouped corner's handle, read again for the gather. Clang would take the handles out of the
// vector the check loaded, with shuffles that cost more than loading them again; a volatile read
// keeps the plain load. GCC loads them again by itself, and a volatile read would only hinder it.
inline unsigned int GatherHandle(const unsigned int* nodes, int c) {
#if defined(__clang__)
    return static_cast<const volatile unsigned int*>(nodes)[c];
#else
    return nodes[c];
#endif
}

// Asks for the values of the element kPrefetchDistance places after `at`, when it is before
// `end`. A handle that names no value only gives a useless hint: the address is formed as an
// integer, and a prefetch never faults. Always inlined: GCC counts a function that only
// prefetches as one without effects and drops the calls of one it has not inlined.
template <int Corners>
CORVANE_DRAWIT_ALWAYS_INLINE void PrefetchAhead(ElementIterator at, ElementIterator end,
                                                const double* values) {
    if (end - at <= kPrefetchDistance) return;
    const unsigned int* nodes = at[kPrefetchDistance];
    if (!nodes) return;
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(values);
    for (int c = 0; c < Corners; ++c) {
        const std::uintptr_t index = static_cast<unsigned int>(nodes[c] - 1u);
        _mm_prefetch(reinterpret_cast<const char*>(base + index * sizeof(double)), _MM_HINT_T0);
    }
}

// The walk over [element, end), prefetching up to walkEnd when Prefetch is set. valueCount is
// at least 1.
//
// A corner handle h names a value when h - 1 is below valueCount. Corners are checked four (or
// eight) at a time where the element has that many more, the rest one at a time, keeping their
// index. In groups, h - 1 with its top bit flipped, which is h + 0x7FFFFFFF, is compared as
// signed with valueCount - 1 flipped alike: that compares h - 1 and valueCount - 1 unsigned.
//
// minpd(v, lo) is v < lo ? v : lo in each lane, as the exact walk's comparison, so a NaN keeps
// the lane, and so does a value equal to it. The minima take capped values too (see
// LaneMinimum); the maxima take a capped value as a NaN: the comparison with the cap sets every
// bit of it, which makes it a NaN.
template <int Corners, bool Prefetch>
inline LaneBounds WidenBlock(ElementIterator element, ElementIterator end, ElementIterator walkEnd,
                             const double* values, std::size_t valueCount) {
    const int kGrouped = Corners / 4 * 4;
    const unsigned int flippedLimit = (static_cast<unsigned int>(valueCount) - 1u) ^ 0x80000000u;
    const __m128i one = _mm_set1_epi32(1);
    const __m128i topBit = _mm_set1_epi32(static_cast<int>(0x80000000u));
    const __m128i limit = _mm_set1_epi32(static_cast<int>(flippedLimit));
#if defined(__AVX2__)
    const __m256i one8 = _mm256_set1_epi32(1);
    const __m256i topBit8 = _mm256_set1_epi32(static_cast<int>(0x80000000u));
    const __m256i limit8 = _mm256_set1_epi32(static_cast<int>(flippedLimit));
#endif
    const __m128d cap = _mm_set1_pd(kResultValueCap);
    __m128d lo0 = _mm_set1_pd(kSearchStartMin), lo1 = lo0;
    __m128d hi0 = _mm_set1_pd(kSearchStartMax), hi1 = hi0;

    // Set where a grouped corner's handle names no value, in lanes of 32 bits.
    auto outsideOfGroups = [&](const unsigned int* nodes) {
#if defined(__AVX2__)
        __m256i outside = _mm256_setzero_si256();
        int c = 0;
        for (; c + 8 <= kGrouped; c += 8) {
            const __m256i h = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(nodes + c));
            outside = _mm256_or_si256(
                outside,
                _mm256_cmpgt_epi32(_mm256_xor_si256(_mm256_sub_epi32(h, one8), topBit8), limit8));
        }
        for (; c < kGrouped; c += 4) {
            const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(nodes + c));
            outside =
                _mm256_or_si256(outside, _mm256_zextsi128_si256(_mm_cmpgt_epi32(
                                             _mm_xor_si128(_mm_sub_epi32(h, one), topBit), limit)));
        }
        return outside;
#else
        __m128i outside = _mm_setzero_si128();
        for (int c = 0; c < kGrouped; c += 4) {
            const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(nodes + c));
            outside = _mm_or_si128(
                outside, _mm_cmpgt_epi32(_mm_xor_si128(_mm_sub_epi32(h, one), topBit), limit));
        }
        return outside;
#endif
    };
#if defined(__AVX2__)
    auto anySet = [](__m256i mask) { return _mm256_movemask_epi8(mask) != 0; };
    auto either = [](__m256i a, __m256i b) { return _mm256_or_si256(a, b); };
#else
    auto anySet = [](__m128i mask) { return _mm_movemask_epi8(mask) != 0; };
    auto either = [](__m128i a, __m128i b) { return _mm_or_si128(a, b); };
#endif
    auto widen = [&](__m128d v, __m128d& lo, __m128d& hi) {
        lo = _mm_min_pd(v, lo);
        hi = _mm_max_pd(_mm_or_pd(v, _mm_cmpnlt_pd(v, cap)), hi);
    };
    // Takes every corner of an element whose handles all name values. A grouped corner's
    // handle is at least 1: h - 1 is taken in full width, so that the subtraction folds into
    // the load's address.
    auto takeAll = [&](const unsigned int* nodes, const std::size_t* tailIndex) {
        auto value = [&](int c) {
            return c < kGrouped ? values + (static_cast<std::size_t>(GatherHandle(nodes, c)) - 1)
                                : values + tailIndex[c - kGrouped];
        };
        for (int c = 0; c + 1 < Corners; c += 2) {
            const __m128d v = _mm_loadh_pd(_mm_load_sd(value(c)), value(c + 1));
            if (c / 2 % 2 == 0) {
                widen(v, lo0, hi0);
            } else {
                widen(v, lo1, hi1);
            }
        }
        if (Corners % 2 == 1) {
            const __m128d v = _mm_load1_pd(value(Corners - 1));
            if ((Corners - 1) / 2 % 2 == 0) {
                widen(v, lo0, hi0);
            } else {
                widen(v, lo1, hi1);
            }
        }
    };
    // Checks one element and takes what it names.
    auto take = [&](const unsigned int* nodes) {
        if (!nodes) return;
        bool unnamed = kGrouped > 0 && anySet(outsideOfGroups(nodes));
        std::size_t tailIndex[Corners - kGrouped + 1];
        for (int c = kGrouped; c < Corners; ++c) {
            tailIndex[c - kGrouped] = static_cast<std::size_t>(nodes[c] - 1u);
            if (tailIndex[c - kGrouped] >= valueCount) unnamed = true;
        }
        if (unnamed) {
            // Through a copy: the lanes themselves never leave registers.
            LaneBounds bounds{{lo0, lo1}, {hi0, hi1}};
            TakeNamedCorners<Corners>(nodes, values, valueCount, bounds);
            lo0 = bounds.lo[0];
            hi0 = bounds.hi[0];
            return;
        }
        takeAll(nodes, tailIndex);
    };

    if (kGrouped == Corners) {
        // Shapes whose corners all go in groups of four: two elements share one check.
        for (; end - element >= 2; element += 2) {
            if (Prefetch) {
                PrefetchAhead<Corners>(element, walkEnd, values);
                PrefetchAhead<Corners>(element + 1, walkEnd, values);
            }
            const unsigned int* first = element[0];
            const unsigned int* second = element[1];
            if (first && second &&
                !anySet(either(outsideOfGroups(first), outsideOfGroups(second)))) {
                takeAll(first, nullptr);
                takeAll(second, nullptr);
            } else {
                take(first);
                take(second);
            }
        }
    }
    for (; element != end; ++element) {
        if (Prefetch) PrefetchAhead<Corners>(element, walkEnd, values);
        take(*element);
    }
    return LaneBounds{{lo0, lo1}, {hi0, hi1}};
}

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; }

// A lane's minimum at or above the cap was taken from capped values only: the lane met no
// value below the cap, which is below every capped one.
inline double LaneMinimum(double lane) { return lane < kResultValueCap ? lane : kSearchStartMin; }

// The block's extreme from its four lanes, or false when lanes that reach it hold it with
// different bits (zeros of both signs), so that the first in list order cannot be told.
// Lanes are never NaN: they start from numbers and keep them against a NaN.
template <bool Lower>
bool ExtremeOfLanes(const double (&lanes)[4], double& extreme) {
    double best = lanes[0];
    for (int i = 1; i < 4; ++i) {
        if (Lower ? lanes[i] < best : lanes[i] > best) best = lanes[i];
    }
    for (int i = 0; i < 4; ++i) {
        if (lanes[i] == best && !SameBits(lanes[i], best)) return false;
    }
    extreme = best;
    return true;
}

// The blocks of [element, end), each widened and combined in list order.
template <int Corners, bool Prefetch>
void WidenBlocks(ElementIterator element, ElementIterator end, const double* values,
                 std::size_t valueCount, double& lo, double& hi) {
    const ElementIterator walkEnd = end;
    while (element != end) {
        const std::size_t left = static_cast<std::size_t>(end - element);
        const ElementIterator blockEnd = element + (left < kRangeBlock ? left : kRangeBlock);
        const LaneBounds bounds =
            WidenBlock<Corners, Prefetch>(element, blockEnd, walkEnd, values, valueCount);
        double l[4], h[4];
        _mm_storeu_pd(l, bounds.lo[0]);
        _mm_storeu_pd(l + 2, bounds.lo[1]);
        _mm_storeu_pd(h, bounds.hi[0]);
        _mm_storeu_pd(h + 2, bounds.hi[1]);
        for (double& lane : l) lane = LaneMinimum(lane);
        double blockLo, blockHi;
        if (!ExtremeOfLanes<true>(l, blockLo) || !ExtremeOfLanes<false>(h, blockHi)) {
            blockLo = kSearchStartMin;
            blockHi = kSearchStartMax;
            WidenByCornersExact<Corners>(element, blockEnd, values, valueCount, blockLo, blockHi);
        }
        if (blockLo < lo) lo = blockLo;
        if (blockHi > hi) hi = blockHi;
        element = blockEnd;
    }
}

// Where kJumpWindows windows spread over [element, end) are looked at for far jumps.
const int kJumpWindows = 8;

template <int Corners>
void WidenByCorners(ElementIterator element, ElementIterator end, const double* values,
                    std::size_t valueCount, RangePrefetch prefetch, double& lo, double& hi) {
    if (valueCount == 0) return;  // no handle names a value
    // Decided once for the whole walk, from a few windows spread over it: a decision per block
    // cost more than it saved on well-numbered lists.
    bool ahead = prefetch == kPrefetchAlways;
    if (prefetch == kPrefetchWhereHandlesJump) {
        const std::ptrdiff_t n = end - element;
        int jumping = 0;
        for (int w = 0; w < kJumpWindows; ++w) {
            const ElementIterator window = element + n * w / kJumpWindows;
            jumping += HandlesJump<Corners>(window, end, valueCount);
        }
        ahead = 2 * jumping > kJumpWindows;
    }
    if (ahead) {
        WidenBlocks<Corners, true>(element, end, values, valueCount, lo, hi);
    } else {
        WidenBlocks<Corners, false>(element, end, values, valueCount, lo, hi);
    }
}

#else

template <int Corners>
void WidenByCorners(ElementIterator element, ElementIterator end, const double* values,
                    std::size_t valueCount, RangePrefetch, double& lo, double& hi) {
    WidenByCornersExact<Corners>(element, end, values, valueCount, lo, hi);
}

#endif

// The kernel of this translation unit's instruction set.
template <std::size_t... Shape>
constexpr RangeKernel LanesKernel(const char* name, bool (*supported)(),
                                  std::index_sequence<Shape...>) {
    return RangeKernel{name, supported, {&WidenByCorners<kElementShapes[Shape].cornerNodes>...}};
}
constexpr RangeKernel LanesKernel(const char* name, bool (*supported)()) {
    return LanesKernel(name, supported, std::make_index_sequence<kElementShapeCount>());
}

}  // namespace
}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
