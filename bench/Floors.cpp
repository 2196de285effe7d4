/*
 * Drives the host calls and kernels that library timings are compared with, and tests those
 * kernels against answers worked out by plain loops. The two host floors fill a local Range and
 * walk its closed handle intervals with one virtual call per entity. The gather and stream floors
 * take a kernel from the caller. Their threaded forms cut the input into contiguous parts, let
 * every part write to a slot of its own, and combine the slots after all parts have returned.
 * FloorKernelsCorrect runs the tests on its first call and keeps the answer.
 */
#include "Floors.h"

#include <algorithm>

#include "FloorThreads.h"

namespace corvane_bench {

// A shape's position here is its index into the lists ConnectivityFloor fills, so a new order
// would move results to other lists.
const moab::EntityType kCollectedShapes[kCollectedShapeCount] = {
    moab::MBTRI, moab::MBQUAD, moab::MBTET, moab::MBPYRAMID, moab::MBPRISM, moab::MBHEX};

void ConnectivityFloor(Nexil::CCorvaneInterface* host, unsigned int meshset,
                       PointerList (&lists)[kCollectedShapeCount]) {
    // Everything the loop needs lives in locals: as far as the compiler knows, each virtual
    // call may change any memory it can reach, the Range's intervals included, so a bound read
    // through the iterator would be read again after every call.
    moab::Range elements;
    int nodeCount = 0;  // written by the host, never read
    for (int shape = 0; shape < kCollectedShapeCount; ++shape) {
        host->GetEntitiesOfType(meshset, kCollectedShapes[shape], elements, false);
        // The output pointer runs on across intervals and is not checked against the list's size,
        // so the list needs a slot for every entity of the shape.
        const unsigned int** out = lists[shape].data();
        const auto end = elements.pair_end();
        for (auto interval = elements.pair_begin(); interval != end; ++interval) {
            moab::EntityHandle h = interval->first;
            // Both ends of an interval belong to it, hence the exit test after the call: for
            // handles 5 to 7, left goes 2, 1, 0 and three calls are made.
            for (moab::EntityHandle left = interval->second - h;; --left, ++h) {
                host->GetElementNodes(h, *out++, nodeCount, true, nullptr);
                if (left == 0) break;
            }
        }
        // The Range is reused, so it is emptied to keep this shape's handles out of the next
        // shape's walk.
        elements.clear();
    }
}

bool BBoxFloor(Nexil::CCorvaneInterface* host, unsigned int meshset, double minima[3],
               double maxima[3]) {
    moab::Range nodes;
    host->GetEntitiesOfType(meshset, moab::MBVERTEX, nodes, false);
    double lo[3] = {1e20, 1e20, 1e20};
    double hi[3] = {-1e20, -1e20, -1e20};
    for (auto interval = nodes.pair_begin(); interval != nodes.pair_end(); ++interval) {
        // Testing for the last handle after the call includes it, and h is never stepped past it,
        // so an interval ending at the largest handle cannot wrap round.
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
    // Also runs for a meshset without nodes: the caller then gets the inverted bounds 1e20 and
    // -1e20 along with false.
    std::copy(lo, lo + 3, minima);
    std::copy(hi, hi + 3, maxima);
    return !nodes.empty();
}

// The preprocessor picks the pieces and adjacent literals join into one string, so the text
// reflects the flags this source was built with, not the processor it runs on.
const char* FloorInstructionSets() {
    return "baseline"
#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
           ", SSE2"
#endif
#if defined(__AVX__)
           ", AVX"
#endif
#if defined(__AVX2__)
           ", AVX2"
#endif
#if defined(__FMA__)
           ", FMA"
#endif
#if defined(__AVX512F__)
           ", AVX-512F"
#endif
#if defined(__AVX512VL__)
           ", AVX-512VL"
#endif
        ;
}

namespace {

bool GatherKernelCorrect(const GatherKernel& kernel) {
    for (unsigned int corners : {3u, 4u, 8u}) {
        // Nine elements take the eight-element steps and runs of the widest kernels once and still
        // leave one element for their tails.
        for (std::size_t count = 1; count <= 9; ++count) {
            // Element e's corner c is node e * corners + c + 1, so that each slot names its own
            // value; every slot in turn holds the only extreme.
            std::vector<unsigned int> nodes(count * corners);
            for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i] = unsigned(i + 1);
            PointerList list(count);
            for (std::size_t e = 0; e < count; ++e) list[e] = &nodes[e * corners];
            // The maximum sits one slot after the minimum, wrapping at the end. With one triangle
            // and slot 2 the values are 3, 1, -2.
            for (std::size_t slot = 0; slot < nodes.size(); ++slot) {
                std::vector<double> values(nodes.size(), 1.0);
                values[slot] = -2.0;
                values[(slot + 1) % nodes.size()] = nodes.size() > 1 ? 3.0 : -2.0;
                double lo, hi;
                RangeGatherFloor(kernel, list, corners, values, lo, hi);
                if (lo != -2.0 || hi != (nodes.size() > 1 ? 3.0 : -2.0)) return false;
            }
        }
    }
    return true;
}

// The checked kernels on the same lists, and on lists spoiled in turn at every element: the
// element null, one of its handles 0 or past the values, one of its values at the cap; each
// result against a walk corner by corner.
bool CheckedGatherKernelCorrect(const CheckedGatherKernel& kernel) {
    const double cap = kValueCap;
    for (unsigned int corners : {3u, 4u, 8u}) {
        // Counts run 1 to 9, then 19, 29 and 39. The prefetching kernels look 16 elements ahead
        // for a pair, so they need at least 18 elements before they prefetch at all.
        for (std::size_t count = 1; count <= 40; count += count < 9 ? 1 : 10) {
            std::vector<unsigned int> nodes(count * corners);
            for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i] = unsigned(i + 1);
            std::vector<double> values(nodes.size());
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = double((i * 7) % 11) - 5.0;
            for (std::size_t spoiled = 0; spoiled <= count; ++spoiled) {
                for (int spoil = 0; spoil < 4; ++spoil) {
                    // Fresh copies keep one spoil from leaking into the next round, and the list
                    // must point into this round's copy.
                    std::vector<unsigned int> spoiledNodes = nodes;
                    std::vector<double> spoiledValues = values;
                    PointerList list(count);
                    for (std::size_t e = 0; e < count; ++e) list[e] = &spoiledNodes[e * corners];
                    if (spoiled < count) {  // spoiled == count: the clean list
                        // The spoiled corner moves with the element, so different vector lanes are
                        // hit: with four corners, element 5 gives slot 21, its corner 1.
                        const std::size_t slot = spoiled * corners + spoiled % corners;
                        if (spoil == 0) list[spoiled] = nullptr;
                        if (spoil == 1) spoiledNodes[slot] = 0;
                        // This is the first handle past the values, the tightest case for a
                        // kernel's bound test.
                        if (spoil == 2) spoiledNodes[slot] = unsigned(values.size() + 1);
                        if (spoil == 3) spoiledValues[slot] = cap;
                    }
                    double lo = 1e20, hi = -1e20, wantLo = 1e20, wantHi = -1e20;
                    kernel.run(list, corners, spoiledValues.data(), spoiledValues.size(), cap, lo,
                               hi);
                    for (const unsigned int* element : list) {
                        for (unsigned int c = 0; element && c < corners; ++c) {
                            if (element[c] == 0 || element[c] > spoiledValues.size()) continue;
                            const double v = spoiledValues[element[c] - 1];
                            // A capped value still counts for the minimum; only the maximum leaves
                            // it out.
                            wantLo = std::min(wantLo, v);
                            if (v < cap) wantHi = std::max(wantHi, v);
                        }
                    }
                    // Exact comparison is right here, since minima and maxima are copies of inputs
                    // and involve no rounding.
                    if (lo != wantLo || hi != wantHi) return false;
                }
            }
        }
    }
    return true;
}

bool StreamKernelCorrect(const StreamKernel& kernel) {
    // From a 64-byte boundary, whole blocks of the widest kernel's step (four 64-byte loads),
    // so that every kernel adds the same words and none reaches its byte-wise tail.
    const std::size_t words = 32 * 37;
    // The eight spare words leave room to move up to a 64-byte boundary, at most seven words on.
    std::vector<std::uint64_t> storage(words + 8);
    std::uint64_t* first = storage.data();
    while (reinterpret_cast<std::uintptr_t>(first) % 64 != 0) ++first;
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < words; ++i) {
        // The odd multiplier makes every word nonzero and different, so leaving one out changes
        // the sum. Unsigned addition wraps, so the order in which a kernel adds does not matter.
        first[i] = 0x9e3779b97f4a7c15ull * (i + 1);
        sum += first[i];
    }
    const ByteSpan span = {first, words * sizeof(std::uint64_t)};
    return kernel.run(&span, 1) == sum;
}

bool CheckFloorKernels() {
    for (const GatherKernel& kernel : GatherKernels()) {
        if (!GatherKernelCorrect(kernel)) return false;
    }
    for (const CheckedGatherKernel& kernel : CheckedGatherKernels()) {
        if (!CheckedGatherKernelCorrect(kernel)) return false;
    }
    for (const StreamKernel& kernel : StreamKernels()) {
        if (!StreamKernelCorrect(kernel)) return false;
    }
    return true;
}

}  // namespace

bool FloorKernelsCorrect() {
    // The static's initialisation runs once even if several threads arrive together; the others
    // wait for it.
    static const bool correct = CheckFloorKernels();
    return correct;
}

// An empty list leaves the starting bounds as they are, which lets the threaded form merge empty
// parts without special care.
void RangeGatherFloor(const GatherKernel& kernel, PointerSpan list, unsigned int corners,
                      const std::vector<double>& values, double& lo, double& hi) {
    lo = 1e20;
    hi = -1e20;
    kernel.run(list, corners, values.data(), lo, hi);
}

std::uint64_t StreamFloorOnThreads(const StreamKernel& kernel, const ByteSpan* spans, int count,
                                   int threads) {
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
            const std::size_t first = std::max(from, at), last = std::min(to, at + spans[s].bytes);
            // Spans outside this part give first >= last and must be skipped before the unsigned
            // subtraction. With spans of 100 and 60 bytes on two threads, part 1 covers bytes 80
            // to 160: the last 20 of the first span, then all 60 of the second.
            if (first < last) {
                const ByteSpan part = {
                    static_cast<const unsigned char*>(spans[s].data) + (first - at), last - first};
                digest += kernel.run(&part, 1);
            }
            at += spans[s].bytes;
        }
        digests[t] = digest;
    });
    std::uint64_t digest = 0;
    for (std::uint64_t d : digests) digest += d;
    return digest;
}

// Needs at least one thread, since the merge dereferences the smallest and largest slot. Ten
// elements on four threads are cut at 0, 2, 5, 7 and 10, so parts differ by at most one element
// and none is missed or read twice.
void RangeGatherFloorOnThreads(const GatherKernel& kernel, const PointerList& list,
                               unsigned int corners, const std::vector<double>& values, int threads,
                               double& lo, double& hi) {
    std::vector<double> los(threads), his(threads);
    RunOnFloorThreads(threads, [&](int t) {
        const std::size_t n = list.size();
        RangeGatherFloor(
            kernel, PointerSpan(list.data() + n * t / threads, list.data() + n * (t + 1) / threads),
            corners, values, los[t], his[t]);
    });
    lo = *std::min_element(los.begin(), los.end());
    hi = *std::max_element(his.begin(), his.end());
}

}  // namespace corvane_bench
