// The scene's construction, copying and Initialize.
#include <CorvaneDrawIt/Scene.h>

#include "scene/MeshsetWalk.h"

namespace CorvaneDrawIt {

namespace {

// The solver for each settings solverKind 0 to 2; any other kind is read as shell.
const eDrawItSolverType kSolverByKind[] = {
    DrawItSolverShell,   // 0
    DrawItSolverSolid,   // 1
    DrawItSolverSolid2,  // 2
};
const int kSolverKindCount = sizeof(kSolverByKind) / sizeof(kSolverByKind[0]);
static_assert(kSolverKindCount == DrawItSolverSolid2 + 1, "one solver per solver kind");

eDrawItSolverType SolverFromKind(int solverKind) {
    if (solverKind < 0 || solverKind >= kSolverKindCount) return DrawItSolverShell;
    return kSolverByKind[solverKind];
}

// Initialize reports 0, then one step per item type code (2, 4, ..., 72), then 100.
const int kProgressStart = 0;
const int kProgressStepPerCode = 2;
const int kProgressDone = 100;

// The callback is read from the record for every report; without a record or a callback
// nothing is reported. Its result is ignored.
void ReportProgress(const Nexil::SCorvaneNexilProgress* pProgress, int percentage) {
    if (pProgress == nullptr || pProgress->progressCallback == nullptr) return;
    pProgress->progressCallback(percentage);
}

}  // namespace

CCorvaneDrawIt::CCorvaneDrawIt()
    : m_pInterface(nullptr),
      m_pSettings(nullptr),
      m_modified(false),
      m_reservedFlag1(false),
      m_reservedFlag2(false),
      m_reservedFlag3(false),
      m_resultScope(1),
      m_analysisCode(0),
      m_resultCode(0),
      m_resultQualifier(0),
      m_solverType(DrawItSolverShell),
      m_reservedValue(3),
      m_activeTool(0),
      m_modelOutline(ModelOutlineFeatureEdge),
      m_drawItAlphaEnabled(false),
      m_drawItAlpha(TransparencyLow),
      m_animationOptions(false),
      m_resultValid(false),
      m_analysisItem(false),
      m_supportClipping(false),
      m_supportSlicing(false),
      m_supportIsoSurface(false) {}

// A null interface is taken as no host at all: no call, no settings record.
CCorvaneDrawIt::CCorvaneDrawIt(Nexil::CCorvaneInterface* pInterface) : CCorvaneDrawIt() {
    m_pInterface = pInterface;
    if (m_pInterface != nullptr) m_pSettings = m_pInterface->GetSettings();
}

// Member-wise copies: the interface and settings pointers are shared, nothing is called.
CCorvaneDrawIt::CCorvaneDrawIt(const CCorvaneDrawIt& other) = default;
CCorvaneDrawIt& CCorvaneDrawIt::operator=(const CCorvaneDrawIt& other) = default;

// The scene owns neither the interface, nor the settings, nor any meshset.
CCorvaneDrawIt::~CCorvaneDrawIt() {}

bool CCorvaneDrawIt::Initialize(Nexil::SCorvaneNexilProgress* pProgress) {
    const detail::OperationRun run(m_sceneOperationGeneration);
    bool found = false;
    detail::RepairingOnException(
        [&] {
            ReportProgress(pProgress, kProgressStart);
            // A scene-wide operation started from the first report wins: nothing is read or
            // walked, and the flags are only brought up to date.
            if (run()) {
                if (m_pSettings != nullptr) m_solverType = SolverFromKind(m_pSettings->solverKind);
                // Every meshset gets the solver read here, whatever a nested call sets meanwhile.
                const eDrawItSolverType solverType = m_solverType;
                int percentage = kProgressStart;
                found = detail::WalkMeshsets(
                    *this,
                    [solverType](CCorvaneMeshsetBasic& meshset) {
                        // The hook sees the solver already in place.
                        meshset.SetSolverType(solverType);
                        meshset.InitializeMeshset();
                    },
                    [&percentage, pProgress](int) {
                        percentage += kProgressStepPerCode;
                        ReportProgress(pProgress, percentage);
                    },
                    run);
                if (run()) ReportProgress(pProgress, kProgressDone);
            }
            // Also after a nested operation won: the flags then answer for the meshsets as
            // they stand.
            UpdateFunctionSupportFlag();
        },
        // After a host exception, this one's own included: once more, as the meshsets stand.
        [this] { UpdateFunctionSupportFlag(); });
    return found;
}

}  // namespace CorvaneDrawIt
