// The value range over the corner nodes of one connectivity list: the minimum and maximum of
// the values at every element's first Corners node handles, walked in list order.
//
// What is taken: a null element is skipped; a node handle h is skipped unless h - 1 is an index
// of the values (so handle 0 and handles past the end are skipped); a value at or above the cap
// is left out; a NaN changes neither end. Ends are replaced on strict comparison only, so among
// values that compare equal (0.0 and -0.0) the first one met stays.
//
// WidenByCornersExact does exactly that, one value after the other. WidenByCorners gives the
// same result faster, where SSE2 is available: it walks blocks of elements with four lanes of
// minima and maxima, checking the handles of four corners with one comparison. Every lane takes
// its values in list order, so each lane ends on the first of its equal extremes; a block's
// extreme is that of its lanes, and only when lanes end on zeros of different signs (their
// order in the list is lost) is the block walked again, exactly. Capped values never cost a
// second walk: the maxima never take them, and the minima take one only in a lane that met no
// value below the cap, which then counts as having taken nothing. Blocks, and parts of a list
// walked on several threads, are combined in list order with the same strict comparisons, which
// gives the exact walk's result whatever the split. The benchmarks in bench/ hold this walk
// against a tight gather without checks.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_CORNER_VALUE_RANGE_H
#define CORVANE_DRAWIT_SRC_MESHSET_CORNER_VALUE_RANGE_H

#include <cstddef>
#include <cstring>

#include "Sentinels.h"

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64) || \
    (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define CORVANE_DRAWIT_RANGE_LANES 1
#else
#define CORVANE_DRAWIT_RANGE_LANES 0
#endif

#if defined(_MSC_VER)
#define CORVANE_DRAWIT_NOINLINE __declspec(noinline)
#else
#define CORVANE_DRAWIT_NOINLINE __attribute__((noinline))
#endif

namespace CorvaneDrawIt {
namespace meshset {

// Values at or above the cap are placeholders for "no value" and stay out of the range.
const double kResultValueCap = 999999999999.99;

typedef const unsigned int* const* ElementIterator;

// Indices a node handle can name: handles are 32-bit, and handle 0 (index 0xFFFFFFFF once it
// wraps) must never name a value, however long the values are.
inline std::size_t UsableValueCount(std::size_t valueCount) {
    const std::size_t kMaxIndex = 0xFFFFFFFFu;
    return valueCount < kMaxIndex ? valueCount : kMaxIndex;
}

// The exact walk over the elements [element, end). valueCount must come from UsableValueCount.
template <int Corners>
void WidenByCornersExact(ElementIterator element, ElementIterator end, const double* values,
                         std::size_t valueCount, double& lo, double& hi) {
    for (; element != end; ++element) {
        const unsigned int* nodes = *element;
        if (!nodes) continue;
        for (int c = 0; c < Corners; ++c) {
            const std::size_t index = static_cast<std::size_t>(nodes[c] - 1u);
            if (index >= valueCount) continue;
            const double v = values[index];
            if (!(v < kResultValueCap)) continue;
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
    }
}

// Elements per block: large enough that the per-block work costs nothing, small enough that
// walking a block again is cheap. Parts of a split walk begin at a block's start.
const std::size_t kRangeBlock = 1024;

#if CORVANE_DRAWIT_RANGE_LANES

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

// The walk over [element, end). valueCount is at least 1.
//
// A corner handle h names a value when h - 1 is below valueCount. Corners are checked four at a
// time where the element has four more, the rest one at a time, keeping their index. Four at a
// time, h - 1 with its top bit flipped, which is h + 0x7FFFFFFF, is compared as signed with
// valueCount - 1 flipped alike: that compares h - 1 and valueCount - 1 unsigned.
//
// minpd(v, lo) is v < lo ? v : lo in each lane, as the exact walk's comparison, so a NaN keeps
// the lane, and so does a value equal to it. The minima take capped values too (see
// LaneMinimum); the maxima take a capped value as a NaN: the comparison with the cap sets every
// bit of it, which makes it a NaN.
template <int Corners>
inline LaneBounds WidenBlock(ElementIterator element, ElementIterator end, const double* values,
                             std::size_t valueCount) {
    const int kGrouped = Corners / 4 * 4;
    const __m128i one = _mm_set1_epi32(1);
    const __m128i topBit = _mm_set1_epi32(static_cast<int>(0x80000000u));
    const __m128i limit = _mm_set1_epi32(
        static_cast<int>((static_cast<unsigned int>(valueCount) - 1u) ^ 0x80000000u));
    const __m128d cap = _mm_set1_pd(kResultValueCap);
    __m128d lo0 = _mm_set1_pd(kSearchStartMin), lo1 = lo0;
    __m128d hi0 = _mm_set1_pd(kSearchStartMax), hi1 = hi0;

    // Lanes set where a grouped corner's handle names no value.
    auto outsideOfGroups = [&](const unsigned int* nodes) {
        __m128i outside = _mm_setzero_si128();
        for (int c = 0; c < kGrouped; c += 4) {
            const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(nodes + c));
            outside = _mm_or_si128(
                outside, _mm_cmpgt_epi32(_mm_xor_si128(_mm_sub_epi32(h, one), topBit), limit));
        }
        return outside;
    };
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
        bool unnamed = kGrouped > 0 && _mm_movemask_epi8(outsideOfGroups(nodes)) != 0;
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
            const unsigned int* first = element[0];
            const unsigned int* second = element[1];
            if (first && second &&
                _mm_movemask_epi8(_mm_or_si128(outsideOfGroups(first), outsideOfGroups(second))) ==
                    0) {
                takeAll(first, nullptr);
                takeAll(second, nullptr);
            } else {
                take(first);
                take(second);
            }
        }
    }
    for (; element != end; ++element) take(*element);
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

template <int Corners>
void WidenByCorners(ElementIterator element, ElementIterator end, const double* values,
                    std::size_t valueCount, double& lo, double& hi) {
    if (valueCount == 0) return;  // no handle names a value
    while (element != end) {
        const std::size_t left = static_cast<std::size_t>(end - element);
        const ElementIterator blockEnd = element + (left < kRangeBlock ? left : kRangeBlock);
        const LaneBounds bounds = WidenBlock<Corners>(element, blockEnd, values, valueCount);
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

#else

template <int Corners>
void WidenByCorners(ElementIterator element, ElementIterator end, const double* values,
                    std::size_t valueCount, double& lo, double& hi) {
    WidenByCornersExact<Corners>(element, end, values, valueCount, lo, hi);
}

#endif

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
