// The floors: hand-written loops that do the least work the host protocol allows for what a
// library operation computes. Connectivity and bounding box make exactly the host calls the
// library makes, through the same interface pointer (so the same virtual calls). The value range
// has three: a tight gather of the same corner values with no checks (several independent
// minimum and maximum chains), the same gather with the checks the library's contract needs,
// and a streaming read of exactly the bytes the walk touches, each in
// several kernels for the instruction sets the floors are built for (bench/run.sh builds them
// for the machine it runs on); a case keeps the fastest kernel on its input. Each library figure
// is reported as a ratio to each floor.
#ifndef CORVANE_BENCH_FLOORS_H
#define CORVANE_BENCH_FLOORS_H

#include <CorvaneDrawIt/HostInterface.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane_bench {

typedef std::vector<const unsigned int*> PointerList;

// Consecutive elements of a pointer list: the whole list, or the part one thread walks.
struct PointerSpan {
    const unsigned int* const* first;
    const unsigned int* const* last;
    PointerSpan(const unsigned int* const* from, const unsigned int* const* to)
        : first(from), last(to) {}
    PointerSpan(const PointerList& list) : first(list.data()), last(list.data() + list.size()) {}
    std::size_t size() const { return std::size_t(last - first); }
    const unsigned int* const* data() const { return first; }
    const unsigned int* const* begin() const { return first; }
    const unsigned int* const* end() const { return last; }
};

// The six shapes a meshset collects, in the library's order, with their corner counts.
const int kCollectedShapeCount = 6;
extern const moab::EntityType kCollectedShapes[kCollectedShapeCount];

// For each collected shape: GetEntitiesOfType into a new Range, then GetElementNodes per element
// into lists[shape], which the caller sized beforehand.
void ConnectivityFloor(Nexil::CCorvaneInterface* host, unsigned int meshset,
                       PointerList (&lists)[kCollectedShapeCount]);

// GetEntitiesOfType for the vertices, then GetNodeCoordinates per node, keeping the minima and
// maxima (x, y, z). Returns false when the meshset has no node.
bool BBoxFloor(Nexil::CCorvaneInterface* host, unsigned int meshset, double minima[3],
               double maxima[3]);

// One array the walk reads, as bytes.
struct ByteSpan {
    const void* data;
    std::size_t bytes;
};

// A way of gathering the minimum and maximum of the values at the first `corners` (3, 4 or 8)
// nodes of every element of a list with no check of any kind (no null element, handle or cap
// test), in independent chains; lo and hi come in as the starting bounds. `values` holds node
// h's value at h - 1.
struct GatherKernel {
    const char* name;  // the instructions it uses
    void (*run)(PointerSpan list, unsigned int corners, const double* values, double& lo,
                double& hi);
};
// Every gather kernel the floors were built with, from the narrowest to the widest.
std::vector<GatherKernel> GatherKernels();

// The same gather with the checks the library's walk must make, in their cheapest form: null
// elements skipped, corners whose handle h names no value (h - 1 not below valueCount) left
// out, values at or above `cap` left out of the maximum (by a second walk, only when the
// maximum reached the cap). What the walk costs beyond its contract shows against it.
// The library's "no value" placeholder: values at or above it are left out of maxima.
const double kValueCap = 999999999999.99;
struct CheckedGatherKernel {
    const char* name;  // the instructions it uses
    void (*run)(PointerSpan list, unsigned int corners, const double* values,
                std::size_t valueCount, double cap, double& lo, double& hi);
};
std::vector<CheckedGatherKernel> CheckedGatherKernels();

// A way of reading every byte of the spans once, in order; returns a digest so that nothing is
// left out.
struct StreamKernel {
    const char* name;  // the loads it uses
    std::uint64_t (*run)(const ByteSpan* spans, int count);
};
// Every stream kernel the floors were built with, from the narrowest loads to the widest.
std::vector<StreamKernel> StreamKernels();

// Whether every kernel does all its work: each gather kernel finds the one smallest and the
// one largest value wherever they are (every corner of every element, lists of 1 to 9
// elements), each checked kernel also where null elements, handles that name no value and
// capped values are spread among them, and each stream kernel's digest is the sum of every 8-byte
// word. A kernel that skipped work would make a floor too fast. Checked once; later calls return
// the result.
bool FloorKernelsCorrect();

// The instruction sets the floors were compiled for (the compiler's target macros).
const char* FloorInstructionSets();

// The gather of a kernel over a list, from lo = 1e20, hi = -1e20.
void RangeGatherFloor(const GatherKernel& kernel, PointerSpan list, unsigned int corners,
                      const std::vector<double>& values, double& lo, double& hi);
// The same gather split into `threads` equal parts of the list, on waiting threads.
void RangeGatherFloorOnThreads(const GatherKernel& kernel, const PointerList& list,
                               unsigned int corners, const std::vector<double>& values, int threads,
                               double& lo, double& hi);

// The read of a kernel split into `threads` equal parts, on threads kept waiting between calls
// (the caller's thread takes the first), as the library keeps its workers.
std::uint64_t StreamFloorOnThreads(const StreamKernel& kernel, const ByteSpan* spans, int count,
                                   int threads);

}  // namespace corvane_bench

#endif
