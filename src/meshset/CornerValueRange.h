// The value range over the corner nodes of one connectivity list: the minimum and maximum of
// the values at every element's first Corners node handles, walked in list order.
//
// What is taken: a null element is skipped; a node handle h is skipped unless h - 1 is an index
// of the values (so handle 0 and handles past the end are skipped); a value at or above the cap
// is left out; a NaN changes neither end. Ends are replaced on strict comparison only, so among
// values that compare equal (0.0 and -0.0) the first one met stays.
//
// WidenByCornersExact does exactly that, one value after the other. WidenByCorners gives the
// same result faster, where SSE2 is available: it walks blocks of elements with two lanes of
// minima and maxima (even corners in one, odd corners in the other) and without the cap test,
// and walks a block again with the exact walk whenever its lanes cannot tell the exact result:
// when the block's maximum reached the cap (a capped value was taken), or when the two lanes
// end on zeros of different signs (their order in the list is lost). Blocks are combined in list
// order with the same strict comparisons.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_CORNER_VALUE_RANGE_H
#define CORVANE_DRAWIT_SRC_MESHSET_CORNER_VALUE_RANGE_H

#include <cstddef>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64) || \
    (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define CORVANE_DRAWIT_RANGE_TWO_LANES 1
#else
#define CORVANE_DRAWIT_RANGE_TWO_LANES 0
#endif

#if defined(_MSC_VER)
#define CORVANE_DRAWIT_NOINLINE __declspec(noinline)
#else
#define CORVANE_DRAWIT_NOINLINE __attribute__((noinline))
#endif

namespace CorvaneDrawIt {
namespace meshset {

const double kRangeSearchMin = 1e20;
const double kRangeSearchMax = -1e20;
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

#if CORVANE_DRAWIT_RANGE_TWO_LANES

// Elements per block: large enough that the per-block work costs nothing, small enough that
// walking a block again is cheap.
const std::size_t kRangeBlock = 1024;

// The lane minimum keeps the lane for a NaN value: minpd(v, lo) is v < lo ? v : lo per lane,
// as the exact walk's comparison; likewise for the maximum.
inline void TakeLanes(__m128d v, __m128d& lo, __m128d& hi) {
    lo = _mm_min_pd(v, lo);
    hi = _mm_max_pd(v, hi);
}

// An element with a handle that names no value: its other corners go to the first lane, one by
// one. Out of line, so that the walk's loop stays small.
template <int Corners>
CORVANE_DRAWIT_NOINLINE void TakeNamedCorners(const unsigned int* nodes, const double* values,
                                              std::size_t valueCount, double& lo, double& hi) {
    for (int c = 0; c < Corners; ++c) {
        const std::size_t index = static_cast<std::size_t>(nodes[c] - 1u);
        if (index >= valueCount) continue;
        const double v = values[index];
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
}

// The two-lane walk over [element, end) without the cap test.
template <int Corners>
void WidenLanes(ElementIterator element, ElementIterator end, const double* values,
                std::size_t valueCount, __m128d& lo, __m128d& hi) {
    for (; element != end; ++element) {
        const unsigned int* nodes = *element;
        if (!nodes) continue;
        std::size_t index[Corners];
        bool unnamed = false;
        for (int c = 0; c < Corners; ++c) {
            index[c] = static_cast<std::size_t>(nodes[c] - 1u);
            if (index[c] >= valueCount) unnamed = true;
        }
        if (unnamed) {
            double l[2], h[2];
            _mm_storeu_pd(l, lo);
            _mm_storeu_pd(h, hi);
            TakeNamedCorners<Corners>(nodes, values, valueCount, l[0], h[0]);
            lo = _mm_loadu_pd(l);
            hi = _mm_loadu_pd(h);
            continue;
        }
        int c = 0;
        for (; c + 1 < Corners; c += 2) {
            TakeLanes(_mm_loadh_pd(_mm_load_sd(values + index[c]), values + index[c + 1]), lo, hi);
        }
        if (Corners % 2 == 1) TakeLanes(_mm_load1_pd(values + index[Corners - 1]), lo, hi);
    }
}

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; }

template <int Corners>
void WidenByCorners(ElementIterator element, ElementIterator end, const double* values,
                    std::size_t valueCount, double& lo, double& hi) {
    while (element != end) {
        const std::size_t left = static_cast<std::size_t>(end - element);
        const ElementIterator blockEnd = element + (left < kRangeBlock ? left : kRangeBlock);
        __m128d laneLo = _mm_set1_pd(kRangeSearchMin);
        __m128d laneHi = _mm_set1_pd(kRangeSearchMax);
        WidenLanes<Corners>(element, blockEnd, values, valueCount, laneLo, laneHi);
        double l[2], h[2];
        _mm_storeu_pd(l, laneLo);
        _mm_storeu_pd(h, laneHi);
        // Lanes are never NaN: they start from numbers and keep them against a NaN.
        double blockLo = l[1] < l[0] ? l[1] : l[0];
        double blockHi = h[1] > h[0] ? h[1] : h[0];
        const bool capped = !(blockHi < kResultValueCap);
        const bool zerosOfBothSigns =
            (l[0] == l[1] && !SameBits(l[0], l[1])) || (h[0] == h[1] && !SameBits(h[0], h[1]));
        if (capped || zerosOfBothSigns) {
            blockLo = kRangeSearchMin;
            blockHi = kRangeSearchMax;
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
