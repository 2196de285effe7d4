// The five scene support flags: collected from the meshsets' support tables, completed by the
// scene's own rules, and filtered by the active section tool.
#include <CorvaneDrawIt/Scene.h>

#include "scene/MeshsetWalk.h"

namespace CorvaneDrawIt {

namespace {

typedef bool (*PairClassifier)(int analysisCode, int resultCode);

// The scene's own rules hold for every solver type: the shell-only classifiers are asked as
// under the shell solver, so that their pairs count whatever the solver is.
bool IsVelocityVectorPair(int analysisCode, int resultCode) {
    return CCorvaneMeshsetBasic::IsShellVelocityVector(DrawItSolverShell, analysisCode, resultCode);
}
bool IsFiberOrientationLayerPair(int analysisCode, int resultCode) {
    return CCorvaneMeshsetBasic::IsShellFiberOrientationLayer(DrawItSolverShell, analysisCode,
                                                              resultCode);
}

}  // namespace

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
    // The scene's own rules on the selection, for every solver type: the result kinds whose
    // pairs set a flag.
    struct PairFlag {
        PairClassifier isKind;
        bool CCorvaneDrawIt::*flag;
    };
    static const PairFlag kPairFlags[] = {
        {&IsVelocityVectorPair, &CCorvaneDrawIt::m_analysisItem},
        {&CCorvaneMeshsetBasic::IsFiberOrientationCore, &CCorvaneDrawIt::m_analysisItem},
        {&CCorvaneMeshsetBasic::IsFiberOrientationSkin, &CCorvaneDrawIt::m_analysisItem},
        {&IsFiberOrientationLayerPair, &CCorvaneDrawIt::m_analysisItem},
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
    const unsigned int run = m_supportFlagGeneration.Begin();
    bool collected[kEntryFlagCount] = {};
    detail::WalkMeshsets(*this, [&collected](CCorvaneMeshsetBasic& meshset) {
        for (int row = 0; row < kEntryFlagCount; ++row) {
            if (meshset.IsFunctionSupportable(kEntryFlags[row].entry)) collected[row] = true;
        }
    });
    if (m_supportFlagGeneration.Superseded(run)) return;
    for (int row = 0; row < kEntryFlagCount; ++row) this->*kEntryFlags[row].flag = collected[row];

    // The scene's rules only ever set flags.
    for (const PairFlag& row : kPairFlags) {
        if (row.isKind(m_analysisCode, m_resultCode)) this->*row.flag = true;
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
