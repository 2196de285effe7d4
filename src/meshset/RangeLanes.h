// The lanes walk of a range kernel. Each kernel's translation unit includes this once, compiled
// for its own instruction set; everything here has internal linkage, so that no two kernels
// share code.
//
// The walk goes through blocks of elements with lanes of minima and maxima in two chains (four
// lanes with SSE2, eight with AVX2), checking the handles of four corners (eight with AVX2) with
// one comparison; with AVX2, elements that lie one after the other in memory are taken in runs
// of 32 corner handles, their pointers checked four to a register. Every lane takes its values in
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
#include "PrefetchTiming.h"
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

// The registers of value lanes: two values in each with SSE2, four with AVX2, where the values
// are loaded one by one and put together, the fastest way to bring scattered values in on the
// CPUs measured (the gather instructions were slower).
#if defined(__AVX2__)
struct ValueLanes {
    typedef __m256d Vec;
    static const int kWidth = 4;
    static Vec Set(double v) { return _mm256_set1_pd(v); }
    static Vec Load(const double* const (&at)[kWidth]) {
        return _mm256_set_pd(*at[3], *at[2], *at[1], *at[0]);
    }
    static Vec Min(Vec v, Vec lo) { return _mm256_min_pd(v, lo); }
    static Vec Max(Vec v, Vec hi) { return _mm256_max_pd(v, hi); }
    static Vec AtOrAbove(Vec v, Vec cap) { return _mm256_cmp_pd(v, cap, _CMP_NLT_US); }
    static Vec Or(Vec a, Vec b) { return _mm256_or_pd(a, b); }
    static void Store(double* out, Vec v) { _mm256_storeu_pd(out, v); }
    static Vec LoadStored(const double* in) { return _mm256_loadu_pd(in); }
};
#else
struct ValueLanes {
    typedef __m128d Vec;
    static const int kWidth = 2;
    static Vec Set(double v) { return _mm_set1_pd(v); }
    static Vec Load(const double* const (&at)[kWidth]) {
        return _mm_loadh_pd(_mm_load_sd(at[0]), at[1]);
    }
    static Vec Min(Vec v, Vec lo) { return _mm_min_pd(v, lo); }
    static Vec Max(Vec v, Vec hi) { return _mm_max_pd(v, hi); }
    static Vec AtOrAbove(Vec v, Vec cap) { return _mm_cmpnlt_pd(v, cap); }
    static Vec Or(Vec a, Vec b) { return _mm_or_pd(a, b); }
    static void Store(double* out, Vec v) { _mm_storeu_pd(out, v); }
    static Vec LoadStored(const double* in) { return _mm_loadu_pd(in); }
};
#endif
typedef ValueLanes::Vec LaneVec;
const int kLaneWidth = ValueLanes::kWidth;
const int kLaneCount = 2 * kLaneWidth;
#if defined(__AVX2__)
// Elements per run of elements that lie one after the other in memory (see WidenBlock): 32
// corner handles, eight elements of four corners or four of eight. (Shapes of other corner
// counts are walked without runs.)
constexpr std::ptrdiff_t RunLengthOf(int corners) { return corners % 4 == 0 ? 32 / corners : 4; }
static_assert(sizeof(void*) == 8, "runs compare four 64-bit pointers to a register");
#endif

// The lane bounds of a block: two independent chains of minima and maxima. An element's corners
// go to the lanes in groups of a register's width (the last group filled up with its last
// corner); the groups of two neighbouring elements are dealt to the chains in turn, the first
// element's first, so that one-group shapes alternate between the chains and longer ones spread
// their groups over both. Every lane so takes the same corner of a fixed choice of elements, in
// list order.
struct LaneBounds {
    LaneVec lo[2];
    LaneVec hi[2];
};

// An element with a handle that names no value: its other corners go to the first lane one by
// one. Out of line, so that the walk's loop stays small.
template <int Corners>
CORVANE_DRAWIT_NOINLINE void TakeNamedCorners(const unsigned int* nodes, const double* values,
                                              std::size_t valueCount, LaneBounds& bounds) {
    double lo[kLaneWidth], hi[kLaneWidth];
    ValueLanes::Store(lo, bounds.lo[0]);
    ValueLanes::Store(hi, bounds.hi[0]);
    for (int c = 0; c < Corners; ++c) {
        const std::size_t index = static_cast<std::size_t>(nodes[c] - 1u);
        if (index >= valueCount) continue;
        const double v = values[index];
        lo[0] = v < lo[0] ? v : lo[0];
        if (v < kResultValueCap) hi[0] = v > hi[0] ? v : hi[0];
    }
    bounds.lo[0] = ValueLanes::LoadStored(lo);
    bounds.hi[0] = ValueLanes::LoadStored(hi);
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

// The handle checks of a walk. A corner handle h names a value when h - 1 is below valueCount.
// Corners are checked four (or eight) at a time where the element has that many more, the rest
// one at a time, keeping their index. In groups, h - 1 with its top bit flipped, which is
// h + 0x7FFFFFFF, is compared as signed with valueCount - 1 flipped alike: that compares h - 1
// and valueCount - 1 unsigned.
template <int Corners>
struct HandleChecks {
    static const int kGrouped = Corners / 4 * 4;
    __m128i limit;
#if defined(__AVX2__)
    __m256i limit8;
    __m256i bias8;
#endif
    explicit HandleChecks(std::size_t valueCount) {
        const unsigned int flipped = (static_cast<unsigned int>(valueCount) - 1u) ^ 0x80000000u;
        limit = _mm_set1_epi32(static_cast<int>(flipped));
#if defined(__AVX2__)
        limit8 = _mm256_set1_epi32(static_cast<int>(flipped));
        bias8 = _mm256_set1_epi32(0x7FFFFFFF);
#endif
    }
    static __m128i Flipped(__m128i h) { return _mm_add_epi32(h, _mm_set1_epi32(0x7FFFFFFF)); }
    // Whether a grouped corner of the element names no value.
    bool AnyOutside(const unsigned int* nodes) const {
        __m128i outside = _mm_setzero_si128();
        for (int c = 0; c < kGrouped; c += 4) {
            const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(nodes + c));
            outside = _mm_or_si128(outside, _mm_cmpgt_epi32(Flipped(h), limit));
        }
        return _mm_movemask_epi8(outside) != 0;
    }
    // The same for two elements at once.
    bool AnyOutside(const unsigned int* first, const unsigned int* second) const {
#if defined(__AVX2__)
        const __m256i bias = bias8;
        __m256i outside = _mm256_setzero_si256();
        for (int c = 0; c < kGrouped; c += 4) {
            const __m256i h = _mm256_inserti128_si256(
                _mm256_castsi128_si256(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + c))),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + c)), 1);
            outside =
                _mm256_or_si256(outside, _mm256_cmpgt_epi32(_mm256_add_epi32(h, bias), limit8));
        }
        return !_mm256_testz_si256(outside, outside);
#else
        __m128i outside = _mm_setzero_si128();
        for (int c = 0; c < kGrouped; c += 4) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + c));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + c));
            outside = _mm_or_si128(outside, _mm_or_si128(_mm_cmpgt_epi32(Flipped(a), limit),
                                                         _mm_cmpgt_epi32(Flipped(b), limit)));
        }
        return _mm_movemask_epi8(outside) != 0;
#endif
    }
#if defined(__AVX2__)
    // The same for the run of elements whose handles follow each other from `first`.
    bool AnyOutsideRun(const unsigned int* first) const {
        const std::ptrdiff_t kRunLength = RunLengthOf(Corners);
        const __m256i bias = bias8;
        __m256i outside = _mm256_setzero_si256();
        for (int c = 0; c < kRunLength * Corners; c += 8) {
            const __m256i h = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + c));
            outside =
                _mm256_or_si256(outside, _mm256_cmpgt_epi32(_mm256_add_epi32(h, bias), limit8));
        }
        return !_mm256_testz_si256(outside, outside);
    }
#endif
};

#if defined(__AVX2__)
// Whether the run of elements from `element` on points at first, first + Corners, ...: their
// pointers compared four to a register.
template <int Corners>
bool ContiguousRun(ElementIterator element, const unsigned int* first) {
    const std::ptrdiff_t kRunLength = RunLengthOf(Corners);
    const long long stride = static_cast<long long>(Corners * sizeof(unsigned int));
    const __m256i start = _mm256_add_epi64(
        _mm256_set1_epi64x(static_cast<long long>(reinterpret_cast<std::uintptr_t>(first))),
        _mm256_setr_epi64x(0, stride, 2 * stride, 3 * stride));
    __m256i differ = _mm256_setzero_si256();
    for (int k = 0; k < kRunLength; k += 4) {
        const __m256i pointers = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(element + k));
        const __m256i expected = _mm256_add_epi64(start, _mm256_set1_epi64x(k * stride));
        differ = _mm256_or_si256(differ, _mm256_xor_si256(pointers, expected));
    }
    return _mm256_testz_si256(differ, differ) != 0;
}
#endif

// The walk over [element, end), prefetching up to walkEnd when Prefetch is set. valueCount is
// at least 1.
//
// minpd(v, lo) is v < lo ? v : lo in each lane, as the exact walk's comparison, so a NaN keeps
// the lane, and so does a value equal to it. The minima take capped values too (see
// LaneMinimum). With CapChecked the maxima take a capped value as a NaN: the comparison with
// the cap sets every bit of it, which makes it a NaN. Without, they take every value, and a
// maximum at or above the cap tells that the block must be walked again with the check.
template <int Corners, bool Prefetch, bool CapChecked>
inline LaneBounds WidenBlock(ElementIterator element, ElementIterator end, ElementIterator walkEnd,
                             const double* values, std::size_t valueCount) {
    typedef HandleChecks<Corners> Checks;
    const int kGrouped = Checks::kGrouped;
    const int kGroups = (Corners + kLaneWidth - 1) / kLaneWidth;
    const Checks checks(valueCount);
    const LaneVec cap = ValueLanes::Set(kResultValueCap);
    // The chains in locals, so that they stay in registers.
    LaneVec lo0 = ValueLanes::Set(kSearchStartMin), lo1 = lo0;
    LaneVec hi0 = ValueLanes::Set(kSearchStartMax), hi1 = hi0;

    auto widen = [&](LaneVec v, int chain) {
        const LaneVec taken = CapChecked ? ValueLanes::Or(v, ValueLanes::AtOrAbove(v, cap)) : v;
        if (chain == 0) {
            lo0 = ValueLanes::Min(v, lo0);
            hi0 = ValueLanes::Max(taken, hi0);
        } else {
            lo1 = ValueLanes::Min(v, lo1);
            hi1 = ValueLanes::Max(taken, hi1);
        }
    };
    // Takes every corner of an element whose handles all name values, its groups dealt to the
    // chains from firstChain on. A grouped corner's handle is at least 1: h - 1 is taken in full
    // width, so that the subtraction folds into the load's address.
    auto takeAll = [&](const unsigned int* nodes, const std::size_t* tailIndex, int firstChain) {
        auto value = [&](int c) {
            c = c < Corners ? c : Corners - 1;
            return c < kGrouped ? values + (static_cast<std::size_t>(GatherHandle(nodes, c)) - 1)
                                : values + tailIndex[c - kGrouped];
        };
        for (int g = 0; g < kGroups; ++g) {
            const double* at[kLaneWidth];
            for (int k = 0; k < kLaneWidth; ++k) at[k] = value(g * kLaneWidth + k);
            widen(ValueLanes::Load(at), (firstChain + g) % 2);
        }
    };
    // Checks one element and takes what it names.
    auto take = [&](const unsigned int* nodes, int firstChain) {
        if (!nodes) return;
        bool unnamed = kGrouped > 0 && checks.AnyOutside(nodes);
        std::size_t tailIndex[Corners - kGrouped + 1];
        for (int c = kGrouped; c < Corners; ++c) {
            tailIndex[c - kGrouped] = static_cast<std::size_t>(nodes[c] - 1u);
            if (tailIndex[c - kGrouped] >= valueCount) unnamed = true;
        }
        if (unnamed) {
            // Through a copy: the chains themselves never leave registers.
            LaneBounds bounds{{lo0, lo1}, {hi0, hi1}};
            TakeNamedCorners<Corners>(nodes, values, valueCount, bounds);
            lo0 = bounds.lo[0];
            hi0 = bounds.hi[0];
            return;
        }
        takeAll(nodes, tailIndex, firstChain);
    };

    // Two elements; where their corners all go in groups of four, they share one check.
    auto takePair = [&](ElementIterator at) {
        if (Prefetch) {
            PrefetchAhead<Corners>(at, walkEnd, values);
            PrefetchAhead<Corners>(at + 1, walkEnd, values);
        }
        const unsigned int* first = at[0];
        const unsigned int* second = at[1];
        if (kGrouped == Corners && first && second && !checks.AnyOutside(first, second)) {
            takeAll(first, nullptr, 0);
            takeAll(second, nullptr, kGroups % 2);
        } else {
            take(first, 0);
            take(second, kGroups % 2);
        }
    };
#if defined(__AVX2__)
    // Runs of elements whose corners follow each other in memory, as a host's
    // connectivity array usually lays them out: a load per four pointers checks the run's
    // pointers, and its handles are checked in whole registers, two tetrahedra or one
    // hexahedron at a time.
    if (kGrouped == Corners) {
        const std::ptrdiff_t kRunLength = RunLengthOf(Corners);
        const ElementIterator runsEnd = element + ((end - element) & ~(kRunLength - 1));
        while (element != runsEnd) {
            // The runs whose handles all name values, in a loop of their own so that its
            // constants stay in registers; anything else leaves it for the run at hand.
            for (; element != runsEnd; element += kRunLength) {
                const unsigned int* first = element[0];
                if (!first || !ContiguousRun<Corners>(element, first)) break;
                if (Prefetch) {
                    for (std::ptrdiff_t k = 0; k < kRunLength; ++k) {
                        PrefetchAhead<Corners>(element + k, walkEnd, values);
                    }
                }
                if (checks.AnyOutsideRun(first)) break;
                for (int k = 0; k < kRunLength; ++k) {
                    takeAll(first + k * Corners, nullptr, k * kGroups % 2);
                }
            }
            if (element == runsEnd) break;
            for (std::ptrdiff_t k = 0; k < kRunLength; k += 2) takePair(element + k);
            element += kRunLength;
        }
    }
#endif
    const ElementIterator pairsEnd = element + ((end - element) & ~std::ptrdiff_t(1));
    for (; element != pairsEnd; element += 2) takePair(element);
    if (element != end) {
        if (Prefetch) PrefetchAhead<Corners>(element, walkEnd, values);
        take(*element, 0);
    }
    return LaneBounds{{lo0, lo1}, {hi0, hi1}};
}

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; }

// A lane's minimum at or above the cap was taken from capped values only: the lane met no
// value below the cap, which is below every capped one.
inline double LaneMinimum(double lane) { return lane < kResultValueCap ? lane : kSearchStartMin; }

// The block's extreme from its lanes, or false when lanes that reach it hold it with different
// bits (zeros of both signs), so that the first in list order cannot be told. Lanes are never
// NaN: they start from numbers and keep them against a NaN.
template <bool Lower>
bool ExtremeOfLanes(const double (&lanes)[kLaneCount], double& extreme) {
    double best = lanes[0];
    for (int i = 1; i < kLaneCount; ++i) {
        if (Lower ? lanes[i] < best : lanes[i] > best) best = lanes[i];
    }
    for (int i = 0; i < kLaneCount; ++i) {
        if (lanes[i] == best && !SameBits(lanes[i], best)) return false;
    }
    extreme = best;
    return true;
}

// The lanes of a block's bounds, in arrays.
inline void StoreLanes(const LaneBounds& bounds, double (&l)[kLaneCount], double (&h)[kLaneCount]) {
    for (int chain = 0; chain < 2; ++chain) {
        ValueLanes::Store(l + chain * kLaneWidth, bounds.lo[chain]);
        ValueLanes::Store(h + chain * kLaneWidth, bounds.hi[chain]);
    }
}

// One block walked the way `ahead` says, out of line: a walk that chooses block by block keeps
// the four ways to walk a block apart, each compiled as tightly as in a walk that never changes.
template <int Corners, bool CapChecked>
CORVANE_DRAWIT_NOINLINE LaneBounds WidenBlockEitherWay(bool ahead, ElementIterator element,
                                                       ElementIterator end, ElementIterator walkEnd,
                                                       const double* values,
                                                       std::size_t valueCount) {
    return ahead
               ? WidenBlock<Corners, true, CapChecked>(element, end, walkEnd, values, valueCount)
               : WidenBlock<Corners, false, CapChecked>(element, end, walkEnd, values, valueCount);
}

// A block of a walk prefetching as `choice` says.
template <int Corners, bool CapChecked, bool Ahead>
LaneBounds WidenBlockAs(const FixedPrefetch<Ahead>&, bool, ElementIterator element,
                        ElementIterator end, ElementIterator walkEnd, const double* values,
                        std::size_t valueCount) {
    return WidenBlock<Corners, Ahead, CapChecked>(element, end, walkEnd, values, valueCount);
}
template <int Corners, bool CapChecked>
LaneBounds WidenBlockAs(const TimedPrefetch&, bool ahead, ElementIterator element,
                        ElementIterator end, ElementIterator walkEnd, const double* values,
                        std::size_t valueCount) {
    return WidenBlockEitherWay<Corners, CapChecked>(ahead, element, end, walkEnd, values,
                                                    valueCount);
}

// The blocks of [element, end), each widened and combined in list order, each prefetching as
// `choice` says (a FixedPrefetch, or a TimedPrefetch). Blocks are walked without the cap's check
// on the maxima until one meets a capped value; that block is walked again with the check, and so
// is every later block of the walk (results with placeholders usually have many).
template <int Corners, typename Choice>
void WidenBlocks(ElementIterator element, ElementIterator end, const double* values,
                 std::size_t valueCount, Choice& choice, double& lo, double& hi) {
    const ElementIterator walkEnd = end;
    bool capChecked = false;
    while (element != end) {
        const std::size_t left = static_cast<std::size_t>(end - element);
        const std::size_t length = left < kRangeBlock ? left : kRangeBlock;
        const ElementIterator blockEnd = element + length;
        const bool ahead = choice.StartBlock(length);
        double l[kLaneCount], h[kLaneCount];
        if (!capChecked) {
            StoreLanes(WidenBlockAs<Corners, false>(choice, ahead, element, blockEnd, walkEnd,
                                                    values, valueCount),
                       l, h);
            for (double lane : h) capChecked = capChecked || !(lane < kResultValueCap);
        }
        if (capChecked) {
            StoreLanes(WidenBlockAs<Corners, true>(choice, ahead, element, blockEnd, walkEnd,
                                                   values, valueCount),
                       l, h);
        }
        choice.EndBlock();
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
                    std::size_t valueCount, RangePrefetchPlan& plan, double& lo, double& hi) {
    if (valueCount == 0) return;  // no handle names a value
    // Decided once for the whole walk, from a few windows spread over it: a decision per block
    // cost more than it saved on well-numbered lists.
    bool jumps = false;
    if (plan.rule == kPrefetchWhereHandlesJump || plan.rule == kPrefetchTimedWhereHandlesJump) {
        const std::ptrdiff_t n = end - element;
        int jumping = 0;
        for (int w = 0; w < kJumpWindows; ++w) {
            const ElementIterator window = element + n * w / kJumpWindows;
            jumping += HandlesJump<Corners>(window, end, valueCount);
        }
        jumps = 2 * jumping > kJumpWindows;
    }
    if (plan.rule == kPrefetchTimedWhereHandlesJump && jumps) {
        TimedPrefetch timed(plan);
        WidenBlocks<Corners>(element, end, values, valueCount, timed, lo, hi);
    } else if (plan.rule == kPrefetchAlways || (plan.rule == kPrefetchWhereHandlesJump && jumps)) {
        FixedPrefetch<true> ahead;
        WidenBlocks<Corners>(element, end, values, valueCount, ahead, lo, hi);
    } else {
        FixedPrefetch<false> without;
        WidenBlocks<Corners>(element, end, values, valueCount, without, lo, hi);
    }
#if defined(__AVX__)
    // The upper halves of the registers cleared on the way out, whatever the compiler did on
    // each path: mixed state would slow every later SSE instruction of the host (by a third on
    // a box walk after this kernel, measured).
    _mm256_zeroupper();
#endif
}

#else

template <int Corners>
void WidenByCorners(ElementIterator element, ElementIterator end, const double* values,
                    std::size_t valueCount, RangePrefetchPlan&, double& lo, double& hi) {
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
