// Construction, copying, destruction and the plain accessors of the meshset record.
#include <CorvaneDrawIt/MeshsetBasic.h>

#include "StartingAttributes.h"

namespace CorvaneDrawIt {

// The order matters: CreateConnectivity returns at once on a null host or handle 0, so the handle
// is looked up before it runs. With either, the record still gets its starting attributes and its
// connectivity lists stay empty.
CCorvaneMeshsetBasic::CCorvaneMeshsetBasic(Nexil::CCorvaneInterface* pInterface, int itemTypeCode,
                                           int childId)
    : m_pInterface(pInterface), m_meshsetId(itemTypeCode), m_childId(childId), m_meshsetHandle(0) {
    if (m_pInterface) {
        // Answered into a local: the host gets no pointer into the record. A host that writes
        // nothing leaves handle 0.
        unsigned int handle = 0;
        m_pInterface->FindMeshsetHandle(itemTypeCode, childId, &handle);
        m_meshsetHandle = handle;
    }
    // Comes before CreateConnectivity, whose host calls may read this record, and before
    // AdjustRenderPipeline, because it sets both pipelines to PipelineNULL and would undo an
    // earlier choice.
    SetStartingAttributes();
    CreateConnectivity();
    AdjustRenderPipeline();
}

CCorvaneMeshsetBasic::CCorvaneMeshsetBasic()
    : m_pInterface(nullptr), m_meshsetId(-1), m_childId(-1), m_meshsetHandle(0) {
    SetStartingAttributes();
    m_pipelineIM = &CCorvaneMeshsetBasic::PipelineNULL;
    m_pipelineGPU = &CCorvaneMeshsetBasic::PipelineNULL;
}

// Copies member by member: the copy's connectivity entries point into the same host storage as the
// original's, so both depend on the host keeping it.
CCorvaneMeshsetBasic::CCorvaneMeshsetBasic(const CCorvaneMeshsetBasic& other) = default;
CCorvaneMeshsetBasic& CCorvaneMeshsetBasic::operator=(const CCorvaneMeshsetBasic& other) = default;

// Clearing the lists drops only the pointers; the node arrays they point to belong to the host.
CCorvaneMeshsetBasic::~CCorvaneMeshsetBasic() { CleanConnectivity(); }

// Everything but identity, handle and connectivity; the pipelines are chosen by the caller.
void CCorvaneMeshsetBasic::SetStartingAttributes() {
    m_pipelineIM = &CCorvaneMeshsetBasic::PipelineNULL;
    m_pipelineGPU = &CCorvaneMeshsetBasic::PipelineNULL;
    m_resultScope = 1;
    m_solverType = DrawItSolverShell;
    m_modelOutline = ModelOutlineFeatureEdge;
    m_representation = RepresentationShading;
    ResetSharedAttributes();
    m_visibility = true;
    m_drawBBox = true;
    m_averageEdgeLength = meshset::kNoAverageEdgeLength;
    m_showTips = true;
    m_materialInfo.clear();
    m_pResultValues = nullptr;
    for (bool& entry : m_functionSupport) entry = false;
}

// What the starting attributes and every item type's defaults have in common: no selection,
// the unit box, no range, the starting colours, opaque alphas, feature edges drawn, no axis.
void CCorvaneMeshsetBasic::ResetSharedAttributes() {
    m_analysisCode = 0;
    m_resultCode = 0;
    m_resultQualifier = 0;
    m_bboxMinX = m_bboxMinY = m_bboxMinZ = 0.0;
    m_bboxMaxX = m_bboxMaxY = m_bboxMaxZ = 1.0;
    // The 0 to 0 range is only a filler as long as m_resultRangeFound is false.
    m_resultMin = m_resultMax = 0.0;
    m_resultRangeFound = false;
    for (int i = 0; i < kColorCount; ++i) StoreColorMember(i, meshset::kStartingColors[i]);
    m_drawItAlpha = kOpaqueAlpha;
    m_meshsetAlpha = kOpaqueAlpha;
    m_drawFeatureEdge = true;
    m_drawAxis = false;
}

void CCorvaneMeshsetBasic::ApplyDefaultAttributes(const unsigned char modelColor[3],
                                                  const unsigned char edgeColor[3],
                                                  const unsigned char featureEdgeColor[3],
                                                  bool visible) {
    // Must come first, since it writes every colour: the three stored below then replace their
    // entries and the others keep the starting ones. Representation, material text, pipelines and
    // connectivity are not reset here.
    ResetSharedAttributes();
    StoreColorMember(kColorModel, modelColor);
    StoreColorMember(kColorEdge, edgeColor);
    StoreColorMember(kColorFeatureEdge, featureEdgeColor);
    m_visibility = visible;
    m_drawBBox = false;
    UpdateDefaultAttribute();
}

// An unchanged representation is not skipped, so calling this again with the same value still runs
// AdjustRenderPipeline.
void CCorvaneMeshsetBasic::SetRepresentation(eRepresentation representation, bool updateSupport) {
    m_representation = representation;
    AdjustRenderPipeline();
    if (updateSupport) UpdateFunctionSupportTables();
}

void CCorvaneMeshsetBasic::SetDrawItAlpha(unsigned char alpha) {
    if (alpha == m_drawItAlpha) return;
    m_drawItAlpha = alpha;
    AdjustRenderPipeline();
}

// Unlike SetDrawItAlpha, this does not run AdjustRenderPipeline.
void CCorvaneMeshsetBasic::SetMeshsetAlpha(unsigned char alpha) { m_meshsetAlpha = alpha; }

// Returns whether the flag changed: on a visible meshset, passing true gives false, and passing
// false stores it and gives true.
bool CCorvaneMeshsetBasic::SetVisibility(bool visible) {
    if (visible == m_visibility) return false;
    m_visibility = visible;
    return true;
}

void CCorvaneMeshsetBasic::SetMaterialInfo(const std::string& text) {
    // Going through c_str() ends the text at its first null character: the five characters a, b,
    // null, c, d are stored as "ab".
    m_materialInfo.assign(text.c_str());
}

void CCorvaneMeshsetBasic::GetMaterialInfo(std::string& out) const {
    out.assign(m_materialInfo.c_str());
}

}  // namespace CorvaneDrawIt
