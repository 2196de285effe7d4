// CCorvaneMeshsetBasic: the abstract base of every drawable meshset. It holds the meshset's
// identity in the host database, its display attributes, the bound result and its value range,
// the function-support table, the element connectivity by shape and the two chosen pipelines.
// The host derives from an item-type class, implements the drawing primitives and hooks, and
// draws by calling m_pipelineIM or m_pipelineGPU. Virtual operations stand in a fixed order.
#ifndef CORVANE_DRAWIT_MESHSET_BASIC_H
#define CORVANE_DRAWIT_MESHSET_BASIC_H

#include "Enumerations.h"
#include "Export.h"
#include "HostInterface.h"

#include <string>
#include <vector>

// The seven colours with their colour index in the host's store, in index order.
#define CORVANE_DRAWIT_COLORS(X) \
    X(Model, 0)                  \
    X(Node, 1)                   \
    X(Edge, 2)                   \
    X(FeatureEdge, 3)            \
    X(BoundaryEdge, 4)           \
    X(NormalVector, 5)           \
    X(BBox, 6)

// The 31 pipelines in their declaration order; hosts may use it to name the chosen pipelines.
#define CORVANE_DRAWIT_PIPELINES(X) \
    X(PipelineNULL)                 \
    X(PipelineNodeIM)               \
    X(PipelineNodeGPU)              \
    X(PipelineWireframeIM)          \
    X(PipelineWireframeGPU)         \
    X(PipelineFeatureEdgeIM)        \
    X(PipelineFeatureEdgeGPU)       \
    X(PipelineShadingIM)            \
    X(PipelineShadingTIM)           \
    X(PipelineShadingGPU)           \
    X(PipelineShadingTGPU)          \
    X(PipelineShadingNodeIM)        \
    X(PipelineShadingNodeTIM)       \
    X(PipelineShadingNodeGPU)       \
    X(PipelineShadingNodeTGPU)      \
    X(PipelineShadingWireframeIM)   \
    X(PipelineShadingWireframeTIM)  \
    X(PipelineShadingWireframeGPU)  \
    X(PipelineShadingWireframeTGPU) \
    X(PipelineResultIM)             \
    X(PipelineResultTIM)            \
    X(PipelineResultGPU)            \
    X(PipelineResultTGPU)           \
    X(PipelineResultNodeIM)         \
    X(PipelineResultNodeTIM)        \
    X(PipelineResultNodeGPU)        \
    X(PipelineResultNodeTGPU)       \
    X(PipelineResultWireframeIM)    \
    X(PipelineResultWireframeTIM)   \
    X(PipelineResultWireframeGPU)   \
    X(PipelineResultWireframeTGPU)

namespace CorvaneDrawIt {

class CORVANE_DRAWIT_API CCorvaneMeshsetBasic {
public:
    typedef void (CCorvaneMeshsetBasic::*PipelineFn)();
    typedef std::vector<const unsigned int*> ConnectivityList;

    // Colour indices, shared with the host's colour store.
    static constexpr int kColorModel = 0;
    static constexpr int kColorNode = 1;
    static constexpr int kColorEdge = 2;
    static constexpr int kColorFeatureEdge = 3;
    static constexpr int kColorBoundaryEdge = 4;
    static constexpr int kColorNormalVector = 5;
    static constexpr int kColorBBox = 6;
    static constexpr int kColorCount = 7;

    // Finds the meshset's handle with FindMeshsetHandle, sets the starting attributes, extracts
    // the connectivity and chooses the shading pipelines. A null interface makes no host call:
    // the handle is 0 and the lists stay empty.
    CCorvaneMeshsetBasic(Nexil::CCorvaneInterface* pInterface, int itemTypeCode, int childId);
    // Copies every member; the result vector is shared, each connectivity list is a copy that
    // points into the same host storage. Calls nothing.
    CCorvaneMeshsetBasic(const CCorvaneMeshsetBasic& other);
    CCorvaneMeshsetBasic& operator=(const CCorvaneMeshsetBasic& other);
    // Not virtual: destroy a meshset through its most-derived type.
    ~CCorvaneMeshsetBasic();

protected:
    // No host, no item type (-1), handle 0, the main constructor's starting attributes and
    // PipelineNULL on both paths.
    CCorvaneMeshsetBasic();

    // ---- Virtual operations, in their fixed order ----

    // Runs the shell or the solid rules by solver type.
    virtual void UpdateFunctionSupportTables() = 0;
    // Each clears all nine support entries, then sets those its rules grant.
    virtual void UpdateFunctionTablesShell() = 0;
    virtual void UpdateFunctionTablesSolid() = 0;
    // Recomputes the value range over the corner nodes of the meshset's elements; false when
    // no value was taken (range (0, 0)). Null elements and node handles of 0 or past the end
    // of the values vector are skipped.
    virtual bool UpdateResultRange();

    // Drawing primitives, implemented by the host. Places 3 and 13 to 16 are never called.
    virtual void DrawShadingIM() = 0;
    virtual void DrawShadingTIM() = 0;
    virtual void HostPrimitive3() = 0;
    virtual void DrawShadingGPU() = 0;
    virtual void DrawWireframeIM() = 0;
    virtual void DrawWireframeGPU() = 0;
    virtual void DrawNodeIM() = 0;
    virtual void DrawNodeGPU() = 0;
    virtual void DrawWireframeOverlayIM() = 0;
    virtual void DrawWireframeOverlayGPU() = 0;
    virtual void DrawFeatureEdgeIM() = 0;
    virtual void DrawFeatureEdgeGPU() = 0;
    virtual void HostPrimitive13() = 0;
    virtual void HostPrimitive14() = 0;
    virtual void HostPrimitive15() = 0;
    virtual void HostPrimitive16() = 0;

    // Pipelines: fixed sequences of at most three primitives; a host may override any of them.
#define CORVANE_DRAWIT_DECLARE_PIPELINE(name) virtual void name();
    CORVANE_DRAWIT_PIPELINES(CORVANE_DRAWIT_DECLARE_PIPELINE)
#undef CORVANE_DRAWIT_DECLARE_PIPELINE

public:
    // Host hook: the scene's Initialize calls it once per meshset, after writing the solver.
    virtual void InitializeMeshset() = 0;
    // Writes the item type's default attributes and reconciles them with the host.
    virtual void SetAttribute() = 0;
    // Recomputes the bounding box from the host's node coordinates; true when a node was found.
    virtual bool UpdateBBox() = 0;
    // Host hook: the scene's SetVectorComponent hands on the values and the component.
    virtual void ApplyVectorComponent(std::vector<double>* values, eVectroComponent component) = 0;
    // Host hook: the scene's UpdateColorMapping hands on the switch and the alpha.
    virtual void ApplyColorMapping(bool on, unsigned char alpha) = 0;

    // Host operations the library never calls.
    virtual void HostMeshsetOperation1() = 0;
    virtual void HostMeshsetOperation2() = 0;
    virtual void HostMeshsetOperation3() = 0;
    virtual void HostMeshsetOperation4() = 0;
    virtual void HostMeshsetOperation5() = 0;
    virtual void HostMeshsetOperation6() = 0;
    virtual void HostMeshsetOperation7() = 0;
    virtual void HostMeshsetOperation8() = 0;
    virtual void HostMeshsetOperation9() = 0;
    virtual void HostMeshsetOperation10() = 0;
    virtual void HostMeshsetOperation11() = 0;
    virtual void HostMeshsetOperation12() = 0;
    virtual void HostMeshsetOperation13() = 0;
    virtual void HostMeshsetOperation14() = 0;
    virtual void HostMeshsetOperation15() = 0;
    virtual void HostMeshsetOperation16() = 0;
    virtual void HostMeshsetOperation17() = 0;
    virtual void HostMeshsetOperation18() = 0;
    virtual void HostMeshsetOperation19() = 0;
    virtual void HostMeshsetOperation20() = 0;
    virtual void HostMeshsetOperation21() = 0;
    virtual void HostMeshsetOperation22() = 0;
    virtual void HostMeshsetOperation23() = 0;

    // Binds a result selection and the host's values (not owned; may be null), recomputes the
    // support table and, when the result is valid here, the value range. Returns its validity.
    virtual bool SetCurrentAnalysisResult(int resultScope, int analysisCode, int resultCode,
                                          int resultQualifier, std::vector<double>* pValues);
    // Writes the stored range ((0, 0) when none) and returns whether the result is valid.
    virtual bool GetResultRange(double& min, double& max);
    // Stores the outline and re-chooses the pipelines, whatever the representation.
    virtual void SetResultModelOutline(eModelOutline outline);
    // Stores the representation, re-chooses the pipelines and, if asked, the support table.
    virtual void SetRepresentation(eRepresentation representation, bool updateSupport);
    // Store the colour and write it, packed with the meshset alpha, to the host's store.
    virtual void SetModelColor(unsigned char red, unsigned char green, unsigned char blue);
    virtual void SetEdgeColor(unsigned char red, unsigned char green, unsigned char blue);
    // Stores the scene alpha; a changed value re-chooses the pipelines (255 opaque).
    virtual void SetDrawItAlpha(unsigned char alpha);
    // Stores the alpha that travels with the next colour written to the host; nothing else.
    virtual void SetMeshsetAlpha(unsigned char alpha);
    // Stores the visibility; returns true when it changed.
    virtual bool SetVisibility(bool visible);

    // ---- Non-virtual operations ----

    // Reads the material text and the seven colours from the host; colours the host holds win
    // (their alpha becomes the meshset alpha), the others are written to the host. Without an
    // interface it does nothing.
    void UpdateDefaultAttribute();

    int GetMeshsetId() const { return m_meshsetId; }
    int GetChildId() const { return m_childId; }
    unsigned int GetMeshsetHandel() const { return m_meshsetHandle; }
    void SetSolverType(eDrawItSolverType type) { m_solverType = type; }
    eDrawItSolverType GetSolverType() const { return m_solverType; }
    void GetRepresentation(eRepresentation& out) const { out = m_representation; }

    void SetNodeColor(unsigned char red, unsigned char green, unsigned char blue);
    void SetFeatureEdgeColor(unsigned char red, unsigned char green, unsigned char blue);
    void SetBoundaryEdgeColor(unsigned char red, unsigned char green, unsigned char blue);
    void SetNormalVectorColor(unsigned char red, unsigned char green, unsigned char blue);
    void SetBBoxColor(unsigned char red, unsigned char green, unsigned char blue);
    void GetModelColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    void GetNodeColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    void GetEdgeColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    void GetFeatureEdgeColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    void GetBoundaryEdgeColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    void GetNormalVectorColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    void GetBBoxColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    // The colour setters and getters by colour index (kColorModel to kColorBBox): the setter
    // runs the matching named setter (the virtual one for model and edge); an index outside
    // 0 to 6 does nothing.
    void SetColorByIndex(int colorIndex, unsigned char red, unsigned char green,
                         unsigned char blue);
    void GetColorByIndex(int colorIndex, unsigned char& red, unsigned char& green,
                         unsigned char& blue) const;

    void GetDrawItAlpha(unsigned char& out) const { out = m_drawItAlpha; }
    void GetMeshsetAlpha(unsigned char& out) const { out = m_meshsetAlpha; }
    bool GetVisibility() const { return m_visibility; }
    void SetDrawFeatureEdge(bool draw) { m_drawFeatureEdge = draw; }
    bool GetDrawFeatureEdge() const { return m_drawFeatureEdge; }
    void SetDrawAxis(bool draw) { m_drawAxis = draw; }
    bool GetDrawAxis() const { return m_drawAxis; }
    void SetDrawBBox(bool draw) { m_drawBBox = draw; }
    bool GetDrawBBox() const { return m_drawBBox; }
    void SetShowTips(bool show) { m_showTips = show; }
    bool GetShowTips() const { return m_showTips; }
    // Stores the text up to its first NUL character.
    void SetMaterialInfo(const std::string& text);
    // Replaces out with the stored text.
    void GetMaterialInfo(std::string& out) const;
    // -1.0 when no value is available.
    double GetAverageEdgeLength() const { return m_averageEdgeLength; }
    const std::vector<double>* GetResultValuePtr() const { return m_pResultValues; }
    // The stored box: minimum x, maximum x, minimum y, maximum y, minimum z, maximum z.
    void GetBBox(double& minX, double& maxX, double& minY, double& maxY, double& minZ,
                 double& maxZ) const;
    // The list of an entity type: 2 Tri, 3 Quad, 5 Tet, 6 Pyramid, 7 Prism, 9 Hex; null for
    // any other value.
    ConnectivityList* GetConnectivityPtr(int entityType);

    void GetCurrentAnalysis(int& analysisCode) const { analysisCode = m_analysisCode; }
    void GetCurrentAnalysisResult(int& analysisCode, int& resultCode, int& resultQualifier) const;
    void GetResultModelOutline(eModelOutline& outline) const { outline = m_modelOutline; }
    // True when the last SetCurrentAnalysisResult found a value range (false for a new
    // meshset and after SetAttribute).
    bool HasResultRange() const { return m_resultRangeFound; }

    // The support entry; false for an index outside 0 to 8.
    bool IsFunctionSupportable(eFunctionSupportTable entry) const;

    // Result classifiers: true exactly for the result kind in their name.
    static bool IsAirtrapWeldline(int analysisCode, int resultCode);
    static bool IsGateContribution(int analysisCode, int resultCode);
    static bool IsMeltingCore(int analysisCode, int resultCode);
    static bool IsOpticsPattern(int analysisCode, int resultCode);
    static bool IsShellVelocityVector(eDrawItSolverType solverType, int analysisCode,
                                      int resultCode);
    static bool IsFiberOrientationSkin(int analysisCode, int resultCode);
    static bool IsFiberOrientationCore(int analysisCode, int resultCode);
    static bool IsShellFiberOrientationLayer(eDrawItSolverType solverType, int analysisCode,
                                             int resultCode);
    static bool IsNodeBasedVector(int analysisCode, int resultCode);
    static bool IsSurfaceUnify(eDrawItSolverType solverType, int analysisCode, int resultCode);

protected:
    // Fills the six connectivity lists from the host, one pointer per element; an element the
    // host does not answer for holds null. Without an interface or with handle 0 it does nothing.
    void CreateConnectivity();
    // Empties the six lists, keeping their capacity; no host call.
    void CleanConnectivity();
    // Chooses m_pipelineIM and m_pipelineGPU from representation, scene alpha and outline.
    void AdjustRenderPipeline();

    // The one body of every item type's UpdateFunctionSupportTables: shell rules under the
    // shell solver, solid rules under any other.
    void RunSupportRulesForSolver();
    // The one body of every item type's UpdateBBox.
    bool ComputeBBoxFromNodes();
    // The one body of every item type's SetAttribute: the shared defaults with the item type's
    // own colours and visibility, then UpdateDefaultAttribute.
    void ApplyDefaultAttributes(const unsigned char modelColor[3], const unsigned char edgeColor[3],
                                const unsigned char featureEdgeColor[3], bool visible);

    // ---- The record, in its fixed order ----
    Nexil::CCorvaneInterface* m_pInterface;
    int m_meshsetId;
    int m_childId;
    unsigned int m_meshsetHandle;
    PipelineFn m_pipelineIM;
    PipelineFn m_pipelineGPU;
    int m_resultScope;
    int m_analysisCode;
    int m_resultCode;
    int m_resultQualifier;
    eDrawItSolverType m_solverType;
    double m_bboxMinX;
    double m_bboxMaxX;
    double m_bboxMinY;
    double m_bboxMaxY;
    double m_bboxMinZ;
    double m_bboxMaxZ;
    double m_resultMin;
    double m_resultMax;
    eModelOutline m_modelOutline;
    eRepresentation m_representation;
    unsigned char m_modelColor[3];
    unsigned char m_nodeColor[3];
    unsigned char m_edgeColor[3];
    unsigned char m_featureEdgeColor[3];
    unsigned char m_boundaryEdgeColor[3];
    unsigned char m_normalVectorColor[3];
    unsigned char m_bboxColor[3];
    unsigned char m_drawItAlpha;
    unsigned char m_meshsetAlpha;
    bool m_visibility;
    bool m_drawFeatureEdge;
    bool m_drawAxis;
    bool m_drawBBox;
    double m_averageEdgeLength;
    bool m_showTips;
    std::string m_materialInfo;
    std::vector<double>* m_pResultValues;
    bool m_functionSupport[9];
    ConnectivityList m_triConnectivity;
    ConnectivityList m_quadConnectivity;
    ConnectivityList m_tetConnectivity;
    ConnectivityList m_pyramidConnectivity;
    ConnectivityList m_prismConnectivity;
    ConnectivityList m_hexConnectivity;
    // Added for the library's own use: whether the last result binding found a value range.
    bool m_resultRangeFound;
    // Added for the library's own use: counted up by every rebuild and clean of the lists and by
    // every box computation, so that one which a host call re-entered can tell that a nested
    // call superseded it and stop.
    unsigned int m_connectivityGeneration;
    unsigned int m_bboxGeneration;

private:
    typedef unsigned char ColorTriple[3];
    struct ColorSlot;
    // The seven colours by index: their member and their named setter.
    static const ColorSlot kColorSlots[kColorCount];

    void SetStartingAttributes();
    void ResetSharedAttributes();
    // The colour member of an index (0 to 6).
    ColorTriple& ColorMember(int colorIndex);
    const ColorTriple& ColorMember(int colorIndex) const;
    void StoreColorMember(int colorIndex, const unsigned char rgb[3]);
    // Stores the colour and writes it to the host's store, packed with the meshset alpha.
    void StoreColor(int colorIndex, unsigned char red, unsigned char green, unsigned char blue);
    ConnectivityList* ListOfShape(int shapeIndex);
};

}  // namespace CorvaneDrawIt

#endif
