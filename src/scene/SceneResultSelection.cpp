// The scene's result selection: binding a result to every meshset with the fitting
// representation, the per-meshset queries, and the hand-on of vector component and colour
// mapping.
#include <CorvaneDrawIt/Scene.h>

#include "scene/MeshsetWalk.h"

namespace CorvaneDrawIt {

namespace {

// The rows of the representation choice for a new selection.
enum SelectionKind : int {
    SelectionAnalysis = 0,        // analysis code not 0
    SelectionModelShading = 1,    // analysis code 0, result code 0
    SelectionModelWireframe = 2,  // analysis code 0, result code 1
    SelectionModelOther = 3,      // analysis code 0, any other result code
    SelectionKindCount = 4
};

// The representation for each kind of selection: without, with wireframe.
const eRepresentation kRepresentationChoice[][2] = {
    {RepresentationResult, RepresentationResultWireframe},    // analysis selected
    {RepresentationShading, RepresentationShadingWireframe},  // model, result 0
    {RepresentationWireframe, RepresentationWireframe},       // model, result 1
    {RepresentationShading, RepresentationShading},           // model, other result
};
static_assert(sizeof(kRepresentationChoice) / sizeof(kRepresentationChoice[0]) ==
                  SelectionKindCount,
              "one representation row per selection kind");

SelectionKind KindOfSelection(int analysisCode, int resultCode) {
    if (analysisCode != 0) return SelectionAnalysis;
    if (resultCode == 0) return SelectionModelShading;
    if (resultCode == 1) return SelectionModelWireframe;
    return SelectionModelOther;
}

// A meshset that already shows a wireframe overlay keeps it: these choices gain the overlay.
struct WireframeKeeping {
    eRepresentation chosen;
    eRepresentation kept;
};
const WireframeKeeping kWireframeKeeping[] = {
    {RepresentationShading, RepresentationShadingWireframe},
    {RepresentationResult, RepresentationResultWireframe},
};

bool ShowsWireframeOverlay(eRepresentation current) {
    return current == RepresentationShadingWireframe || current == RepresentationResultWireframe;
}

eRepresentation RepresentationForMeshset(const CCorvaneMeshsetBasic& meshset,
                                         eRepresentation chosen) {
    eRepresentation current;
    meshset.GetRepresentation(current);
    if (!ShowsWireframeOverlay(current)) return chosen;
    for (const WireframeKeeping& row : kWireframeKeeping) {
        if (row.chosen == chosen) return row.kept;
    }
    return chosen;
}

}  // namespace

bool CCorvaneDrawIt::SetCurrentAnalysisResult(int resultScope, int analysisCode, int resultCode,
                                              int resultQualifier, std::vector<double>* pValues,
                                              bool withWireframe) {
    m_resultScope = resultScope;
    m_analysisCode = analysisCode;
    m_resultCode = resultCode;
    m_resultQualifier = resultQualifier;

    const eRepresentation chosen =
        kRepresentationChoice[KindOfSelection(analysisCode, resultCode)][withWireframe ? 1 : 0];

    // Every meshset is bound from the arguments, never from the members a nested call may
    // have changed meanwhile; a nested scene-wide operation stops the walk (see OperationRun).
    const detail::OperationRun run(m_sceneOperationGeneration);
    bool anyValid = false;
    detail::RepairingOnException(
        [&] {
            detail::WalkMeshsetsOf(run, *this, [&](CCorvaneMeshsetBasic& meshset) {
                // The representation comes first, so the support table the binding recomputes
                // sees it.
                meshset.SetRepresentation(RepresentationForMeshset(meshset, chosen), false);
                if (meshset.SetCurrentAnalysisResult(resultScope, analysisCode, resultCode,
                                                     resultQualifier, pValues)) {
                    anyValid = true;
                }
            });
            OnSceneChanged();
            // Also after a nested operation won: the flags then answer for the meshsets as
            // they stand.
            UpdateFunctionSupportFlag();
        },
        // After a host exception, this one's own included: once more, as the meshsets stand.
        [this] { UpdateFunctionSupportFlag(); });
    return anyValid;
}

void CCorvaneDrawIt::GetCurrentAnalysisResult(int itemTypeCode, int index, int& analysisCode,
                                              int& resultCode, int& resultQualifier) {
    detail::WithMeshset(*this, itemTypeCode, index, [&](CCorvaneMeshsetBasic& meshset) {
        meshset.GetCurrentAnalysisResult(analysisCode, resultCode, resultQualifier);
    });
}

bool CCorvaneDrawIt::IsResultValid(int itemTypeCode, int index) {
    bool valid = false;
    detail::WithMeshset(*this, itemTypeCode, index, [&valid](CCorvaneMeshsetBasic& meshset) {
        valid = meshset.IsFunctionSupportable(FunctionResultValid);
    });
    return valid;
}

bool CCorvaneDrawIt::SetVectorComponent(std::vector<double>* pValues, eVectroComponent component) {
    const detail::OperationRun run(m_sceneOperationGeneration);
    detail::WalkMeshsetsOf(run, *this, [=](CCorvaneMeshsetBasic& meshset) {
        meshset.ApplyVectorComponent(pValues, component);
    });
    return true;
}

bool CCorvaneDrawIt::UpdateColorMapping(bool on, unsigned char alpha) {
    const detail::OperationRun run(m_sceneOperationGeneration);
    detail::WalkMeshsetsOf(run, *this, [=](CCorvaneMeshsetBasic& meshset) {
        const bool mapped = meshset.IsFunctionSupportable(FunctionColorMapping);
        // Meshsets whose table grants colour mapping receive the caller's alpha, all others opaque.
        meshset.ApplyColorMapping(on, mapped ? alpha : kOpaqueAlpha);
    });
    return true;
}

}  // namespace CorvaneDrawIt
