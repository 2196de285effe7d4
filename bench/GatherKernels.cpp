// The gather floors' kernels: the minimum and maximum of the values at the first `corners`
// nodes of every element, in several independent chains, with no check of any kind, and the
// same with only the checks the library's contract needs (the checked gathers). One kernel per
// way of bringing the values into vector registers that the build's instruction set offers;
// the benchmark times them all on each input and keeps the fastest as the floor.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "Floors.h"

#include "VectorIntrinsics.h"

namespace corvane_bench {

namespace {

// Node handles start at 1; values[h - 1] is node h's.
const double* ValueBase(const double* values) { return values - 1; }

// Without vectors: four chains, one value each.
template <unsigned int Corners>
void GatherScalar(PointerSpan list, const double* values, double& lo, double& hi) {
    double l[4] = {lo, lo, lo, lo}, h[4] = {hi, hi, hi, hi};
    const double* base = ValueBase(values);
    for (const unsigned int* nodes : list) {
        for (unsigned int c = 0; c < Corners; ++c) {
            const double v = base[nodes[c]];
            l[c % 4] = std::min(l[c % 4], v);
            h[c % 4] = std::max(h[c % 4], v);
        }
    }
    lo = std::min(std::min(l[0], l[1]), std::min(l[2], l[3]));
    hi = std::max(std::max(h[0], h[1]), std::max(h[2], h[3]));
}

#if CORVANE_BENCH_SSE2

// Two elements per step, a pair of corners per load (the last corner twice when the count is
// odd): four chains of minima and four of maxima.
template <unsigned int Corners>
void GatherSse2Pairs(PointerSpan list, const double* values, double& lo, double& hi) {
    __m128d l[4], h[4];
    for (int a = 0; a < 4; ++a) {
        l[a] = _mm_set1_pd(lo);
        h[a] = _mm_set1_pd(hi);
    }
    const double* base = ValueBase(values);
    auto pair = [&](const unsigned int* nodes, unsigned int c, int a) {
        const __m128d v =
            _mm_loadh_pd(_mm_load_sd(base + nodes[c]), base + nodes[c + 1 < Corners ? c + 1 : c]);
        l[a] = _mm_min_pd(v, l[a]);
        h[a] = _mm_max_pd(v, h[a]);
    };
    const std::size_t n = list.size();
    const unsigned int* const* element = list.data();
    std::size_t e = 0;
    for (; e + 2 <= n; e += 2) {
        const unsigned int* first = element[e];
        const unsigned int* second = element[e + 1];
        for (unsigned int c = 0; c < Corners; c += 2) pair(first, c, (c / 2) % 2);
        for (unsigned int c = 0; c < Corners; c += 2) pair(second, c, 2 + (c / 2) % 2);
    }
    for (; e < n; ++e) {
        for (unsigned int c = 0; c < Corners; c += 2) pair(element[e], c, (c / 2) % 2);
    }
    const __m128d lm = _mm_min_pd(_mm_min_pd(l[0], l[1]), _mm_min_pd(l[2], l[3]));
    const __m128d hm = _mm_max_pd(_mm_max_pd(h[0], h[1]), _mm_max_pd(h[2], h[3]));
    double ls[2], hs[2];
    _mm_storeu_pd(ls, lm);
    _mm_storeu_pd(hs, hm);
    lo = std::min(ls[0], ls[1]);
    hi = std::max(hs[0], hs[1]);
}

#endif

#if defined(__AVX2__)

// Four corners per 32-byte register, two elements per step, four chains. Where the count is
// not a multiple of four, corner 0 fills the missing lanes.
struct Avx2Chains {
    __m256d l[4], h[4];
    Avx2Chains(double lo, double hi) {
        for (int a = 0; a < 4; ++a) {
            l[a] = _mm256_set1_pd(lo);
            h[a] = _mm256_set1_pd(hi);
        }
    }
    void Take(__m256d v, int a) {
        l[a] = _mm256_min_pd(v, l[a]);
        h[a] = _mm256_max_pd(v, h[a]);
    }
    void Reduce(double& lo, double& hi) const {
        const __m256d lm = _mm256_min_pd(_mm256_min_pd(l[0], l[1]), _mm256_min_pd(l[2], l[3]));
        const __m256d hm = _mm256_max_pd(_mm256_max_pd(h[0], h[1]), _mm256_max_pd(h[2], h[3]));
        double ls[4], hs[4];
        _mm256_storeu_pd(ls, lm);
        _mm256_storeu_pd(hs, hm);
        lo = std::min(std::min(ls[0], ls[1]), std::min(ls[2], ls[3]));
        hi = std::max(std::max(hs[0], hs[1]), std::max(hs[2], hs[3]));
    }
};

// Every corner of an element to chains firstChain and firstChain + 1, four corners at a time
// (quad(nodes, c) brings corners c to c + 3).
template <unsigned int Corners, class Quad>
void TakeElement(Avx2Chains& chains, const unsigned int* nodes, int firstChain, Quad quad) {
    for (unsigned int c = 0; c < Corners; c += 4) {
        chains.Take(quad(nodes, c), firstChain + int(c / 4) % 2);
    }
}

// Asks for the values of the pair of elements Ahead places after element e (base[h] is node
// h's value), when they are in the list; a null element is passed over.
template <unsigned int Corners, std::size_t Ahead>
CORVANE_BENCH_ALWAYS_INLINE void PrefetchPairAhead(const unsigned int* const* element,
                                                   std::size_t e, std::size_t n,
                                                   const double* base) {
    if (e + Ahead + 2 > n) return;
    for (std::size_t k = 0; k < 2; ++k) {
        const unsigned int* later = element[e + Ahead + k];
        for (unsigned int c = 0; later && c < Corners; ++c) {
            _mm_prefetch(reinterpret_cast<const char*>(base + later[c]), _MM_HINT_T0);
        }
    }
}

// Walks two elements per step, handing each quad of corners (through quad(nodes, c)) to its
// chain: the first element's to chains 0 and 1, the second's to 2 and 3. With Ahead > 0 it
// first asks for the values of the elements that many ahead (base[h] is node h's value), so
// that values the caches do not hold are on their way when the walk gets there.
template <unsigned int Corners, std::size_t Ahead, class Quad>
void WalkQuads(PointerSpan list, const double* base, Avx2Chains& chains, Quad quad) {
    const std::size_t n = list.size();
    const unsigned int* const* element = list.data();
    std::size_t e = 0;
    for (; e + 2 <= n; e += 2) {
        if (Ahead > 0) PrefetchPairAhead<Corners, Ahead>(element, e, n, base);
        const unsigned int* first = element[e];
        const unsigned int* second = element[e + 1];
        TakeElement<Corners>(chains, first, 0, quad);
        TakeElement<Corners>(chains, second, 2, quad);
    }
    for (; e < n; ++e) TakeElement<Corners>(chains, element[e], 0, quad);
}

// Handle c + k of an element, or its first where the element has fewer corners.
template <unsigned int Corners>
unsigned int CornerOrFirst(const unsigned int* nodes, unsigned int c) {
    return c < Corners ? nodes[c] : nodes[0];
}

// The values of corners c to c + 3, loaded one by one into a 32-byte register.
template <unsigned int Corners>
__m256d LoadQuad(const double* base, const unsigned int* nodes, unsigned int c) {
    return _mm256_set_pd(base[CornerOrFirst<Corners>(nodes, c + 3)],
                         base[CornerOrFirst<Corners>(nodes, c + 2)],
                         base[CornerOrFirst<Corners>(nodes, c + 1)], base[nodes[c]]);
}

// Scalar loads assembled into 32-byte registers; with Ahead > 0, the values of the elements
// that many ahead prefetched.
template <std::size_t Ahead>
struct AvxLoads {
    template <unsigned int Corners>
    static void Gather(PointerSpan list, const double* values, double& lo, double& hi) {
        const double* base = ValueBase(values);
        Avx2Chains chains(lo, hi);
        WalkQuads<Corners, Ahead>(list, base, chains,
                                  [base](const unsigned int* nodes, unsigned int c) {
                                      return LoadQuad<Corners>(base, nodes, c);
                                  });
        chains.Reduce(lo, hi);
    }
};

// The same loads, a run of elements at a time where their corners follow each other in memory
// (as the library's walk takes them: 32 corner handles, eight elements of four corners, four
// hexahedra): the run's pointers compared four to a register, and the corners read
// from the first pointer on, so that the others need not be loaded one by one.
// Elements per run: 32 corner handles, or four elements of a corner count that is no multiple
// of four.
constexpr std::size_t RunOf(unsigned int corners) { return corners % 4 == 0 ? 32 / corners : 4; }

// Whether the run of elements from `at` points at first, first + Corners, ...: the pointers
// compared four to a register.
template <unsigned int Corners>
bool RunInMemoryOrder(const unsigned int* const* at, const unsigned int* first) {
    const long long stride = Corners * sizeof(unsigned int);
    const __m256i start = _mm256_add_epi64(
        _mm256_set1_epi64x(static_cast<long long>(reinterpret_cast<std::uintptr_t>(first))),
        _mm256_setr_epi64x(0, stride, 2 * stride, 3 * stride));
    __m256i differ = _mm256_setzero_si256();
    for (std::size_t k = 0; k < RunOf(Corners); k += 4) {
        differ = _mm256_or_si256(
            differ, _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + k)),
                                     _mm256_add_epi64(start, _mm256_set1_epi64x(k * stride))));
    }
    return _mm256_testz_si256(differ, differ) != 0;
}

template <unsigned int Corners>
void GatherAvxLoadsRuns(PointerSpan list, const double* values, double& lo, double& hi) {
    const std::size_t kRun = RunOf(Corners);
    const double* base = ValueBase(values);
    Avx2Chains chains(lo, hi);
    auto loads = [base](const unsigned int* nodes, unsigned int c) {
        return LoadQuad<Corners>(base, nodes, c);
    };
    auto element = [&](const unsigned int* nodes, int chain) {
        TakeElement<Corners>(chains, nodes, chain, loads);
    };
    const std::size_t n = list.size();
    const unsigned int* const* at = list.data();
    std::size_t e = 0;
    const std::size_t runsEnd = n / kRun * kRun;
    while (e != runsEnd) {
        // The runs in a loop of their own, which keeps its constants in registers; an element
        // out of order leaves it for the run's elements taken one by one.
        for (; e != runsEnd; e += kRun) {
            const unsigned int* first = at[e];
            if (!RunInMemoryOrder<Corners>(at + e, first)) break;
            for (unsigned int k = 0; k < kRun; ++k) element(first + k * Corners, 2 * (k % 2));
        }
        if (e == runsEnd) break;
        for (unsigned int k = 0; k < kRun; ++k) element(at[e + k], 2 * (k % 2));
        e += kRun;
    }
    for (; e < n; ++e) element(at[e], 0);
    chains.Reduce(lo, hi);
}

// How far ahead the prefetching kernel asks for values: far enough to cover a miss to memory
// at the walk's pace, near enough that the lines are still there.
const std::size_t kPrefetchElements = 16;
template <unsigned int Corners>
void GatherAvxLoads(PointerSpan list, const double* values, double& lo, double& hi) {
    AvxLoads<0>::Gather<Corners>(list, values, lo, hi);
}
template <unsigned int Corners>
void GatherAvxLoadsPrefetched(PointerSpan list, const double* values, double& lo, double& hi) {
    AvxLoads<kPrefetchElements>::Gather<Corners>(list, values, lo, hi);
}

// The AVX2 gather instruction: four handles in one 16-byte load, four values in one gather.
template <unsigned int Corners>
void GatherAvx2(PointerSpan list, const double* values, double& lo, double& hi) {
    const double* base = ValueBase(values);
    Avx2Chains chains(lo, hi);
    WalkQuads<Corners, 0>(list, base, chains, [base](const unsigned int* nodes, unsigned int c) {
        __m128i index;
        if (Corners % 4 == 0) {
            index = _mm_loadu_si128(reinterpret_cast<const __m128i*>(nodes + c));
        } else {
            index = _mm_setr_epi32(int(nodes[c]), int(CornerOrFirst<Corners>(nodes, c + 1)),
                                   int(CornerOrFirst<Corners>(nodes, c + 2)),
                                   int(CornerOrFirst<Corners>(nodes, c + 3)));
        }
        return _mm256_i32gather_pd(base, index, 8);
    });
    chains.Reduce(lo, hi);
}

#endif

#if defined(__AVX2__)

// The checked gathers: the same loads with the checks the library's walk cannot leave out, in
// their cheapest form. A null element is skipped; an element with a corner whose handle h names
// no value (h - 1 not below the value count) has its other corners taken one by one. Handles
// are checked eight to a register: h - 1 with its top bit flipped (h + 0x7FFFFFFF) is compared
// as signed with the count - 1 flipped alike. Values at or above the cap are left out of the
// maximum by walking the list again with that test, only when the maximum reached the cap.
template <unsigned int Corners>
struct HandleCheck {
    const __m256i bias = _mm256_set1_epi32(0x7FFFFFFF);
    const __m256i limit;
    const std::size_t count;
    explicit HandleCheck(std::size_t valueCount)
        : limit(_mm256_set1_epi32(int((unsigned(valueCount) - 1u) ^ 0x80000000u))),
          count(valueCount) {}
    __m256i Outside(const unsigned int* eight) const {
        const __m256i h = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(eight));
        return _mm256_cmpgt_epi32(_mm256_add_epi32(h, bias), limit);
    }
    // Whether a corner of the two elements (of four or eight corners) names no value.
    bool AnyOutside(const unsigned int* a, const unsigned int* b) const {
        static_assert(Corners == 4 || Corners == 8, "elements whose corners fill registers");
        if (Corners == 4) {
            const __m256i h = _mm256_inserti128_si256(
                _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a))),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)), 1);
            const __m256i out = _mm256_cmpgt_epi32(_mm256_add_epi32(h, bias), limit);
            return !_mm256_testz_si256(out, out);
        }
        const __m256i out = _mm256_or_si256(Outside(a), Outside(b));
        return !_mm256_testz_si256(out, out);
    }
    // The same for the run of 32 handles from `first`.
    bool AnyOutsideRun(const unsigned int* first) const {
        __m256i out = _mm256_setzero_si256();
        for (unsigned int c = 0; c < 32; c += 8) out = _mm256_or_si256(out, Outside(first + c));
        return !_mm256_testz_si256(out, out);
    }
};

#endif

// The bounds of the corners that name values, one by one: the whole scalar walk, and beside the
// chains (there out of line, so that the rare path does not weigh on their loop). Values at or
// above `cap` are left out of the maximum.
struct SideBounds {
    double lo, hi;
    CORVANE_BENCH_NOINLINE void TakeAside(const unsigned int* nodes, unsigned int corners,
                                          const double* values, std::size_t count) {
        Take(nodes, corners, values, count);
    }
    void Take(const unsigned int* nodes, unsigned int corners, const double* values,
              std::size_t count, double cap = std::numeric_limits<double>::infinity()) {
        if (!nodes) return;
        for (unsigned int c = 0; c < corners; ++c) {
            const std::size_t index = nodes[c] - 1u;
            if (index >= count) continue;
            const double v = values[index];
            lo = std::min(lo, v);
            if (v < cap) hi = std::max(hi, v);
        }
    }
};

#if defined(__AVX2__)

// Pairs of triangles: each corner's index h - 1 formed once, checked, and loaded from.
void CheckedTrianglePairs(PointerSpan list, const double* values, std::size_t count, double& lo,
                          double& hi) {
    Avx2Chains chains(lo, hi);
    SideBounds side = {lo, hi};
    const std::size_t n = list.size();
    const unsigned int* const* at = list.data();
    std::size_t e = 0;
    for (; e + 2 <= n; e += 2) {
        const unsigned int* a = at[e];
        const unsigned int* b = at[e + 1];
        if (a && b) {
            const std::size_t a0 = a[0] - 1u, a1 = a[1] - 1u, a2 = a[2] - 1u;
            const std::size_t b0 = b[0] - 1u, b1 = b[1] - 1u, b2 = b[2] - 1u;
            if (a0 < count && a1 < count && a2 < count && b0 < count && b1 < count && b2 < count) {
                chains.Take(_mm256_set_pd(values[a0], values[a2], values[a1], values[a0]), 0);
                chains.Take(_mm256_set_pd(values[b0], values[b2], values[b1], values[b0]), 2);
                continue;
            }
        }
        side.TakeAside(a, 3, values, count);
        side.TakeAside(b, 3, values, count);
    }
    if (e < n) side.TakeAside(at[e], 3, values, count);
    chains.Reduce(lo, hi);
    lo = std::min(lo, side.lo);
    hi = std::max(hi, side.hi);
}

// Pairs of elements of four or eight corners, each pair's handles checked at once.
template <unsigned int Corners, std::size_t Ahead>
void CheckedQuadPairs(PointerSpan list, const double* values, std::size_t count, double& lo,
                      double& hi) {
    const double* base = ValueBase(values);
    auto loads = [base](const unsigned int* nodes, unsigned int c) {
        return LoadQuad<Corners>(base, nodes, c);
    };
    const HandleCheck<Corners> check(count);
    Avx2Chains chains(lo, hi);
    SideBounds side = {lo, hi};
    const std::size_t n = list.size();
    const unsigned int* const* at = list.data();
    std::size_t e = 0;
    for (; e + 2 <= n; e += 2) {
        if (Ahead > 0) PrefetchPairAhead<Corners, Ahead>(at, e, n, base);
        const unsigned int* a = at[e];
        const unsigned int* b = at[e + 1];
        if (a && b && !check.AnyOutside(a, b)) {
            TakeElement<Corners>(chains, a, 0, loads);
            TakeElement<Corners>(chains, b, 2, loads);
        } else {
            side.TakeAside(a, Corners, values, count);
            side.TakeAside(b, Corners, values, count);
        }
    }
    if (e < n) side.TakeAside(at[e], Corners, values, count);
    chains.Reduce(lo, hi);
    lo = std::min(lo, side.lo);
    hi = std::max(hi, side.hi);
}

// Pairs of elements, each pair's handles checked at once; with Ahead > 0 the values of the
// elements that many ahead prefetched (a prefetch never faults, whatever a handle holds).
template <unsigned int Corners, std::size_t Ahead = 0>
void CheckedPairs(PointerSpan list, const double* values, std::size_t count, double& lo,
                  double& hi) {
    if constexpr (Corners == 3) {
        CheckedTrianglePairs(list, values, count, lo, hi);
    } else {
        CheckedQuadPairs<Corners, Ahead>(list, values, count, lo, hi);
    }
}

// Runs of elements of four or eight corners (see CheckedRuns).
template <unsigned int Corners>
void CheckedQuadRuns(PointerSpan list, const double* values, std::size_t count, double& lo,
                     double& hi) {
    const std::size_t kRun = RunOf(Corners);
    const double* base = ValueBase(values);
    auto loads = [base](const unsigned int* nodes, unsigned int c) {
        return LoadQuad<Corners>(base, nodes, c);
    };
    const HandleCheck<Corners> check(count);
    Avx2Chains chains(lo, hi);
    const std::size_t n = list.size();
    const unsigned int* const* at = list.data();
    std::size_t e = 0;
    const std::size_t runsEnd = n / kRun * kRun;
    // The bounds of the runs taken in pairs and of the tail.
    double pairsLo = lo, pairsHi = hi;
    while (e != runsEnd) {
        for (; e != runsEnd; e += kRun) {
            const unsigned int* first = at[e];
            if (!first || !RunInMemoryOrder<Corners>(at + e, first) || check.AnyOutsideRun(first)) {
                break;
            }
            for (unsigned int k = 0; k < kRun; ++k) {
                TakeElement<Corners>(chains, first + k * Corners, 2 * (k % 2), loads);
            }
        }
        if (e == runsEnd) break;
        CheckedPairs<Corners>(PointerSpan(at + e, at + e + kRun), values, count, pairsLo, pairsHi);
        e += kRun;
    }
    CheckedPairs<Corners>(PointerSpan(at + e, at + n), values, count, pairsLo, pairsHi);
    chains.Reduce(lo, hi);
    lo = std::min(lo, pairsLo);
    hi = std::max(hi, pairsHi);
}

// Runs of 32 corner handles where the elements follow each other in memory, as in
// GatherAvxLoadsRuns, each run's handles checked in four registers; pairs elsewhere.
template <unsigned int Corners>
void CheckedRuns(PointerSpan list, const double* values, std::size_t count, double& lo,
                 double& hi) {
    if constexpr (Corners % 4 != 0) {
        CheckedPairs<Corners>(list, values, count, lo, hi);
    } else {
        CheckedQuadRuns<Corners>(list, values, count, lo, hi);
    }
}

#endif

// The checked walk one corner at a time, with the cap's test: the second walk of a list whose
// maximum reached the cap, and the kernel where the build has no AVX2.
template <unsigned int Corners>
void CheckedScalar(PointerSpan list, const double* values, std::size_t count, double cap,
                   double& lo, double& hi) {
    SideBounds bounds = {lo, hi};
    for (const unsigned int* nodes : list) bounds.Take(nodes, Corners, values, count, cap);
    lo = bounds.lo;
    hi = bounds.hi;
}

// A checked kernel as a function of the corner count, with the cap's second walk.
template <void (*Walk3)(PointerSpan, const double*, std::size_t, double&, double&),
          void (*Walk4)(PointerSpan, const double*, std::size_t, double&, double&),
          void (*Walk8)(PointerSpan, const double*, std::size_t, double&, double&)>
void CheckedAny(PointerSpan list, unsigned int corners, const double* values, std::size_t count,
                double cap, double& lo, double& hi) {
    const double startLo = lo, startHi = hi;
    switch (corners) {
        case 3:
            Walk3(list, values, count, lo, hi);
            break;
        case 4:
            Walk4(list, values, count, lo, hi);
            break;
        case 8:
            Walk8(list, values, count, lo, hi);
            break;
        default:
            return;
    }
    if (hi < cap) return;
    lo = startLo;
    hi = startHi;
    switch (corners) {
        case 3:
            CheckedScalar<3>(list, values, count, cap, lo, hi);
            break;
        case 4:
            CheckedScalar<4>(list, values, count, cap, lo, hi);
            break;
        default:
            CheckedScalar<8>(list, values, count, cap, lo, hi);
            break;
    }
}

template <unsigned int Corners>
void CheckedScalarUncapped(PointerSpan list, const double* values, std::size_t count, double& lo,
                           double& hi) {
    CheckedScalar<Corners>(list, values, count, std::numeric_limits<double>::infinity(), lo, hi);
}

const CheckedGatherKernel kCheckedGatherKernels[] = {
    {"scalar loads, checked",
     CheckedAny<CheckedScalarUncapped<3>, CheckedScalarUncapped<4>, CheckedScalarUncapped<8>>},
#if defined(__AVX2__)
    {"AVX loads, pairs, checked", CheckedAny<CheckedPairs<3>, CheckedPairs<4>, CheckedPairs<8>>},
    {"AVX loads, pairs, values prefetched 16 elements ahead, checked",
     CheckedAny<CheckedPairs<3, kPrefetchElements>, CheckedPairs<4, kPrefetchElements>,
                CheckedPairs<8, kPrefetchElements>>},
    {"AVX loads, runs of elements in memory order, checked",
     CheckedAny<CheckedRuns<3>, CheckedRuns<4>, CheckedRuns<8>>},
#endif
};

#if defined(__AVX512F__)

// The AVX-512 gather: eight values per gather (two tetrahedra or triangles, one hexahedron),
// two gathers per step, four chains.
template <unsigned int Corners>
void GatherAvx512(PointerSpan list, const double* values, double& lo, double& hi) {
    const double* base = ValueBase(values);
    __m512d l[4], h[4];
    for (int a = 0; a < 4; ++a) {
        l[a] = _mm512_set1_pd(lo);
        h[a] = _mm512_set1_pd(hi);
    }
    // Eight handles: one hexahedron, or two elements of four (or three and their first).
    auto eight = [](const unsigned int* a, const unsigned int* b) {
        if (Corners == 8) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
        if (Corners == 4) {
            return _mm256_inserti128_si256(
                _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a))),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)), 1);
        }
        return _mm256_setr_epi32(int(a[0]), int(a[1]), int(a[2]), int(a[0]), int(b[0]), int(b[1]),
                                 int(b[2]), int(b[0]));
    };
    auto take = [&](__m256i index, int a) {
        const __m512d v = _mm512_i32gather_pd(index, base, 8);
        l[a] = _mm512_min_pd(v, l[a]);
        h[a] = _mm512_max_pd(v, h[a]);
    };
    const std::size_t perGather = Corners == 8 ? 1 : 2;
    const std::size_t perStep = 4 * perGather;
    const std::size_t n = list.size();
    const unsigned int* const* element = list.data();
    std::size_t e = 0;
    for (; e + perStep <= n; e += perStep) {
        for (int a = 0; a < 4; ++a) {
            const std::size_t at = e + a * perGather;
            take(eight(element[at], element[at + perGather - 1]), a);
        }
    }
    for (; e < n; ++e) take(eight(element[e], element[e]), 0);
    lo = _mm512_reduce_min_pd(_mm512_min_pd(_mm512_min_pd(l[0], l[1]), _mm512_min_pd(l[2], l[3])));
    hi = _mm512_reduce_max_pd(_mm512_max_pd(_mm512_max_pd(h[0], h[1]), _mm512_max_pd(h[2], h[3])));
}

#endif

// A kernel template as a function of the corner count (3, 4 or 8; others find nothing).
#define CORVANE_BENCH_BY_CORNERS(Name)                                                       \
    void Name##Any(PointerSpan list, unsigned int corners, const double* values, double& lo, \
                   double& hi) {                                                             \
        switch (corners) {                                                                   \
            case 3:                                                                          \
                Name<3>(list, values, lo, hi);                                               \
                break;                                                                       \
            case 4:                                                                          \
                Name<4>(list, values, lo, hi);                                               \
                break;                                                                       \
            case 8:                                                                          \
                Name<8>(list, values, lo, hi);                                               \
                break;                                                                       \
            default:                                                                         \
                break;                                                                       \
        }                                                                                    \
    }

CORVANE_BENCH_BY_CORNERS(GatherScalar)
#if CORVANE_BENCH_SSE2
CORVANE_BENCH_BY_CORNERS(GatherSse2Pairs)
#endif
#if defined(__AVX2__)
CORVANE_BENCH_BY_CORNERS(GatherAvxLoads)
CORVANE_BENCH_BY_CORNERS(GatherAvxLoadsPrefetched)
CORVANE_BENCH_BY_CORNERS(GatherAvxLoadsRuns)
CORVANE_BENCH_BY_CORNERS(GatherAvx2)
#endif
#if defined(__AVX512F__)
CORVANE_BENCH_BY_CORNERS(GatherAvx512)
#endif

#undef CORVANE_BENCH_BY_CORNERS

const GatherKernel kGatherKernels[] = {
    {"scalar loads", GatherScalarAny},
#if CORVANE_BENCH_SSE2
    {"SSE2 16-byte pairs", GatherSse2PairsAny},
#endif
#if defined(__AVX2__)
    {"AVX scalar loads into 32-byte registers", GatherAvxLoadsAny},
    {"AVX loads, values prefetched 16 elements ahead", GatherAvxLoadsPrefetchedAny},
    {"AVX loads, runs of elements in memory order", GatherAvxLoadsRunsAny},
    {"AVX2 gather, 32 bytes", GatherAvx2Any},
#endif
#if defined(__AVX512F__)
    {"AVX-512 gather, 64 bytes", GatherAvx512Any},
#endif
};

}  // namespace

std::vector<GatherKernel> GatherKernels() {
    return std::vector<GatherKernel>(std::begin(kGatherKernels), std::end(kGatherKernels));
}

std::vector<CheckedGatherKernel> CheckedGatherKernels() {
    return std::vector<CheckedGatherKernel>(std::begin(kCheckedGatherKernels),
                                            std::end(kCheckedGatherKernels));
}

}  // namespace corvane_bench
