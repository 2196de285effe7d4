// Result binding and the value range over the corner nodes of the meshset's elements.
#include <CorvaneDrawIt/MeshsetBasic.h>

#include <cstddef>
#include <utility>  // std::index_sequence

#include "CornerValueRange.h"
#include "ElementShapes.h"

namespace CorvaneDrawIt {

namespace {

// A lower end above this, or an upper end below its negative, means no usable value was taken.
const double kUsableRangeLimit = 1e19;

// Widens [lo, hi] by the corner values of every element of a list (CornerValueRange.h).
template <int Corners>
void WidenRangeByList(const CCorvaneMeshsetBasic::ConnectivityList& list, const double* values,
                      std::size_t valueCount, double& lo, double& hi) {
    meshset::WidenByCorners<Corners>(list.data(), list.data() + list.size(), values, valueCount, lo,
                                     hi);
}

typedef void (*WidenFn)(const CCorvaneMeshsetBasic::ConnectivityList&, const double*, std::size_t,
                        double&, double&);

// One walker per collected shape, its corner count fixed at compile time from the shape table.
template <std::size_t... Shape>
struct Walkers {
    static constexpr WidenFn kFor[] = {
        &WidenRangeByList<meshset::kElementShapes[Shape].cornerNodes>...};
};
template <std::size_t... Shape>
constexpr WidenFn Walkers<Shape...>::kFor[];

template <std::size_t... Shape>
Walkers<Shape...> WalkersOf(std::index_sequence<Shape...>);
typedef decltype(WalkersOf(std::make_index_sequence<meshset::kElementShapeCount>())) ShapeWalkers;

}  // namespace

bool CCorvaneMeshsetBasic::SetCurrentAnalysisResult(int resultScope, int analysisCode,
                                                    int resultCode, int resultQualifier,
                                                    std::vector<double>* pValues) {
    m_resultScope = resultScope;
    m_analysisCode = analysisCode;
    m_resultCode = resultCode;
    m_resultQualifier = resultQualifier;
    m_pResultValues = pValues;
    UpdateFunctionSupportTables();
    if (m_functionSupport[FunctionResultValid]) {
        m_resultRangeFound = UpdateResultRange();
    } else {
        m_resultMin = m_resultMax = 0.0;
        m_resultRangeFound = false;
    }
    return m_functionSupport[FunctionResultValid];
}

bool CCorvaneMeshsetBasic::UpdateResultRange() {
    m_resultMin = m_resultMax = 0.0;
    if (!m_pInterface || !m_pResultValues) return false;
    double lo = meshset::kSearchStartMin;
    double hi = meshset::kSearchStartMax;
    const double* values = m_pResultValues->data();
    const std::size_t valueCount = meshset::UsableValueCount(m_pResultValues->size());
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) {
        ShapeWalkers::kFor[shape](*ListOfShape(shape), values, valueCount, lo, hi);
    }
    if (lo <= kUsableRangeLimit && hi >= -kUsableRangeLimit) {
        m_resultMin = lo;
        m_resultMax = hi;
        return true;
    }
    return false;
}

bool CCorvaneMeshsetBasic::GetResultRange(double& min, double& max) {
    min = m_resultMin;
    max = m_resultMax;
    return m_functionSupport[FunctionResultValid];
}

void CCorvaneMeshsetBasic::GetCurrentAnalysisResult(int& analysisCode, int& resultCode,
                                                    int& resultQualifier) const {
    analysisCode = m_analysisCode;
    resultCode = m_resultCode;
    resultQualifier = m_resultQualifier;
}

void CCorvaneMeshsetBasic::SetResultModelOutline(eModelOutline outline) {
    m_modelOutline = outline;
    AdjustRenderPipeline();
}

}  // namespace CorvaneDrawIt
