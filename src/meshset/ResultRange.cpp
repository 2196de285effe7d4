// Result binding and the value range over the corner nodes of the meshset's elements.
#include <CorvaneDrawIt/MeshsetBasic.h>
#include <CorvaneDrawIt/Threads.h>

#include <atomic>
#include <cstddef>

#include "CornerValueRange.h"
#include "ElementShapes.h"
#include "RangeKernels.h"
#include "platform/WorkerThreads.h"

namespace CorvaneDrawIt {

namespace {

// A lower end above this, or an upper end below its negative, means no usable value was taken.
const double kUsableRangeLimit = 1e19;

// Corners per worker thread at the least: below about this, waking a worker and waiting for its
// part costs more than its share of the walk saves (bench/ measures where threads pay).
const std::size_t kMinCornersPerWorker = std::size_t(1) << 17;
// A split walk is cut into pieces that the threads take one after the other as they come, so
// that a thread that starts late or runs slowly leaves its share to the others: at most this
// many pieces, of at least kMinCornersPerPiece corners each.
const int kMaxPieces = 256;
const std::size_t kMinCornersPerPiece = std::size_t(1) << 16;

// An element in the six lists taken one after the other, in walk order.
struct WalkPosition {
    int list;
    std::size_t element;
};

// The walk over the six lists, split into pieces of consecutive elements. Threads read the
// lists, the node arrays and the values, claim pieces through one counter and write only the
// bounds of the pieces they claimed.
struct SplitWalk {
    const meshset::RangeKernel* kernel;
    meshset::ElementIterator elements[meshset::kElementShapeCount];
    std::size_t counts[meshset::kElementShapeCount];
    const double* values;
    std::size_t valueCount;
    meshset::RangePrefetchPlan* prefetch;
    int pieces;
    WalkPosition starts[kMaxPieces + 1];  // piece p is [starts[p], starts[p + 1])
    double lo[kMaxPieces];
    double hi[kMaxPieces];
    std::atomic<int> nextPiece{0};

    void Widen(WalkPosition from, WalkPosition to, double& l, double& h) const {
        for (int list = from.list; list <= to.list && list < meshset::kElementShapeCount; ++list) {
            const std::size_t first = list == from.list ? from.element : 0;
            const std::size_t last = list == to.list ? to.element : counts[list];
            if (first < last) {
                kernel->forShape[list](elements[list] + first, elements[list] + last, values,
                                       valueCount, *prefetch, l, h);
            }
        }
    }

    // Piece p begins at the element where p / pieces of all corners have been read, moved back
    // to the start of its block.
    void SplitEvenly(std::size_t corners) {
        const WalkPosition end{meshset::kElementShapeCount, 0};
        for (int p = 0; p < pieces; ++p) {
            std::size_t target = corners / std::size_t(pieces) * std::size_t(p);
            starts[p] = end;
            for (int list = 0; list < meshset::kElementShapeCount; ++list) {
                const std::size_t perElement =
                    std::size_t(meshset::kElementShapes[list].cornerNodes);
                const std::size_t listCorners = counts[list] * perElement;
                if (target < listCorners) {
                    const std::size_t element = target / perElement;
                    starts[p] = WalkPosition{list, element - element % meshset::kRangeBlock};
                    break;
                }
                target -= listCorners;
            }
        }
        starts[pieces] = end;
    }

    // What every thread runs: walks the pieces it claims until none is left.
    static void WalkPieces(void* context, int /*thread*/) {
        SplitWalk& walk = *static_cast<SplitWalk*>(context);
        for (int p = walk.nextPiece.fetch_add(1, std::memory_order_relaxed); p < walk.pieces;
             p = walk.nextPiece.fetch_add(1, std::memory_order_relaxed)) {
            double l = meshset::kSearchStartMin, h = meshset::kSearchStartMax;
            walk.Widen(walk.starts[p], walk.starts[p + 1], l, h);
            walk.lo[p] = l;
            walk.hi[p] = h;
        }
    }
};

}  // namespace

bool CCorvaneMeshsetBasic::SetCurrentAnalysisResult(int resultScope, int analysisCode,
                                                    int resultCode, int resultQualifier,
                                                    std::vector<double>* pValues) {
    m_resultScope = resultScope;
    m_analysisCode = analysisCode;
    m_resultCode = resultCode;
    m_resultQualifier = resultQualifier;
    m_pResultValues = pValues;
    // The earlier range goes before any overridable step runs, so that a host exception from
    // one leaves the new selection with no range rather than the old selection's range.
    m_resultMin = m_resultMax = 0.0;
    m_resultRangeFound = false;
    UpdateFunctionSupportTables();
    if (m_functionSupport[FunctionResultValid]) m_resultRangeFound = UpdateResultRange();
    return m_functionSupport[FunctionResultValid];
}

bool CCorvaneMeshsetBasic::UpdateResultRange() {
    m_resultMin = m_resultMax = 0.0;
    if (!m_pInterface || !m_pResultValues) return false;
    double lo = meshset::kSearchStartMin;
    double hi = meshset::kSearchStartMax;
    // The lists are read through a copy of their bounds: the walk calls nothing that could
    // change them.
    SplitWalk walk;
    walk.kernel = &meshset::ChosenRangeKernel();
    walk.values = m_pResultValues->data();
    walk.valueCount = meshset::UsableValueCount(m_pResultValues->size());
    meshset::RangePrefetchPlan prefetch(meshset::PrefetchRuleFor(walk.valueCount));
    walk.prefetch = &prefetch;
    std::size_t corners = 0;
    for (int shape = 0; shape < meshset::kElementShapeCount; ++shape) {
        const ConnectivityList& list = *ListOfShape(shape);
        walk.elements[shape] = list.data();
        walk.counts[shape] = list.size();
        corners += list.size() * std::size_t(meshset::kElementShapes[shape].cornerNodes);
    }
    const std::size_t threads = static_cast<std::size_t>(GetWorkerThreadCount());
    const std::size_t worthwhile = corners / kMinCornersPerWorker;
    const int workers = static_cast<int>(threads < worthwhile ? threads : worthwhile);
    if (workers <= 1) {
        walk.Widen(WalkPosition{0, 0}, WalkPosition{meshset::kElementShapeCount, 0}, lo, hi);
    } else {
        const std::size_t pieces = corners / kMinCornersPerPiece;
        walk.pieces = pieces < std::size_t(kMaxPieces) ? static_cast<int>(pieces) : kMaxPieces;
        walk.SplitEvenly(corners);
        // Joining the threads orders their writes before the reads below.
        platform::RunParts(workers, &SplitWalk::WalkPieces, &walk);
        // In list order, with the walk's own strict comparisons.
        for (int p = 0; p < walk.pieces; ++p) {
            if (walk.lo[p] < lo) lo = walk.lo[p];
            if (walk.hi[p] > hi) hi = walk.hi[p];
        }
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
