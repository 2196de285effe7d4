/*
 * Implements the baseline loops that library timings are divided by. Two of them replay host calls
 * for connectivity and bounding box; the others read memory directly, either gathering values
 * through element node lists or streaming whole arrays. The threaded forms cut the same work into
 * contiguous parts, run the single-threaded loop on each through RunOnFloorThreads, and merge the
 * partial results on the calling thread.
 */
#include "Floors.h"

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
// 64-bit MSVC targets have SSE2 but do not define __SSE2__, hence the extra macros in the test.
#define CORVANE_BENCH_SSE2 1
#else
#define CORVANE_BENCH_SSE2 0
#endif

#include <algorithm>
#include <cstring>

#include "FloorThreads.h"

namespace corvane_bench {

// A shape's position here is also its index into the lists that ConnectivityFloor fills.
const moab::EntityType kCollectedShapes[kCollectedShapeCount] = {
    moab::MBTRI, moab::MBQUAD, moab::MBTET, moab::MBPYRAMID, moab::MBPRISM, moab::MBHEX};

void ConnectivityFloor(Nexil::CCorvaneInterface* host, unsigned int meshset,
                       PointerList (&lists)[kCollectedShapeCount]) {
    moab::Range elements;
    for (int shape = 0; shape < kCollectedShapeCount; ++shape) {
        host->GetEntitiesOfType(meshset, kCollectedShapes[shape], elements, false);
        // Nothing checks the end of the list, so each one must already hold as many entries as the
        // meshset has elements of that shape; a shape without elements may keep an empty list.
        const unsigned int** out = lists[shape].data();
        for (auto interval = elements.pair_begin(); interval != elements.pair_end(); ++interval) {
            // Intervals include both ends, so the end test follows the body: 5 to 7 visits 5, 6
            // and 7, and a single-handle interval runs once. The handle is never stepped past the
            // last one.
            for (moab::EntityHandle h = interval->first;; ++h) {
                int nodeCount;
                host->GetElementNodes(h, *out++, nodeCount, true, nullptr);
                if (h == interval->second) break;
            }
        }
        // Empties the shared Range so that handles of this shape cannot be walked again under the
        // next one.
        elements.clear();
    }
}

bool BBoxFloor(Nexil::CCorvaneInterface* host, unsigned int meshset, double minima[3],
               double maxima[3]) {
    moab::Range nodes;
    host->GetEntitiesOfType(meshset, moab::MBVERTEX, nodes, false);
    // Start values outside the expected coordinates, so the first node replaces them. With no node
    // they are copied out as they are, minima above maxima, and the false return marks the box as
    // meaningless.
    double lo[3] = {1e20, 1e20, 1e20};
    double hi[3] = {-1e20, -1e20, -1e20};
    for (auto interval = nodes.pair_begin(); interval != nodes.pair_end(); ++interval) {
        for (moab::EntityHandle h = interval->first;; ++h) {
            double xyz[3];
            host->GetNodeCoordinates(&h, 1, xyz);
            for (int axis = 0; axis < 3; ++axis) {
                lo[axis] = std::min(lo[axis], xyz[axis]);
                hi[axis] = std::max(hi[axis], xyz[axis]);
            }
            if (h == interval->second) break;
        }
    }
    std::copy(lo, lo + 3, minima);
    std::copy(hi, hi + 3, maxima);
    return !nodes.empty();
}

namespace {

#if CORVANE_BENCH_SSE2

// Two elements per step, a pair of corners per load: for a tetrahedron four chains of minima
// and four of maxima, each pair in its own register.
template <unsigned int Corners>
void Gather(PointerSpan list, const double* values, double& lo, double& hi) {
    // Separate chains do not depend on each other, so the processor can overlap their minimum and
    // maximum operations instead of waiting for the previous result. All start from the caller's
    // lo and hi, which therefore take part in the result.
    __m128d l[4], h[4];
    for (int a = 0; a < 4; ++a) {
        l[a] = _mm_set1_pd(lo);
        h[a] = _mm_set1_pd(hi);
    }
    // Node numbers start at 1: base[1] is values[0].
    const double* base = values - 1;
    auto pair = [&](const unsigned int* nodes, unsigned int c, int a) {
        const __m128d v =
            _mm_loadh_pd(_mm_load_sd(base + nodes[c]), base + nodes[c + 1 < Corners ? c + 1 : c]);
        // The operand order matters: these instructions return the second operand when either is
        // NaN, so a NaN value leaves the running result as it was. Swapped, it would replace it.
        l[a] = _mm_min_pd(v, l[a]);
        h[a] = _mm_max_pd(v, h[a]);
    };
    const std::size_t n = list.size();
    const unsigned int* const* element = list.data();
    std::size_t e = 0;
    for (; e + 2 <= n; e += 2) {
        const unsigned int* first = element[e];
        const unsigned int* second = element[e + 1];
        // The first element feeds chains 0 and 1, the second 2 and 3. A hexahedron's four pairs go
        // to 0, 1, 0, 1, so each chain is used twice per element.
        for (unsigned int c = 0; c < Corners; c += 2) pair(first, c, (c / 2) % 2);
        for (unsigned int c = 0; c < Corners; c += 2) pair(second, c, 2 + (c / 2) % 2);
    }
    // At most one element is left here, when the list length is odd.
    for (; e < n; ++e) {
        for (unsigned int c = 0; c < Corners; c += 2) pair(element[e], c, (c / 2) % 2);
    }
    __m128d lm = _mm_min_pd(_mm_min_pd(l[0], l[1]), _mm_min_pd(l[2], l[3]));
    __m128d hm = _mm_max_pd(_mm_max_pd(h[0], h[1]), _mm_max_pd(h[2], h[3]));
    double ls[2], hs[2];
    _mm_storeu_pd(ls, lm);
    _mm_storeu_pd(hs, hm);
    lo = std::min(ls[0], ls[1]);
    hi = std::max(hs[0], hs[1]);
}

#else

// Without SSE2: the same four chains, one value each.
template <unsigned int Corners>
void Gather(PointerSpan list, const double* values, double& lo, double& hi) {
    double l[4] = {lo, lo, lo, lo}, h[4] = {hi, hi, hi, hi};
    const double* base = values - 1;
    for (const unsigned int* nodes : list) {
        for (unsigned int c = 0; c < Corners; ++c) {
            const double v = base[nodes[c]];
            // std::min and std::max keep their first argument when the comparison with a NaN
            // fails, so NaN values are passed over here as well.
            l[c % 4] = std::min(l[c % 4], v);
            h[c % 4] = std::max(h[c % 4], v);
        }
    }
    lo = std::min(std::min(l[0], l[1]), std::min(l[2], l[3]));
    hi = std::max(std::max(h[0], h[1]), std::max(h[2], h[3]));
}

#endif

}  // namespace

void RangeGatherFloor(PointerSpan list, unsigned int corners, const std::vector<double>& values,
                      double& lo, double& hi) {
    lo = 1e20;
    hi = -1e20;
    // A constant corner count lets the compiler unroll the inner loops. Counts other than 3, 4 and
    // 8 leave lo at 1e20 and hi at -1e20, an empty range.
    switch (corners) {
        case 3:
            Gather<3>(list, values.data(), lo, hi);
            break;
        case 4:
            Gather<4>(list, values.data(), lo, hi);
            break;
        case 8:
            Gather<8>(list, values.data(), lo, hi);
            break;
        default:
            break;
    }
}

#if CORVANE_BENCH_SSE2

// The digest adds 64-bit words from the wide steps and single bytes from the ends, so its value
// depends on how the spans are aligned and cut. It makes the reads count as used and is no
// checksum to compare between the variants.
std::uint64_t StreamFloor(const ByteSpan* spans, int count) {
    __m128i acc[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(),
                      _mm_setzero_si128()};
    std::uint64_t tail = 0;
    for (int s = 0; s < count; ++s) {
        const unsigned char* bytes = static_cast<const unsigned char*>(spans[s].data);
        std::size_t left = spans[s].bytes;
        // Up to the first 16-byte boundary one byte at a time.
        while (left > 0 && reinterpret_cast<std::uintptr_t>(bytes) % 16 != 0) {
            tail += *bytes++;
            --left;
        }
        const __m128i* v = reinterpret_cast<const __m128i*>(bytes);
        // The aligned loads below need the 16-byte boundary reached above. An aligned span of 100
        // bytes takes one step here and leaves 36 bytes to the loop after it.
        for (; left >= 64; left -= 64, v += 4) {
            acc[0] = _mm_add_epi64(acc[0], _mm_load_si128(v));
            acc[1] = _mm_add_epi64(acc[1], _mm_load_si128(v + 1));
            acc[2] = _mm_add_epi64(acc[2], _mm_load_si128(v + 2));
            acc[3] = _mm_add_epi64(acc[3], _mm_load_si128(v + 3));
        }
        bytes = reinterpret_cast<const unsigned char*>(v);
        while (left > 0) {
            tail += *bytes++;
            --left;
        }
    }
    const __m128i sum = _mm_add_epi64(_mm_add_epi64(acc[0], acc[1]), _mm_add_epi64(acc[2], acc[3]));
    std::uint64_t lanes[2];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), sum);
    return lanes[0] + lanes[1] + tail;
}

#else

std::uint64_t StreamFloor(const ByteSpan* spans, int count) {
    std::uint64_t acc[4] = {0, 0, 0, 0};
    std::uint64_t tail = 0;
    for (int s = 0; s < count; ++s) {
        const unsigned char* bytes = static_cast<const unsigned char*>(spans[s].data);
        std::size_t left = spans[s].bytes;
        for (; left >= 32; left -= 32, bytes += 32) {
            for (int a = 0; a < 4; ++a) {
                std::uint64_t word;
                // memcpy reads a word at any alignment, so this variant needs no leading byte
                // loop.
                std::memcpy(&word, bytes + 8 * a, sizeof word);
                acc[a] += word;
            }
        }
        while (left > 0) {
            tail += *bytes++;
            --left;
        }
    }
    return acc[0] + acc[1] + acc[2] + acc[3] + tail;
}

#endif

std::uint64_t StreamFloorOnThreads(const ByteSpan* spans, int count, int threads) {
    // Part t reads bytes [total * t / threads, total * (t + 1) / threads) of the spans laid end
    // to end.
    std::size_t total = 0;
    for (int s = 0; s < count; ++s) total += spans[s].bytes;
    std::vector<std::uint64_t> digests(threads, 0);
    RunOnFloorThreads(threads, [&](int t) {
        const std::size_t from = total * t / threads, to = total * (t + 1) / threads;
        std::size_t at = 0;
        std::uint64_t digest = 0;
        for (int s = 0; s < count; ++s) {
            // Overlap of this part with span s, in positions of the joined spans. For spans of 10
            // and 6 bytes on two threads, part 1 covers 8 to 16: it reads the last 2 bytes of the
            // first span, then all 6 of the second.
            const std::size_t first = std::max(from, at), last = std::min(to, at + spans[s].bytes);
            if (first < last) {
                const ByteSpan part = {
                    static_cast<const unsigned char*>(spans[s].data) + (first - at), last - first};
                digest += StreamFloor(&part, 1);
            }
            at += spans[s].bytes;
        }
        // Each part writes just its own slot, once, so no lock is needed; the sums are added up
        // after every part has returned.
        digests[t] = digest;
    });
    std::uint64_t digest = 0;
    for (std::uint64_t d : digests) digest += d;
    return digest;
}

void RangeGatherFloorOnThreads(const PointerList& list, unsigned int corners,
                               const std::vector<double>& values, int threads, double& lo,
                               double& hi) {
    // One slot per part, so threads must be at least 1. A part that receives no elements reports
    // 1e20 and -1e20, which cannot displace another part's result in the merge.
    std::vector<double> los(threads), his(threads);
    RunOnFloorThreads(threads, [&](int t) {
        const std::size_t n = list.size();
        RangeGatherFloor(
            PointerSpan(list.data() + n * t / threads, list.data() + n * (t + 1) / threads),
            corners, values, los[t], his[t]);
    });
    lo = *std::min_element(los.begin(), los.end());
    hi = *std::max_element(his.begin(), his.end());
}

}  // namespace corvane_bench
