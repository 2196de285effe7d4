// The same ranges and box computed by VTK's data arrays, for a side-by-side figure: the range
// of one value per point (vtkDataArray::GetRange, GetFiniteRange) and the bounds of the points
// (vtkPoints::GetBounds), on VTK's own threads. Built only when VTK is found
// (CORVANE_BENCH_WITH_VTK); VTK is a dependency of the benchmarks alone.
#ifndef CORVANE_BENCH_VTK_FLOORS_H
#define CORVANE_BENCH_VTK_FLOORS_H

#include <memory>
#include <vector>

namespace corvane_bench {

// Wraps the values and the coordinates (x, y, z per node) without copying them; both must
// outlive it.
class VtkArrays {
public:
    VtkArrays(const std::vector<double>& values, const std::vector<double>& coordinates);
    ~VtkArrays();
    VtkArrays(const VtkArrays&) = delete;
    VtkArrays& operator=(const VtkArrays&) = delete;

    // Each marks its array modified first, so that VTK computes again instead of answering from
    // its cache.
    void Range(double range[2]);
    void FiniteRange(double range[2]);
    void Bounds(double bounds[6]);

    // The number of threads VTK's parallel loops use from now on (vtkSMPTools::Initialize).
    static void SetThreads(int threads);

private:
    struct Arrays;
    std::unique_ptr<Arrays> m_arrays;
};

}  // namespace corvane_bench

#endif
