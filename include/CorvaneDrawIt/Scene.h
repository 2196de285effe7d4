/// \file
/// CCorvaneDrawIt, the abstract scene a host derives from.
#ifndef CORVANE_DRAWIT_SCENE_H
#define CORVANE_DRAWIT_SCENE_H

#include "Enumerations.h"
#include "Export.h"
#include "HostInterface.h"
#include "MeshsetBasic.h"

#include <vector>

namespace CorvaneDrawIt {

/// \defgroup result_selection Result selection
/// A result is selected by four numbers and the host's values vector, passed to
/// CCorvaneDrawIt::SetCurrentAnalysisResult (and from there to every meshset's
/// CCorvaneMeshsetBasic::SetCurrentAnalysisResult):
///
/// - **Result scope**: the host's own number. Stored, never interpreted, returned by no getter;
///   1 in a new meshset and scene.
/// - **Analysis code**: the analysis whose result is shown; 0 means none, and the model itself is
///   shown (representation Shading, ShadingWireframe or Wireframe). The support rules tell the
///   analysis codes 0 to 8 apart.
/// - **Result code**: the result within that analysis. Codes are numbered per analysis, so one
///   kind of result has different codes under different analyses (the melting core is 25 under
///   analyses 1 and 3 and 23 under 2). Under analysis 0, result 0 selects the shaded model and
///   result 1 the wireframe.
/// - **Result qualifier**: the host's own number (a layer, a time step). Stored and returned by
///   GetCurrentAnalysisResult, never interpreted; 0 at the start.
///
/// The (analysis code, result code) pairs the library treats specially are those of the
/// classifiers of CCorvaneMeshsetBasic (IsMeltingCore, IsOpticsPattern, ...) and two percentage
/// results, (1, 77) and (2, 65), whose scene range is always 0 to 100. Every other pair is
/// judged by the item types' support rules alone.
///
/// The values vector holds one value per node: the value of the node whose handle is h stands at
/// index h - 1, so size it to the largest node handle. A value at or above 999999999999.99
/// means "no value" and stays out of every range; NaN changes no range. The vector stays the
/// host's: it must outlive every binding to it and keep its size while bound.
/// \code
/// static std::vector<double> fillTime = {0.5, 1.0, 1.5, 2.0};  // nodes 1 to 4, kept while bound
/// scene.SetCurrentAnalysisResult(1, 1, 4, 0, &fillTime, false);  // analysis 1, result 4
/// double lo, hi;
/// if (scene.GetResultRange(lo, hi)) std::printf("legend from %g to %g\n", lo, hi);
/// \endcode

/// \defgroup scene_forwarding Scene forwarding
/// The scene's per-meshset operations name a meshset by (item type code, index) and reach it
/// with one GetMeshset call, passing the place on unchecked. At a place without a meshset a
/// setter does nothing (the scene stays unmodified) and a getter leaves its outputs as its own
/// documentation says.

/// The abstract scene a host derives from. It stores no meshsets: every scene-wide operation
/// walks the item type codes 0 to 35 (#kItemTypeCodeCount) in ascending order, asks each code's
/// GetMeshsetCount once and calls GetMeshset for the indices 0 to count - 1, skipping null
/// entries; nothing is cached, so each walk sees the meshsets the host holds at that moment. The
/// scene holds what all meshsets share: the result selection, the solver, the display switches
/// and five support flags.
///
/// A host derives its scene, implements the four operations the library calls and fills the
/// others with #CORVANE_SCENE_HOST_SLOTS:
/// \code
/// class MyScene : public CorvaneDrawIt::CCorvaneDrawIt {
/// public:
///     explicit MyScene(Nexil::CCorvaneInterface* db) : CCorvaneDrawIt(db) {}
///     CORVANE_SCENE_HOST_SLOTS()
/// public:
///     int GetMeshsetCount(int code) override { return int(m_byCode[code].size()); }
///     CorvaneDrawIt::CCorvaneMeshsetBasic* GetMeshset(int code, int index) override {
///         auto& group = m_byCode[code];  // any code or index may come: answer null
///         return index >= 0 && index < int(group.size()) ? group[index] : nullptr;
///     }
///     void ApplyDrawItAlpha(unsigned char alpha) override { /* pass on, redraw */ }
///     void OnSceneChanged() override { /* redraw */ }
/// private:
///     std::map<int, std::vector<CorvaneDrawIt::CCorvaneMeshsetBasic*>> m_byCode;
/// };
/// \endcode
/// The scene owns neither the interface, nor the settings record, nor any meshset.
///
/// Nested scene-wide operations: a scene-wide operation (Initialize, SetCurrentAnalysisResult,
/// SetVectorComponent, UpdateColorMapping, SetAllMeshsetRepresentation,
/// SetAllMeshsetModelOutline, UpdateBBox, SetShowTips) that the host starts from inside another
/// (from a hook, a host call or a progress report made during it), or a copy-assignment into the
/// scene made there, wins: the outer operation stops before its next meshset, so each meshset's
/// state comes from one call. An operation that ends by recomputing the support flags still does
/// so, and the flags then answer for the meshsets as they stand.
///
/// Host exceptions: the scene throws none of its own and swallows none of the host's.
/// An exception from a host call (GetMeshsetCount, GetMeshset, OnSceneChanged, a meshset's
/// hook or override, a progress report) reaches the caller unchanged and nothing leaks: the
/// meshsets the operation reached keep the new state, the others the old. Initialize and
/// SetCurrentAnalysisResult recompute the support flags before the exception goes on (also
/// when it came from their own recomputation of the flags), so that they answer for the
/// meshsets as they then stand; should that recomputation meet a host exception too, that one
/// goes on instead and the flags stay as they were. The value range
/// and the box are computed afresh on every call and so always answer for the meshsets.
class CORVANE_DRAWIT_API CCorvaneDrawIt {
public:
    /// Scene transparency steps; each value is the alpha itself (0 transparent, 255 opaque).
    enum eTransparencyLevel : int {
        TransparencyHigh = 30,     ///< Alpha 30.
        TransparencyMedium = 100,  ///< Alpha 100.
        TransparencyLow = 200      ///< Alpha 200, the scene's starting alpha.
    };

    /// \name Construction
    ///@{

    /// Stores the interface and calls its GetSettings once, keeping the record it returns
    /// (which may be null) as long as the scene lives. A null interface is allowed and behaves
    /// as the protected constructor: no host call, no settings record.
    CCorvaneDrawIt(Nexil::CCorvaneInterface* pInterface);
    /// Copies all members as they are: interface and settings are shared, no meshset is
    /// touched, nothing is called.
    CCorvaneDrawIt(const CCorvaneDrawIt& other);
    /// Copies all members as the copy constructor does. Assigning into the scene from inside
    /// one of its own operations is allowed: the running operation sees the assignment as a
    /// nested scene-wide operation and stops, so the assigned state stands.
    CCorvaneDrawIt& operator=(const CCorvaneDrawIt& other);
    /// Releases nothing. Not virtual: destroy the scene through its most-derived type.
    ~CCorvaneDrawIt();
    ///@}

protected:
    /// No interface and no settings record; every other member as after the public constructor.
    CCorvaneDrawIt();

public:
    // ---- Virtual operations, in their fixed order ----

    /// \name Implemented by the host
    ///@{

    /// How many meshsets the host holds for an item type code; 0 or less means none. Asked once
    /// per code in every walk, and by SetShowTips for the code it is given.
    virtual int GetMeshsetCount(int itemTypeCode) = 0;
    /// The meshset at a place, or null. Per-meshset operations pass their caller's place on
    /// unchecked (GetShowTips asks index 0 without the count): answer null, and do nothing
    /// else, for any place without a meshset.
    virtual CCorvaneMeshsetBasic* GetMeshset(int itemTypeCode, int index) = 0;
    /// Notification from SetDrawItAlpha and SetDrawItAlphaLevel while the transparency switch
    /// (#m_drawItAlphaEnabled) is on. The library passes the alpha to no meshset itself: a host
    /// that wants transparent meshsets calls their CCorvaneMeshsetBasic::SetDrawItAlpha here.
    virtual void ApplyDrawItAlpha(unsigned char alpha) = 0;
    /// Notification: a result was selected (SetCurrentAnalysisResult, after binding every
    /// meshset and before the support flags are recomputed), or a meshset's visibility changed.
    virtual void OnSceneChanged() = 0;
    ///@}
    /// \name Host operations
    ///@{

    /// \addtogroup host_slots
    ///@{
    virtual void HostSceneOperation5() = 0;  ///< Host place 5; never called.
    virtual void HostSceneOperation6() = 0;  ///< Host place 6; never called.
    virtual void HostSceneOperation7() = 0;  ///< Host place 7; never called.
    ///@}
    ///@}

    /// \name Scene-wide operations
    ///@{

    /// Prepares every meshset for the solver. In order: reports progress 0; reads the solver
    /// from the settings record's solverKind (0, 1, 2; any other is shell; without a record
    /// the solver stays as it was); walks the meshsets, for each calling
    /// CCorvaneMeshsetBasic::SetSolverType and then its InitializeMeshset hook; reports 2, 4,
    /// ..., 72, one report after each of the 36 item type codes; reports 100; recomputes the
    /// support flags. Support tables are not recomputed (see SetSolverType), and no result,
    /// box or range is computed. May be called again; each call repeats every step. Every
    /// meshset gets the solver read at the start. A scene-wide operation started from inside
    /// (a progress report, a hook) wins: this one stops and makes no further report.
    /// \param pProgress the host's progress record, read for every report; null, or a null
    ///        callback, makes no reports. The callback's result is ignored.
    /// \return true when the host holds at least one meshset.
    virtual bool Initialize(Nexil::SCorvaneNexilProgress* pProgress);
    /// Selects a result for the whole model (see \ref result_selection). In order: stores the
    /// four numbers; chooses a representation (analysis code not 0: Result, or ResultWireframe
    /// with `withWireframe`; analysis 0, result 0: Shading or ShadingWireframe; analysis 0,
    /// result 1: Wireframe; analysis 0, any other result: Shading); walks the meshsets, for
    /// each calling SetRepresentation(chosen, false) (a meshset already showing
    /// ShadingWireframe or ResultWireframe keeps its overlay: Shading becomes ShadingWireframe,
    /// Result becomes ResultWireframe) and then its SetCurrentAnalysisResult; calls
    /// OnSceneChanged; recomputes the support flags. Every meshset is bound with the arguments
    /// themselves, whatever a nested call stores in the scene meanwhile.
    /// \param resultScope stored, never interpreted.
    /// \param analysisCode the analysis; 0 shows the model itself.
    /// \param resultCode the result within the analysis.
    /// \param resultQualifier stored, never interpreted.
    /// \param pValues the caller's values; not stored by the scene, bound to every meshset: it
    ///        must outlive the binding.
    /// \param withWireframe choose the wireframe variant of the representation.
    /// \return true when at least one meshset can show the result.
    virtual bool SetCurrentAnalysisResult(int resultScope, int analysisCode, int resultCode,
                                          int resultQualifier, std::vector<double>* pValues,
                                          bool withWireframe);
    /// Calls every meshset's ApplyVectorComponent(pValues, component); stores nothing.
    /// \return true.
    virtual bool SetVectorComponent(std::vector<double>* pValues, eVectroComponent component);
    /// Whether some meshset (or, under the shell solver, the scene itself) supports clipping;
    /// false while the slicing or iso-surface tool is active (#m_activeTool 2 or 3) or the tool
    /// code is unknown. Read as last recomputed by Initialize or SetCurrentAnalysisResult.
    virtual bool IsSupportClipping();
    /// Whether some meshset supports slicing; false while another tool is active (#m_activeTool
    /// 1 or 3) or the tool code is unknown.
    virtual bool IsSupportSlicing();
    /// Whether some meshset supports iso-surfaces; false while another tool is active
    /// (#m_activeTool 1 or 2) or the tool code is unknown.
    virtual bool IsSupportIsoSurface();
    /// Calls every meshset's SetResultModelOutline(outline); the scene's own outline
    /// (GetAllMeshsetModelOutline) is not changed.
    virtual void SetAllMeshsetModelOutline(eModelOutline outline);
    /// \ingroup scene_forwarding
    /// The meshset's SetVisibility(visible), then OnSceneChanged when the value changed.
    /// \return whether it changed; false without a meshset at the place.
    virtual bool SetVisibility(int itemTypeCode, int index, bool visible);
    ///@}
    /// \name Host operations
    ///@{

    /// \addtogroup host_slots
    ///@{
    virtual void HostSceneOperation16() = 0;  ///< Host place 16; never called.
    virtual void HostSceneOperation17() = 0;  ///< Host place 17; never called.
    virtual void HostSceneOperation18() = 0;  ///< Host place 18; never called.
    ///@}
    ///@}
    /// Stores the animation option; a change passes the colour mapping to every meshset. On,
    /// with the scene's outline ModelOutlineTransparent: UpdateColorMapping(true, 255 under the
    /// shell solver, 25 under the solid ones); on with any other outline: nothing more; off:
    /// UpdateColorMapping(false, 255). The same value again does nothing.
    virtual void SetAnimationOptions(bool on);
    /// \name Host operations
    ///@{

    /// \addtogroup host_slots
    ///@{
    virtual void HostSceneOperation20() = 0;  ///< Host place 20; never called.
    virtual void HostSceneOperation21() = 0;  ///< Host place 21; never called.
    virtual void HostSceneOperation22() = 0;  ///< Host place 22; never called.
    virtual void HostSceneOperation23() = 0;  ///< Host place 23; never called.
    virtual void HostSceneOperation24() = 0;  ///< Host place 24; never called.
    virtual void HostSceneOperation25() = 0;  ///< Host place 25; never called.
    virtual void HostSceneOperation26() = 0;  ///< Host place 26; never called.
    virtual void HostSceneOperation27() = 0;  ///< Host place 27; never called.
    virtual void HostSceneOperation28() = 0;  ///< Host place 28; never called.
    virtual void HostSceneOperation29() = 0;  ///< Host place 29; never called.
    virtual void HostSceneOperation30() = 0;  ///< Host place 30; never called.
    virtual void HostSceneOperation31() = 0;  ///< Host place 31; never called.
    virtual void HostSceneOperation32() = 0;  ///< Host place 32; never called.
    virtual void HostSceneOperation33() = 0;  ///< Host place 33; never called.
    virtual void HostSceneOperation34() = 0;  ///< Host place 34; never called.
    virtual void HostSceneOperation35() = 0;  ///< Host place 35; never called.
    virtual void HostSceneOperation36() = 0;  ///< Host place 36; never called.
    virtual void HostSceneOperation37() = 0;  ///< Host place 37; never called.
    virtual void HostSceneOperation38() = 0;  ///< Host place 38; never called.
    virtual void HostSceneOperation39() = 0;  ///< Host place 39; never called.
    virtual void HostSceneOperation40() = 0;  ///< Host place 40; never called.
    virtual void HostSceneOperation41() = 0;  ///< Host place 41; never called.
    virtual void HostSceneOperation42() = 0;  ///< Host place 42; never called.
    virtual void HostSceneOperation43() = 0;  ///< Host place 43; never called.
    virtual void HostSceneOperation44() = 0;  ///< Host place 44; never called.
    virtual void HostSceneOperation45() = 0;  ///< Host place 45; never called.
    virtual void HostSceneOperation46() = 0;  ///< Host place 46; never called.
    virtual void HostSceneOperation47() = 0;  ///< Host place 47; never called.
    virtual void HostSceneOperation48() = 0;  ///< Host place 48; never called.
    ///@}
    ///@}

    // ---- Non-virtual operations ----

    /// \name Scene state
    ///@{

    /// Whether a per-meshset representation or colour setter changed a meshset since
    /// construction; only the host clears #m_modified.
    bool IsModified() const { return m_modified; }
    /// Whether some meshset held FunctionResultValid when the flags were last recomputed.
    bool IsResultValid() const { return m_resultValid; }
    /// Whether some meshset held FunctionAnalysisItem, or the selection is a velocity-vector or
    /// fibre-orientation result (core, skin or layer) under any solver, when the flags were
    /// last recomputed.
    bool IsAnalysisItem() const { return m_analysisItem; }
    /// The solver the last Initialize read.
    eDrawItSolverType GetSolverType() const { return m_solverType; }
    /// The scene's own model outline (#m_modelOutline), which SetAnimationOptions reads.
    eModelOutline GetAllMeshsetModelOutline() const { return m_modelOutline; }
    ///@}

    /// \name Scene-wide operations
    ///@{

    /// Unites the value ranges the meshsets found: only visible meshsets count, except for the
    /// optics patterns (IsOpticsPattern), where every meshset does; a meshset counts when its
    /// GetResultRange returns true, its HasResultRange is true and its minimum is at most its
    /// maximum. Then, for the melting core (IsMeltingCore) with a settings record, threshold t:
    /// t above the maximum gives (0, 0), else t above the minimum raises the minimum to t; for
    /// the percentage results (1, 77) and (2, 65) the range becomes (0, 100). Computed afresh
    /// on every call from the ranges the meshsets hold; no host call beyond the walk. The union
    /// starts from the first range that counts, so whatever a host's overrides answer, a
    /// found range is never inverted and never NaN.
    /// \return true with the range; false with (0, 0) when no meshset counts.
    bool GetResultRange(double& min, double& max);
    /// Calls every meshset's ApplyColorMapping(on, a), with a = alpha for meshsets whose
    /// FunctionColorMapping entry is set and #kOpaqueAlpha for the others.
    /// \return true.
    bool UpdateColorMapping(bool on, unsigned char alpha);
    /// Calls every meshset's SetRepresentation(representation, true): each chooses its
    /// pipelines and recomputes its support table. The scene's support flags stay as they were
    /// (until the next Initialize or SetCurrentAnalysisResult), and #m_modified is not set.
    void SetAllMeshsetRepresentation(eRepresentation representation);
    /// Calls every meshset's UpdateBBox (each asks the host for its nodes' coordinates).
    /// \return true when a meshset was visited, whether or not it found nodes.
    bool UpdateBBox();
    /// Unites the boxes the visible meshsets hold (computing none: call UpdateBBox first). A
    /// box counts only when on every axis its minimum is at most its maximum, so a box without
    /// nodes (1e20 / -1e20), an inverted box and one holding NaN count for nothing. A result
    /// thinner than 1e-20 on all three axes at once grows by 1 each way; one flat on one or two
    /// axes stays as it is.
    /// \return true with the box; false with the unit box (0 to 1 on every axis) when no box
    ///         counts.
    bool GetBBox(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                 double& zMax);
    ///@}

    /// \name Per-meshset forwarding
    ///@{

    /// \addtogroup scene_forwarding
    ///@{

    /// The meshset's binding (its GetCurrentAnalysisResult); outputs untouched without one.
    void GetCurrentAnalysisResult(int itemTypeCode, int index, int& analysisCode, int& resultCode,
                                  int& resultQualifier);
    /// The meshset's FunctionResultValid entry; false without a meshset.
    bool IsResultValid(int itemTypeCode, int index);
    /// The meshset's SetRepresentation(representation, true); marks the scene modified. The
    /// scene's support flags are not recomputed.
    void SetRepresentation(int itemTypeCode, int index, eRepresentation representation);
    /// The meshset's representation; the output is untouched without a meshset.
    void GetRepresentation(int itemTypeCode, int index, eRepresentation& representation);
    /// The meshset's SetModelColor (virtual); marks the scene modified.
    void SetModelColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                       unsigned char b);
    /// The meshset's SetNodeColor; marks the scene modified.
    void SetNodeColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                      unsigned char b);
    /// The meshset's SetEdgeColor (virtual); marks the scene modified.
    void SetEdgeColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                      unsigned char b);
    /// The meshset's SetFeatureEdgeColor; marks the scene modified.
    void SetFeatureEdgeColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                             unsigned char b);
    /// The meshset's SetBoundaryEdgeColor; marks the scene modified.
    void SetBoundaryEdgeColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                              unsigned char b);
    /// The meshset's SetNormalVectorColor; marks the scene modified.
    void SetNormalVectorColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                              unsigned char b);
    /// The meshset's SetBBoxColor; marks the scene modified.
    void SetBBoxColor(int itemTypeCode, int index, unsigned char r, unsigned char g,
                      unsigned char b);
    /// The meshset's model colour; the outputs are untouched without a meshset.
    void GetModelColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                       unsigned char& b);
    /// The meshset's node colour; the outputs are untouched without a meshset.
    void GetNodeColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                      unsigned char& b);
    /// The meshset's edge colour; the outputs are untouched without a meshset.
    void GetEdgeColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                      unsigned char& b);
    /// The meshset's feature-edge colour; the outputs are untouched without a meshset.
    void GetFeatureEdgeColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                             unsigned char& b);
    /// The meshset's boundary-edge colour; the outputs are untouched without a meshset.
    void GetBoundaryEdgeColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                              unsigned char& b);
    /// The meshset's normal-vector colour; the outputs are untouched without a meshset.
    void GetNormalVectorColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                              unsigned char& b);
    /// The meshset's bounding-box colour; the outputs are untouched without a meshset.
    void GetBBoxColor(int itemTypeCode, int index, unsigned char& r, unsigned char& g,
                      unsigned char& b);
    /// The meshset's visibility; false without a meshset.
    void GetVisibility(int itemTypeCode, int index, bool& visible);
    /// The meshset's SetDrawAxis; does not mark the scene modified.
    void SetDrawAxis(int itemTypeCode, int index, bool draw);
    /// The meshset's axis switch; false without a meshset.
    void GetDrawAxis(int itemTypeCode, int index, bool& draw);
    /// The meshset's SetDrawBBox; does not mark the scene modified.
    void SetDrawBBox(int itemTypeCode, int index, bool draw);
    /// The meshset's bounding-box switch; false without a meshset.
    void GetDrawBBox(int itemTypeCode, int index, bool& draw);
    /// SetShowTips of every meshset of one item type code (asks its count once).
    void SetShowTips(int itemTypeCode, bool show);
    /// The tips switch of the code's meshset at index 0, asked without the count; false when
    /// there is none.
    bool GetShowTips(int itemTypeCode);
    ///@}
    ///@}

    /// \name Scene transparency
    ///@{

    /// The transparency switch (#m_drawItAlphaEnabled), which only the host sets. Not the
    /// alpha: that is the other overload.
    bool GetDrawItAlpha() const { return m_drawItAlphaEnabled; }
    /// Writes the scene alpha (#m_drawItAlpha; 200 at the start), whatever the switch.
    void GetDrawItAlpha(unsigned char& alpha) const { alpha = m_drawItAlpha; }
    /// Stores the scene alpha; calls ApplyDrawItAlpha(alpha) while the transparency switch is
    /// on. No meshset is touched.
    void SetDrawItAlpha(unsigned char alpha);
    /// Stores the alpha of a level (30 or 100 as given, any other value as 200), then as
    /// SetDrawItAlpha.
    void SetDrawItAlphaLevel(eTransparencyLevel level);
    /// The smallest level at or above the stored alpha: up to 30 High, up to 100 Medium, above
    /// that Low.
    eTransparencyLevel GetDrawItAlphaLevel() const;
    /// Writes the animation option.
    void GetAnimationOptions(bool& on) const { on = m_animationOptions; }
    ///@}

protected:
    /// \name For deriving classes
    ///@{

    /// Recomputes the five support flags: clears them; sets each from the meshsets' entries
    /// (FunctionResultValid, FunctionAnalysisItem, FunctionClipping, FunctionSlicing,
    /// FunctionIsoSurface); sets the analysis-item flag for the velocity-vector and
    /// fibre-orientation selections under any solver, and the clipping flag under the shell
    /// solver. Initialize and SetCurrentAnalysisResult run it.
    void UpdateFunctionSupportFlag();
    /// Applies the melting-core threshold and the percentage rule of the selection to a found
    /// range (see GetResultRange); without a settings record the threshold leaves it unchanged.
    void UpdateResultRangeByThreshold(double& min, double& max);
    ///@}

    // ---- The record, in its fixed order ----

    /// \name The record
    /// The members in their fixed order; a deriving class reads them and sets those marked
    /// as the host's.
    ///@{
    Nexil::CCorvaneInterface* m_pInterface;  ///< The host's mesh database; not owned; may be null.
    const Nexil::SCorvaneNexilSettings* m_pSettings;  ///< The settings record; may be null.
    bool m_modified;                 ///< Set by the per-meshset representation and colour setters.
    bool m_reservedFlag1;            ///< The host's; the library never uses it.
    bool m_reservedFlag2;            ///< The host's; the library never uses it.
    bool m_reservedFlag3;            ///< The host's; the library never uses it.
    int m_resultScope;               ///< Selected result scope (starts at 1).
    int m_analysisCode;              ///< Selected analysis code; 0 means none.
    int m_resultCode;                ///< Selected result code.
    int m_resultQualifier;           ///< Selected result qualifier.
    eDrawItSolverType m_solverType;  ///< The solver Initialize read.
    int m_reservedValue;             ///< The host's (3 at the start); the library never uses it.
    /// The host's active section tool: 0 none, 1 clipping, 2 slicing, 3 iso-surface.
    int m_activeTool;
    eModelOutline m_modelOutline;  ///< The host's scene outline, read by SetAnimationOptions.
    bool m_drawItAlphaEnabled;     ///< The host's transparency switch.
    unsigned char m_drawItAlpha;   ///< The scene alpha (200 at the start).
    bool m_animationOptions;       ///< The animation option.
    bool m_resultValid;            ///< Support flag: a meshset holds a valid result.
    bool m_analysisItem;           ///< Support flag: analysis item.
    bool m_supportClipping;        ///< Support flag: clipping.
    bool m_supportSlicing;         ///< Support flag: slicing.
    bool m_supportIsoSurface;      ///< Support flag: iso-surface.
    /// Counts every recomputation of the support flags and every assignment into the scene,
    /// so that one a host call re-entered can tell that a nested one superseded it; added after
    /// the fixed record.
    RunCounter m_supportFlagGeneration;
    /// Counts every scene-wide operation and assignment, so that one started from inside
    /// another (from a hook, a host call or a progress report) wins: the outer one stops
    /// before its next meshset; added after the fixed record.
    RunCounter m_sceneOperationGeneration;
    ///@}
};

}  // namespace CorvaneDrawIt

#endif
