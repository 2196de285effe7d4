// The five scene support flags: collected from the meshsets' support tables, completed by the
// scene's own rules, and filtered by the active section tool.
#include <CorvaneDrawIt/Scene.h>

#include "scene/MeshsetWalk.h"

namespace CorvaneDrawIt {

void CCorvaneDrawIt::UpdateFunctionSupportFlag() {
    // Which scene flag collects each meshset support entry; the other entries play no part.
    struct EntryFlag {
        eFunctionSupportTable entry;
        bool CCorvaneDrawIt::*flag;
    };
    static const EntryFlag kEntryFlags[] = {
        {FunctionResultValid, &CCorvaneDrawIt::m_resultValid},
        {FunctionAnalysisItem, &CCorvaneDrawIt::m_analysisItem},
        {FunctionClipping, &CCorvaneDrawIt::m_supportClipping},
        {FunctionSlicing, &CCorvaneDrawIt::m_supportSlicing},
        {FunctionIsoSurface, &CCorvaneDrawIt::m_supportIsoSurface},
    };
    // The scene's own rules on the selection, for every solver type: velocity vectors, fibre
    // orientation core and skin, fibre orientation layers.
    struct PairFlag {
        int analysisCode;
        int resultCode;
        bool CCorvaneDrawIt::*flag;
    };
    static const PairFlag kPairFlags[] = {
        {1, 28, &CCorvaneDrawIt::m_analysisItem},  // velocity vector
        {2, 26, &CCorvaneDrawIt::m_analysisItem},
        {1, 45, &CCorvaneDrawIt::m_analysisItem},  // fibre orientation core and skin
        {1, 46, &CCorvaneDrawIt::m_analysisItem},
        {2, 43, &CCorvaneDrawIt::m_analysisItem},
        {2, 44, &CCorvaneDrawIt::m_analysisItem},
        {1, 49, &CCorvaneDrawIt::m_analysisItem},  // fibre orientation layer
        {2, 47, &CCorvaneDrawIt::m_analysisItem},
    };
    // The scene's own rule on the solver.
    struct SolverFlag {
        eDrawItSolverType solver;
        bool CCorvaneDrawIt::*flag;
    };
    static const SolverFlag kSolverFlags[] = {
        {DrawItSolverShell, &CCorvaneDrawIt::m_supportClipping},
    };

    const int kEntryFlagCount = sizeof(kEntryFlags) / sizeof(kEntryFlags[0]);

    // Collected apart and written once the walk is done: a host call of the walk may recompute
    // the flags itself, and then its result, which saw the newer meshsets, stands.
    const unsigned int generation = ++m_supportFlagGeneration;
    bool collected[kEntryFlagCount] = {};
    detail::WalkMeshsets(*this, [&collected](CCorvaneMeshsetBasic& meshset) {
        for (int row = 0; row < kEntryFlagCount; ++row) {
            if (meshset.IsFunctionSupportable(kEntryFlags[row].entry)) collected[row] = true;
        }
    });
    if (m_supportFlagGeneration != generation) return;
    for (int row = 0; row < kEntryFlagCount; ++row) this->*kEntryFlags[row].flag = collected[row];

    // The scene's rules only ever set flags.
    for (const PairFlag& row : kPairFlags) {
        if (row.analysisCode == m_analysisCode && row.resultCode == m_resultCode) {
            this->*row.flag = true;
        }
    }
    for (const SolverFlag& row : kSolverFlags) {
        if (row.solver == m_solverType) this->*row.flag = true;
    }
}

// While one section tool is active, the other two are reported as unsupported; an unknown tool
// code blocks all three.
bool CCorvaneDrawIt::IsSupportClipping() {
    return (m_activeTool == 0 || m_activeTool == 1) && m_supportClipping;
}

bool CCorvaneDrawIt::IsSupportSlicing() {
    return (m_activeTool == 0 || m_activeTool == 2) && m_supportSlicing;
}

bool CCorvaneDrawIt::IsSupportIsoSurface() {
    return (m_activeTool == 0 || m_activeTool == 3) && m_supportIsoSurface;
}

}  // namespace CorvaneDrawIt
