// The value range over the corner nodes of one connectivity list: the minimum and maximum of
// the values at every element's first Corners node handles, walked in list order.
//
// What is taken: a null element is skipped; a node handle h is skipped unless h - 1 is an index
// of the values (so handle 0 and handles past the end are skipped); a value at or above the cap
// is left out; a NaN changes neither end. Ends are replaced on strict comparison only, so among
// values that compare equal (0.0 and -0.0) the first one met stays.
//
// WidenByCornersExact does exactly that, one value after the other. The walk the library runs is
// a range kernel (RangeKernels.h): the same result, bit for bit, from lanes of minima and maxima
// built for one instruction set. RangeLanes.h describes how the lanes stay exact.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_CORNER_VALUE_RANGE_H
#define CORVANE_DRAWIT_SRC_MESHSET_CORNER_VALUE_RANGE_H

#include <cstddef>

#include "Sentinels.h"

namespace CorvaneDrawIt {
namespace meshset {

// Values at or above the cap are placeholders for "no value" and stay out of the range.
const double kResultValueCap = 999999999999.99;

typedef const unsigned int* const* ElementIterator;

// Elements per block: large enough that the per-block work costs nothing, small enough that
// walking a block again is cheap. Parts of a split walk begin at a block's start.
const std::size_t kRangeBlock = 1024;

// Unnamed: every translation unit gets its own copy, so that a kernel built for a wider
// instruction set never lends its code to one built for the baseline (the linker would keep
// only one copy of a function with external linkage).
namespace {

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

}  // namespace

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
