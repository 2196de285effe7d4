// The scene's value range: the union of the ranges the counting meshsets found, then the
// melting-core threshold and the percentage rules of the selection.
#include <CorvaneDrawIt/Scene.h>

#include "meshset/ResultPairs.h"
#include "meshset/Sentinels.h"
#include "scene/MeshsetWalk.h"

namespace CorvaneDrawIt {

namespace {

// Percentage results always span 0 to 100.
const double kPercentageMin = 0.0;
const double kPercentageMax = 100.0;

// The percentage results: no classifier names them, so the scene holds their pairs.
const meshset::ResultPair kPercentageResults[] = {{1, 77}, {2, 65}};

// A threshold above the found maximum leaves nothing to show: (0, 0), with no minimum step, so
// an inverted range is never reported. Otherwise a threshold above the minimum raises it.
void ApplyMeltingCoreThreshold(double threshold, double& min, double& max) {
    if (threshold > max) {
        min = 0.0;
        max = 0.0;
        return;
    }
    if (threshold > min) min = threshold;
}

}  // namespace

bool CCorvaneDrawIt::GetResultRange(double& min, double& max) {
    min = meshset::kSearchStartMin;
    max = meshset::kSearchStartMax;

    // Optics patterns are shown on hidden meshsets too, so every meshset counts for them.
    const bool allCount = CCorvaneMeshsetBasic::IsOpticsPattern(m_analysisCode, m_resultCode);
    bool found = false;
    detail::WalkMeshsets(*this, [&](CCorvaneMeshsetBasic& meshset) {
        if (!allCount && !meshset.GetVisibility()) return;
        double lo = 0.0;
        double hi = 0.0;
        // A valid result whose walk took no value reports (0, 0); it must not pull the
        // scene's range towards 0.
        if (!meshset.GetResultRange(lo, hi) || !meshset.HasResultRange()) return;
        // An overriding host may answer true with NaN or an inverted pair: such a range
        // counts for nothing, so the union is never inverted and never NaN.
        if (!(lo <= hi)) return;
        // The first range found starts the union: from the search sentinels, an overriding
        // host's range beyond them ([inf, inf]) would come out as [1e20, inf].
        if (!found || lo < min) min = lo;
        if (!found || hi > max) max = hi;
        found = true;
    });

    if (!found) {
        min = 0.0;
        max = 0.0;
        return false;
    }
    UpdateResultRangeByThreshold(min, max);
    return true;
}

void CCorvaneDrawIt::UpdateResultRangeByThreshold(double& min, double& max) {
    if (CCorvaneMeshsetBasic::IsMeltingCore(m_analysisCode, m_resultCode)) {
        // Without a settings record there is no threshold: the range stands.
        if (m_pSettings != nullptr) {
            ApplyMeltingCoreThreshold(m_pSettings->resultThreshold, min, max);
        }
    } else if (meshset::IsListed(kPercentageResults, m_analysisCode, m_resultCode)) {
        min = kPercentageMin;
        max = kPercentageMax;
    }
}

}  // namespace CorvaneDrawIt
