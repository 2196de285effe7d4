// CCorvaneDrawIt: the abstract scene a host derives from. It stores no meshsets: it reaches them
// through GetMeshsetCount and GetMeshset, walking item type codes 0 to 35 and, within each, the
// indices the host reports (null entries skipped, nothing cached). It holds the state that all
// meshsets share: the result selection, the solver, the display switches and five support flags.
#ifndef CORVANE_DRAWIT_SCENE_H
#define CORVANE_DRAWIT_SCENE_H

#include "Enumerations.h"
#include "Export.h"
#include "HostInterface.h"
#include "MeshsetBasic.h"

#include <vector>

namespace CorvaneDrawIt {

class CORVANE_DRAWIT_API CCorvaneDrawIt {
public:
    // Scene transparency steps; each value is the alpha itself.
    enum eTransparencyLevel : int {
        TransparencyHigh = 30,
        TransparencyMedium = 100,
        TransparencyLow = 200
    };

    // Stores the interface and asks it once for the settings record (which may be null).
    // A null interface is allowed and behaves as the protected constructor: no host call.
    CCorvaneDrawIt(Nexil::CCorvaneInterface* pInterface);
    // Copy all members as they are; the pointers are shared, no meshset is touched.
    CCorvaneDrawIt(const CCorvaneDrawIt& other);
    CCorvaneDrawIt& operator=(const CCorvaneDrawIt& other);
    // Not virtual; releases nothing.
    ~CCorvaneDrawIt();

protected:
    // No interface, no settings record; every other member as after the public constructor.
    CCorvaneDrawIt();

public:
    // ---- Virtual operations, in their fixed order ----

    // How many meshsets the host holds for a code; 0 or less means none.
    virtual int GetMeshsetCount(int itemTypeCode) = 0;
    // The meshset at a place, or null for any place without one (never range-checked first).
    virtual CCorvaneMeshsetBasic* GetMeshset(int itemTypeCode, int index) = 0;
    // Notification: the scene alpha changed while the scene transparency switch is on.
    virtual void ApplyDrawItAlpha(unsigned char alpha) = 0;
    // Notification: a result was selected, or a meshset's visibility changed.
    virtual void OnSceneChanged() = 0;
    virtual void HostSceneOperation5() = 0;
    virtual void HostSceneOperation6() = 0;
    virtual void HostSceneOperation7() = 0;
    // Writes the solver from the settings record into every meshset, runs each meshset's
    // InitializeMeshset, reports progress 0, 2, ..., 72, 100 (none without a progress record
    // or callback) and recomputes the support flags. True when any meshset was found.
    virtual bool Initialize(Nexil::SCorvaneNexilProgress* pProgress);
    // Selects a result for every meshset with the fitting representation; true when any meshset
    // can show it. pValues is the caller's and must outlive the binding.
    virtual bool SetCurrentAnalysisResult(int resultScope, int analysisCode, int resultCode,
                                          int resultQualifier, std::vector<double>* pValues,
                                          bool withWireframe);
    // Hands the values and the component to every meshset's ApplyVectorComponent; true.
    virtual bool SetVectorComponent(std::vector<double>* pValues, eVectroComponent component);
    // Support flags, false while another section tool is active.
    virtual bool IsSupportClipping();
    virtual bool IsSupportSlicing();
    virtual bool IsSupportIsoSurface();
    // Every meshset's SetResultModelOutline; the scene's own outline is not changed.
    virtual void SetAllMeshsetModelOutline(eModelOutline outline);
    // The meshset's SetVisibility; OnSceneChanged when it changed. False without a meshset.
    virtual bool SetVisibility(int itemTypeCode, int index, bool visible);
    virtual void HostSceneOperation16() = 0;
    virtual void HostSceneOperation17() = 0;
    virtual void HostSceneOperation18() = 0;
    // Stores the animation option; a change passes the colour mapping to every meshset.
    virtual void SetAnimationOptions(bool on);
    virtual void HostSceneOperation20() = 0;
    virtual void HostSceneOperation21() = 0;
    virtual void HostSceneOperation22() = 0;
    virtual void HostSceneOperation23() = 0;
    virtual void HostSceneOperation24() = 0;
    virtual void HostSceneOperation25() = 0;
    virtual void HostSceneOperation26() = 0;
    virtual void HostSceneOperation27() = 0;
    virtual void HostSceneOperation28() = 0;
    virtual void HostSceneOperation29() = 0;
    virtual void HostSceneOperation30() = 0;
    virtual void HostSceneOperation31() = 0;
    virtual void HostSceneOperation32() = 0;
    virtual void HostSceneOperation33() = 0;
    virtual void HostSceneOperation34() = 0;
    virtual void HostSceneOperation35() = 0;
    virtual void HostSceneOperation36() = 0;
    virtual void HostSceneOperation37() = 0;
    virtual void HostSceneOperation38() = 0;
    virtual void HostSceneOperation39() = 0;
    virtual void HostSceneOperation40() = 0;
    virtual void HostSceneOperation41() = 0;
    virtual void HostSceneOperation42() = 0;
    virtual void HostSceneOperation43() = 0;
    virtual void HostSceneOperation44() = 0;
    virtual void HostSceneOperation45() = 0;
    virtual void HostSceneOperation46() = 0;
    virtual void HostSceneOperation47() = 0;
    virtual void HostSceneOperation48() = 0;

    // ---- Non-virtual operations ----

    bool IsModified() const { return m_modified; }
    bool IsResultValid() const { return m_resultValid; }
    bool IsAnalysisItem() const { return m_analysisItem; }
    eDrawItSolverType GetSolverType() const { return m_solverType; }
    eModelOutline GetAllMeshsetModelOutline() const { return m_modelOutline; }

    // The binding of one meshset; outputs untouched when there is no meshset at the place.
    void GetCurrentAnalysisResult(int itemTypeCode, int index, int& analysisCode, int& resultCode,
                                  int& resultQualifier);
    // The meshset's FunctionResultValid entry; false without a meshset.
    bool IsResultValid(int itemTypeCode, int index);
    // Unites the ranges that counting meshsets found (visible ones, or all for the optics
    // patterns) and applies the threshold and percentage rules; (0, 0) and false when none.
    bool GetResultRange(double& min, double& max);
    // Every meshset's ApplyColorMapping: alpha for meshsets with FunctionColorMapping, 255 for
    // the others. Returns true.
    bool UpdateColorMapping(bool on, unsigned char alpha);

    // Per-meshset forwarding by (item type code, index). Setters without a meshset do nothing;
    // representation and colour setters mark the scene modified when the meshset exists.
    void SetRepresentation(int itemTypeCode, int index, eRepresentation representation);
    void GetRepresentation(int itemTypeCode, int index, eRepresentation& representation);
    void SetModelColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                       unsigned char b);
    void SetNodeColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                      unsigned char b);
    void SetEdgeColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                      unsigned char b);
    void SetFeatureEdgeColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                             unsigned char b);
    void SetBoundaryEdgeColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                              unsigned char b);
    void SetNormalVectorColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                              unsigned char b);
    void SetBBoxColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                      unsigned char b);
    // Colour getters leave the outputs as they were when there is no meshset.
    void GetModelColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                       unsigned char& b);
    void GetNodeColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                      unsigned char& b);
    void GetEdgeColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                      unsigned char& b);
    void GetFeatureEdgeColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                             unsigned char& b);
    void GetBoundaryEdgeColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                              unsigned char& b);
    void GetNormalVectorColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                              unsigned char& b);
    void GetBBoxColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                      unsigned char& b);
    // These getters write false when there is no meshset.
    void GetVisibility(int itemTypeCode, int index, bool& visible);
    void SetDrawAxis(int itemTypeCode, int index, bool draw);
    void GetDrawAxis(int itemTypeCode, int index, bool& draw);
    void SetDrawBBox(int itemTypeCode, int index, bool draw);
    void GetDrawBBox(int itemTypeCode, int index, bool& draw);

    // Type-group and scene-wide settings.
    void SetShowTips(int itemTypeCode, bool show);
    // The tips switch of the first meshset of the code; false when there is none.
    bool GetShowTips(int itemTypeCode);
    void SetAllMeshsetRepresentation(eRepresentation representation);
    bool GetDrawItAlpha() const { return m_drawItAlphaEnabled; }
    void GetDrawItAlpha(unsigned char& alpha) const { alpha = m_drawItAlpha; }
    // Stores the scene alpha; ApplyDrawItAlpha while the transparency switch is on.
    void SetDrawItAlpha(unsigned char alpha);
    // Stores 30 or 100 as given and any other level as 200; then as SetDrawItAlpha.
    void SetDrawItAlphaLevel(eTransparencyLevel level);
    // The smallest step at or above the stored alpha (200 above 100).
    eTransparencyLevel GetDrawItAlphaLevel() const;
    void GetAnimationOptions(bool& on) const { on = m_animationOptions; }
    // Every meshset's UpdateBBox; true when any meshset was visited.
    bool UpdateBBox();
    // Unites the stored boxes of the visible meshsets that hold a valid box; a box degenerate
    // on all axes grows by 1 each way; the unit box and false when none counts.
    bool GetBBox(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                 double& zMax);

protected:
    // Recomputes the five support flags from every meshset's table and the scene's own rules.
    void UpdateFunctionSupportFlag();
    // The melting-core threshold and the percentage rules, applied to a found range.
    void UpdateResultRangeByThreshold(double& min, double& max);

    // ---- The record, in its fixed order ----
    Nexil::CCorvaneInterface* m_pInterface;
    const Nexil::SCorvaneNexilSettings* m_pSettings;
    bool m_modified;
    bool m_reservedFlag1;
    bool m_reservedFlag2;
    bool m_reservedFlag3;
    int m_resultScope;
    int m_analysisCode;
    int m_resultCode;
    int m_resultQualifier;
    eDrawItSolverType m_solverType;
    int m_reservedValue;
    int m_activeTool;
    eModelOutline m_modelOutline;
    bool m_drawItAlphaEnabled;
    unsigned char m_drawItAlpha;
    bool m_animationOptions;
    bool m_resultValid;
    bool m_analysisItem;
    bool m_supportClipping;
    bool m_supportSlicing;
    bool m_supportIsoSurface;
    // Added for the library's own use: counted up by every recomputation of the support flags,
    // so that one which a host call re-entered can tell that a nested one superseded it.
    unsigned int m_supportFlagGeneration;
};

}  // namespace CorvaneDrawIt

#endif
