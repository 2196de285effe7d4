/*
 * Points VTK arrays at the caller's vectors in the constructor, then has VTK scan that storage
 * again on every query.
 */
#include "VtkFloors.h"

#include <vtkDoubleArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkSMPTools.h>

namespace corvane_bench {

struct VtkArrays::Arrays {
    vtkNew<vtkDoubleArray> values;
    vtkNew<vtkDoubleArray> coordinates;
    vtkNew<vtkPoints> points;
};

VtkArrays::VtkArrays(const std::vector<double>& values, const std::vector<double>& coordinates)
    : m_arrays(new Arrays) {
    // save = 1: VTK never frees or writes the caller's storage.
    m_arrays->values->SetArray(const_cast<double*>(values.data()), vtkIdType(values.size()), 1);
    m_arrays->coordinates->SetNumberOfComponents(3);
    // The length is in doubles, not nodes: 4 nodes give 12 values, which three components group
    // into 4 points.
    m_arrays->coordinates->SetArray(const_cast<double*>(coordinates.data()),
                                    vtkIdType(coordinates.size()), 1);
    // vtkPoints accepts only a three-component array here, so the component count must be set
    // earlier.
    m_arrays->points->SetData(m_arrays->coordinates);
}

// Defaulted here because deleting Arrays needs its complete type.
VtkArrays::~VtkArrays() = default;

void VtkArrays::Range(double range[2]) {
    m_arrays->values->Modified();
    m_arrays->values->GetRange(range, 0);
}

void VtkArrays::FiniteRange(double range[2]) {
    m_arrays->values->Modified();
    m_arrays->values->GetFiniteRange(range, 0);
}

void VtkArrays::Bounds(double bounds[6]) {
    m_arrays->points->Modified();
    m_arrays->points->GetBounds(bounds);
}

void VtkArrays::SetThreads(int threads) { vtkSMPTools::Initialize(threads); }

}  // namespace corvane_bench
