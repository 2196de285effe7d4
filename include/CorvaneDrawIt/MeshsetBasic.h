/// \file
/// CCorvaneMeshsetBasic, the abstract base of every drawable meshset, with the public lists of
/// its colours and pipelines.
#ifndef CORVANE_DRAWIT_MESHSET_BASIC_H
#define CORVANE_DRAWIT_MESHSET_BASIC_H

#include "ElementShapes.h"
#include "Enumerations.h"
#include "Export.h"
#include "HostInterface.h"
#include "RunCounter.h"

#include <string>
#include <vector>

/// \ingroup vocabulary
/// The seven colours in colour-index order: `X(Name, member, index)`. `Name` names the
/// accessors (`Set##Name##Color`, `Get##Name##Color`, `kColor##Name`), `member` the record's
/// member (`m_##member##Color`), and `index` is the colour index the host's colour store uses.
#define CORVANE_DRAWIT_COLORS(X)     \
    X(Model, model, 0)               \
    X(Node, node, 1)                 \
    X(Edge, edge, 2)                 \
    X(FeatureEdge, featureEdge, 3)   \
    X(BoundaryEdge, boundaryEdge, 4) \
    X(NormalVector, normalVector, 5) \
    X(BBox, bbox, 6)

/// \ingroup vocabulary
/// The 31 pipelines in their declaration order: `X(name)`. Hosts use it to override every
/// pipeline at once (for example to name the pipeline that runs: see \ref pipelines) or to loop
/// over all. What each one draws is listed under \ref pipelines.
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

/// \defgroup pipelines Pipelines and drawing primitives
/// How a meshset is drawn. The library never draws: it keeps two member pointers,
/// CCorvaneMeshsetBasic::m_pipelineIM for the immediate-mode path and
/// CCorvaneMeshsetBasic::m_pipelineGPU for the GPU path, and chooses them again whenever the
/// representation, the meshset's scene alpha or the model outline changes. The host picks a path
/// and calls that pointer; the pipeline calls at most three of the host's eleven drawing
/// primitives, in a fixed order, with no test at draw time.
///
/// | Representation | Opaque (scene alpha #kOpaqueAlpha) | Any other scene alpha |
/// |---|---|---|
/// | 0 Node | PipelineNode IM, GPU | the same |
/// | 1 Wireframe | PipelineWireframe IM, GPU | the same |
/// | 2 FeatureEdge | PipelineFeatureEdge IM, GPU | the same |
/// | 3 Shading | PipelineShading IM, GPU | PipelineShading TIM, TGPU |
/// | 4 ShadingNode | PipelineShadingNode IM, GPU | PipelineShadingNode TIM, TGPU |
/// | 5 ShadingWireframe | PipelineShadingWireframe IM, GPU | PipelineShadingWireframe TIM, TGPU |
/// | 6 Result | PipelineResult IM, GPU | PipelineResult TIM, TGPU |
/// | 7 ResultNode | PipelineResultNode IM, GPU | PipelineResultNode TIM, TGPU |
/// | 8 ResultWireframe | PipelineResultWireframe IM, GPU | PipelineResultWireframe TIM, TGPU |
/// | 9 ModelOutline, outline None | PipelineNULL on both paths | the same |
/// | 9 ModelOutline, outline FeatureEdge or unknown | PipelineFeatureEdge IM, GPU | the same |
/// | 9 ModelOutline, outline Wireframe | PipelineWireframe IM, GPU | the same |
/// | 9 ModelOutline, outline Transparent | PipelineShading TIM, TGPU | the same |
/// | any other value | PipelineNULL on both paths | the same |
///
/// (PipelineShading IM, GPU stands for the pair PipelineShadingIM and PipelineShadingGPU.)
///
/// Two facts a GPU host must know:
/// - CCorvaneMeshsetBasic::DrawShadingGPU serves the opaque and the transparent GPU pipelines
///   alike. The host decides by the meshset's state inside it: draw transparently when the
///   scene alpha (CCorvaneMeshsetBasic::GetDrawItAlpha) is not #kOpaqueAlpha, or when the
///   representation is RepresentationModelOutline (which reaches DrawShadingGPU only under
///   ModelOutlineTransparent, at any alpha).
/// - The transparent GPU pipelines leave the feature edges out; the transparent immediate-mode
///   ones keep them.
///
/// The Result pipelines call the same primitives as their Shading twins. Inside the shading
/// primitives a host draws the result contour when the meshset's result-display entry is set
/// (CCorvaneMeshsetBasic::IsFunctionSupportable(#FunctionResultDisplay)), and the model colour
/// otherwise. The representation alone does not tell: a result selection gives every meshset a
/// result representation, also those for which the result is not valid (a coolant channel under
/// a filling result holds representation 6 and PipelineResultIM, with the result not valid and
/// the result-display entry clear).
///
/// Drawing a meshset, from inside the host's meshset class (the pointers are protected):
/// \code
/// class DrawnPlastic : public CorvaneDrawIt::CCorvanePlastic {
/// public:
///     using CCorvanePlastic::CCorvanePlastic;
///     void Draw(bool gpu) {
///         if (!GetVisibility()) return;  // the library leaves visibility to the host
///         (this->*(gpu ? m_pipelineGPU : m_pipelineIM))();
///     }
/// };
/// \endcode
/// Invoke the pointer through the meshset class (inside it, or through a
/// CCorvaneMeshsetBasic pointer): GCC's undefined-behaviour sanitizer reports a false
/// "invalid vptr" when it is invoked through a class with a second polymorphic base.
///
/// Naming the pipeline a meshset holds: the library offers no name, and comparing
/// CCorvaneMeshsetBasic::m_pipelineIM with a pointer to a pipeline is no sound test. The
/// pipelines are virtual, and the result of comparing pointers to virtual members is
/// unspecified in C++ (`&CCorvaneMeshsetBasic::PipelineShadingIM` does not even compile in a
/// derived class, the member being protected). Override the pipelines instead, all at once
/// through #CORVANE_DRAWIT_PIPELINES: each override notes its name and runs the library's, and
/// invoking the pointer runs the override, since the call is virtual:
/// \code
/// class NamedPlastic : public CorvaneDrawIt::CCorvanePlastic {
/// public:
///     using CCorvanePlastic::CCorvanePlastic;
///     const char* lastPipeline = "";  // the pipeline that ran last
///
/// protected:
/// #define NAMED(p) void p() override { lastPipeline = #p; CCorvanePlastic::p(); }
///     CORVANE_DRAWIT_PIPELINES(NAMED)
/// #undef NAMED
/// };
/// \endcode
/// To know the pipeline without drawing, read the table above from the meshset's
/// representation, scene alpha and model outline (GetRepresentation, GetDrawItAlpha,
/// GetResultModelOutline).

/// \defgroup accessors Meshset accessors
/// The meshset's non-virtual operations: its identity, colours, alphas, switches, material text,
/// box, connectivity, bound result and support table.

/// \defgroup host_slots Host slots
/// Pure virtual operations that the library declares for the host and never calls. They keep
/// their places in the virtual table; a host fills them all with empty bodies through
/// #CORVANE_MESHSET_HOST_SLOTS and #CORVANE_SCENE_HOST_SLOTS, or gives them meaning of its own.

/// The abstract base of every drawable meshset: one meshset of the host's mesh database (a part,
/// a runner, a cooling channel, a sensor node, ...). It holds the meshset's identity in the host
/// database, its display attributes, the bound result and its value range, the
/// function-support table, the element connectivity by shape and the two chosen pipelines.
///
/// A host never derives from this class directly: it derives from one of the 26 item-type
/// classes (ItemTypes.h), implements the eleven drawing primitives and the three hooks, and
/// fills the slots it does not use with #CORVANE_MESHSET_HOST_SLOTS:
/// \code
/// class MyPlastic : public CorvaneDrawIt::CCorvanePlastic {
/// public:
///     MyPlastic(Nexil::CCorvaneInterface* db, int childId) : CCorvanePlastic(db, childId) {}
///     CORVANE_MESHSET_HOST_SLOTS()
/// public:
///     void InitializeMeshset() override {}
///     void ApplyVectorComponent(std::vector<double>*, CorvaneDrawIt::eVectroComponent) override {}
///     void ApplyColorMapping(bool, unsigned char) override {}
///     void Draw(bool gpu) { (this->*(gpu ? m_pipelineGPU : m_pipelineIM))(); }
/// protected:
///     void DrawShadingIM() override { /* faces, opaque */ }
///     // ... and the ten other primitives of the pipelines
/// };
/// \endcode
///
/// Lifetime: the host owns every meshset and destroys it through its most-derived type (the
/// destructor is not virtual). The meshset keeps the interface pointer it was built with and
/// the values vector of the last result binding, owns neither, and owns only its material text
/// and its six connectivity lists, which point into the host's storage.
///
/// Host exceptions: the library throws none of its own (an allocation that fails leaves the list
/// concerned empty) and catches none of the host's. When a host call the meshset makes (an
/// interface operation, or a virtual operation the host overrides) throws, the exception reaches
/// the caller of the meshset's operation unchanged, nothing leaks, and the meshset stays usable
/// and never mixed: each operation below says what an interrupted run leaves. The next call of
/// the operation recovers.
///
/// Virtual operations stand in a fixed order that hosts compile against; every data member is
/// protected so that the host's class can read the record.
class CORVANE_DRAWIT_API CCorvaneMeshsetBasic {
public:
    /// A pipeline: the type of #m_pipelineIM and #m_pipelineGPU.
    typedef void (CCorvaneMeshsetBasic::*PipelineFn)();
    /// One connectivity list: a pointer per element to its node handles in the host's storage,
    /// corner nodes first; an entry is null where the host gave no pointer.
    typedef std::vector<const unsigned int*> ConnectivityList;

    /// \name Colour indices
    /// The host colour store's indices, generated from #CORVANE_DRAWIT_COLORS.
    ///@{
#define CORVANE_DRAWIT_COLOR_INDEX_(Name, member, index) static constexpr int kColor##Name = index;
    CORVANE_DRAWIT_COLORS(CORVANE_DRAWIT_COLOR_INDEX_)
#undef CORVANE_DRAWIT_COLOR_INDEX_
#define CORVANE_DRAWIT_COUNT_COLOR_(Name, member, index) +1
    /// Number of colours: one more than the highest colour index.
    static constexpr int kColorCount = 0 CORVANE_DRAWIT_COLORS(CORVANE_DRAWIT_COUNT_COLOR_);
#undef CORVANE_DRAWIT_COUNT_COLOR_
    ///@}

    /// \name Construction
    ///@{

    /// The main constructor, which every item-type class calls with its own code. Host calls,
    /// in order: FindMeshsetHandle(itemTypeCode, childId, &handle) once; then, for Tri, Quad,
    /// Tet, Pyramid, Prism and Hex in that order, GetEntitiesOfType(handle, type, range, false)
    /// followed by GetElementNodes for each element in ascending handle order (see
    /// CreateConnectivity). Sets the starting attributes (representation Shading, outline
    /// FeatureEdge, both alphas opaque, the starting colours, the unit box, no result) and
    /// chooses the pipelines: PipelineShadingIM and PipelineShadingGPU. It does not run
    /// SetAttribute: the host calls that for the item type's defaults. A host exception ends
    /// the construction: the exception reaches the caller and nothing of the meshset remains.
    /// \param pInterface the host's mesh database, kept and never released; null makes no host
    ///        call, leaving the handle 0 and the lists empty.
    /// \param itemTypeCode the meshset's item type code (0 to 35), returned by GetMeshsetId.
    /// \param childId the meshset's number among those of its item type.
    CCorvaneMeshsetBasic(Nexil::CCorvaneInterface* pInterface, int itemTypeCode, int childId);
    /// Copies every member, pipelines and support table included, and calls nothing. The result
    /// vector is shared with `other`; each connectivity list is a new list holding the same
    /// pointers into the host's storage.
    CCorvaneMeshsetBasic(const CCorvaneMeshsetBasic& other);
    /// Copies every member as the copy constructor does; calls nothing. Assigning into a
    /// meshset from inside one of its own host calls (a rebuild, a box, a result binding) is
    /// allowed: the running operation sees the assignment as a nested change and stops, so the
    /// assigned state stands. Assigning a meshset to itself changes nothing, also then.
    CCorvaneMeshsetBasic& operator=(const CCorvaneMeshsetBasic& other);
    /// Empties the connectivity lists and releases what the meshset owns. Not virtual: destroy
    /// a meshset through its most-derived type.
    ~CCorvaneMeshsetBasic();
    ///@}

protected:
    /// No host and no host call: item type -1, child -1, handle 0, empty lists, the main
    /// constructor's starting attributes, and PipelineNULL on both paths.
    CCorvaneMeshsetBasic();

    // ---- Virtual operations, in their fixed order ----

    /// \name Support rules (defined by every item-type class)
    ///@{

    /// Recomputes the support table: the shell rules under DrawItSolverShell, the solid rules
    /// under any other solver type. Called by SetCurrentAnalysisResult and by
    /// SetRepresentation(..., true); nothing else recomputes the table.
    virtual void UpdateFunctionSupportTables() = 0;
    /// The item type's shell rules: clears all nine entries, then sets those the rules grant
    /// for the bound analysis code, result code and the representation.
    virtual void UpdateFunctionTablesShell() = 0;
    /// The item type's solid rules, as UpdateFunctionTablesShell.
    virtual void UpdateFunctionTablesSolid() = 0;
    ///@}

    /// Recomputes the value range over the corner nodes of the meshset's elements: the lists
    /// Tri, Quad, Tet, Pyramid, Prism, Hex in that order, each element in list order, its first
    /// 3, 4, 4, 5, 6 or 8 node handles. The value of handle h is (*values)[h - 1]. Skipped: null
    /// elements, handle 0, handles past the end of the values, values at or above
    /// 999999999999.99 (the "no value" placeholder); a NaN changes neither end. Makes no host
    /// call; may read the lists and values on the library's worker threads (Threads.h) with
    /// the serial result. The walk is built for several instruction sets: the library's own
    /// target everywhere, and on 64-bit x86 Linux and other non-Windows systems (GCC, Clang)
    /// also AVX2, which the first walk picks when the CPU supports it (and which takes
    /// elements whose corner handles follow each other in memory in runs of 32 handles).
    /// Where neighbouring elements' handles jump far through the values, it prefetches the
    /// values ahead when they outgrow the last-level cache, and when they outgrow only the
    /// core's own cache, where timing a few blocks both ways as it goes shows that it pays.
    /// Whichever is used, the range is bit for bit the same.
    /// \return true with the range found; false, with the range (0, 0), without an interface,
    ///         without values, when no value was taken, or when the lowest value is above 1e19
    ///         or the highest below -1e19.
    /// SetCurrentAnalysisResult calls it through the virtual table, so an override replaces it.
    virtual bool UpdateResultRange();

    /// \name Drawing primitives (implemented by the host)
    /// Called only from the pipelines, on the thread that runs the pipeline, each without
    /// arguments: the host reads what to draw from the record (connectivity lists, colours,
    /// values, representation, alpha). The library never tests the display switches
    /// (GetDrawFeatureEdge, GetDrawAxis, GetDrawBBox, GetShowTips) or the visibility: honour
    /// them here or before calling a pipeline. See \ref pipelines for which pipeline calls what.
    ///@{

    /// Shaded faces, immediate mode, opaque: in the model colour, or as the result contour
    /// under representations 6 to 8. First call of the opaque Shading and Result IM pipelines.
    virtual void DrawShadingIM() = 0;
    /// Shaded faces, immediate mode, transparent, with the meshset's scene alpha (which is
    /// #kOpaqueAlpha under ModelOutlineTransparent: choose an outline alpha then). First call
    /// of the transparent IM pipelines.
    virtual void DrawShadingTIM() = 0;
    /// \ingroup host_slots
    /// Primitive place 3; no pipeline calls it.
    virtual void HostPrimitive3() = 0;
    /// Shaded faces on the GPU path, for the opaque and the transparent GPU pipelines alike:
    /// draw transparently when GetDrawItAlpha gives anything but #kOpaqueAlpha or the
    /// representation is RepresentationModelOutline, opaquely otherwise. Contour under 6 to 8.
    virtual void DrawShadingGPU() = 0;
    /// The element edges as the wireframe representation (RepresentationWireframe or
    /// ModelOutlineWireframe), immediate mode, in the edge colour.
    virtual void DrawWireframeIM() = 0;
    /// As DrawWireframeIM, GPU path.
    virtual void DrawWireframeGPU() = 0;
    /// The nodes, immediate mode, in the node colour.
    virtual void DrawNodeIM() = 0;
    /// The nodes, GPU path.
    virtual void DrawNodeGPU() = 0;
    /// The element edges drawn over the shaded faces just drawn, immediate mode (the
    /// ShadingWireframe and ResultWireframe pipelines), in the edge colour.
    virtual void DrawWireframeOverlayIM() = 0;
    /// As DrawWireframeOverlayIM, GPU path; the same for opaque and transparent pipelines.
    virtual void DrawWireframeOverlayGPU() = 0;
    /// The feature edges, immediate mode, in the feature-edge colour.
    virtual void DrawFeatureEdgeIM() = 0;
    /// The feature edges, GPU path; the transparent GPU pipelines never call it.
    virtual void DrawFeatureEdgeGPU() = 0;
    /// \ingroup host_slots
    /// Primitive place 13; no pipeline calls it.
    virtual void HostPrimitive13() = 0;
    /// \ingroup host_slots
    /// Primitive place 14; no pipeline calls it.
    virtual void HostPrimitive14() = 0;
    /// \ingroup host_slots
    /// Primitive place 15; no pipeline calls it.
    virtual void HostPrimitive15() = 0;
    /// \ingroup host_slots
    /// Primitive place 16; no pipeline calls it.
    virtual void HostPrimitive16() = 0;
    ///@}

    /// \name Pipelines
    /// Fixed sequences of primitives (each documented below with its calls); #m_pipelineIM and
    /// #m_pipelineGPU designate one each. Protected and virtual: a host may override any.
    ///@{

    /// \addtogroup pipelines
    ///@{
#define CORVANE_DRAWIT_DECLARE_PIPELINE_(name) virtual void name();
    CORVANE_DRAWIT_PIPELINES(CORVANE_DRAWIT_DECLARE_PIPELINE_)
#undef CORVANE_DRAWIT_DECLARE_PIPELINE_
    ///@}
    ///@}

public:
    /// \name Host hooks (implemented by the host, called by the scene)
    ///@{

    /// Called once per meshset by CCorvaneDrawIt::Initialize, right after the scene wrote its
    /// solver type into the meshset; its result is not used.
    virtual void InitializeMeshset() = 0;
    ///@}

    /// Writes the item type's default attributes (colours, visibility, the unit box, no range,
    /// opaque alphas) and then runs UpdateDefaultAttribute, which reads the material text and
    /// the colours the host holds and writes the others to it. The pipelines are not chosen
    /// again, so call it before changing the representation. Defined by every item-type class.
    virtual void SetAttribute() = 0;
    /// Recomputes the bounding box from the host's node coordinates. Host calls, in order:
    /// GetEntitiesOfType(handle, MBVERTEX, range, false) once (handle 0 included: the host
    /// answers it with nothing), then GetNodeCoordinates(&h, 1, xyz) for each node in ascending
    /// handle order. A coordinate the host leaves unwritten, or NaN, changes no bound.
    /// The box is written once, at the end: a host exception leaves the box the meshset had,
    /// and a nested computation or assignment from inside a host call stands.
    /// \return true when a node was found; false without an interface (box unchanged) or
    ///         without nodes (box of 1e20 minima and -1e20 maxima, which the scene ignores).
    virtual bool UpdateBBox() = 0;

    /// \name Host hooks (implemented by the host, called by the scene)
    ///@{

    /// Called by CCorvaneDrawIt::SetVectorComponent with its arguments unchanged.
    /// \param values the caller's values, not owned; may be null.
    /// \param component the component to show; the library never reads it.
    virtual void ApplyVectorComponent(std::vector<double>* values, eVectroComponent component) = 0;
    /// Called by CCorvaneDrawIt::UpdateColorMapping (and SetAnimationOptions).
    /// \param on whether colour mapping is switched on.
    /// \param alpha the requested alpha when this meshset's FunctionColorMapping entry is set,
    ///        #kOpaqueAlpha otherwise.
    virtual void ApplyColorMapping(bool on, unsigned char alpha) = 0;
    ///@}

    /// \name Host operations
    /// Twenty-three places the library declares for the host and never calls.
    ///@{

    /// \addtogroup host_slots
    ///@{
    virtual void HostMeshsetOperation1() = 0;   ///< Host place 1; never called.
    virtual void HostMeshsetOperation2() = 0;   ///< Host place 2; never called.
    virtual void HostMeshsetOperation3() = 0;   ///< Host place 3; never called.
    virtual void HostMeshsetOperation4() = 0;   ///< Host place 4; never called.
    virtual void HostMeshsetOperation5() = 0;   ///< Host place 5; never called.
    virtual void HostMeshsetOperation6() = 0;   ///< Host place 6; never called.
    virtual void HostMeshsetOperation7() = 0;   ///< Host place 7; never called.
    virtual void HostMeshsetOperation8() = 0;   ///< Host place 8; never called.
    virtual void HostMeshsetOperation9() = 0;   ///< Host place 9; never called.
    virtual void HostMeshsetOperation10() = 0;  ///< Host place 10; never called.
    virtual void HostMeshsetOperation11() = 0;  ///< Host place 11; never called.
    virtual void HostMeshsetOperation12() = 0;  ///< Host place 12; never called.
    virtual void HostMeshsetOperation13() = 0;  ///< Host place 13; never called.
    virtual void HostMeshsetOperation14() = 0;  ///< Host place 14; never called.
    virtual void HostMeshsetOperation15() = 0;  ///< Host place 15; never called.
    virtual void HostMeshsetOperation16() = 0;  ///< Host place 16; never called.
    virtual void HostMeshsetOperation17() = 0;  ///< Host place 17; never called.
    virtual void HostMeshsetOperation18() = 0;  ///< Host place 18; never called.
    virtual void HostMeshsetOperation19() = 0;  ///< Host place 19; never called.
    virtual void HostMeshsetOperation20() = 0;  ///< Host place 20; never called.
    virtual void HostMeshsetOperation21() = 0;  ///< Host place 21; never called.
    virtual void HostMeshsetOperation22() = 0;  ///< Host place 22; never called.
    virtual void HostMeshsetOperation23() = 0;  ///< Host place 23; never called.
    ///@}
    ///@}

    /// \name Result binding and display settings
    ///@{

    /// Binds a result selection (see \ref result_selection) and its values. In order: stores the
    /// four numbers and the values pointer (replacing the last binding, even when the rules
    /// then reject it), recomputes the support table (UpdateFunctionSupportTables), and, when
    /// the table marks the result valid, recomputes the value range (UpdateResultRange);
    /// otherwise the range becomes (0, 0). Never changes the representation or the pipelines
    /// and makes no host call. HasResultRange then tells whether a range was found. The earlier
    /// range is dropped before the support table is recomputed, so an exception from an
    /// overriding host leaves the new selection with the range (0, 0) and HasResultRange false.
    /// \param resultScope stored, never interpreted or returned.
    /// \param analysisCode the analysis; 0 means none (the model itself).
    /// \param resultCode the result within that analysis.
    /// \param resultQualifier stored and returned by GetCurrentAnalysisResult, never interpreted.
    /// \param pValues the host's values, one per node at index handle - 1; not owned, may be
    ///        null. It must stay alive and keep its size while the meshset is bound to it (until
    ///        the next binding or the meshset's destruction).
    /// \return whether the result is valid for this meshset (FunctionResultValid).
    virtual bool SetCurrentAnalysisResult(int resultScope, int analysisCode, int resultCode,
                                          int resultQualifier, std::vector<double>* pValues);
    /// Writes the stored range, (0, 0) when none was found, and computes nothing.
    /// \return whether the bound result is valid here (FunctionResultValid), which may be true
    ///         with no range found: ask HasResultRange to tell.
    virtual bool GetResultRange(double& min, double& max);
    /// Stores the outline and chooses the pipelines again, whatever the representation (the
    /// outline only matters under RepresentationModelOutline). The support table is left as it
    /// was.
    virtual void SetResultModelOutline(eModelOutline outline);
    /// Stores the representation and chooses the pipelines again; then, when `updateSupport`
    /// is true, recomputes the support table (even if the value did not change). Any int is
    /// accepted: a value outside 0 to 9 draws nothing.
    virtual void SetRepresentation(eRepresentation representation, bool updateSupport);
    /// Stores the model colour and writes it to the host: SetMeshsetColor(handle, kColorModel,
    /// packed) with the meshset alpha in the top byte. Without an interface it only stores.
    /// The colour is stored before the write, so a host exception from it leaves it stored.
    virtual void SetModelColor(unsigned char red, unsigned char green, unsigned char blue);
    /// Stores the edge colour and writes it to the host, as SetModelColor (index kColorEdge).
    virtual void SetEdgeColor(unsigned char red, unsigned char green, unsigned char blue);
    /// Stores the meshset's scene alpha; a changed value chooses the pipelines again
    /// (#kOpaqueAlpha the opaque ones, any other the transparent ones), the same value does
    /// nothing. The support table is left as it was. The scene never calls it: a host passes its
    /// scene alpha on from CCorvaneDrawIt::ApplyDrawItAlpha.
    virtual void SetDrawItAlpha(unsigned char alpha);
    /// Stores the alpha that travels with the next colour written to the host; writes nothing
    /// and leaves the pipelines as they are.
    virtual void SetMeshsetAlpha(unsigned char alpha);
    /// Stores the visibility, which the scene's box and value range read.
    /// \return true when the value changed.
    virtual bool SetVisibility(bool visible);
    ///@}

    // ---- Non-virtual operations ----

    /// \name Accessors
    ///@{

    /// \addtogroup accessors
    ///@{

    /// Reconciles the colours and the material text with the host. Host calls, in order:
    /// GetMeshsetMaterialInfo(handle, &text), then for colour index 0 to 6
    /// GetMeshsetColor(handle, index, &packed), followed by SetMeshsetColor(handle, index,
    /// packed) when the host holds no colour there. A colour the host holds wins and its alpha
    /// becomes the meshset alpha (the last one read stays); the others are written to the host
    /// with the current meshset alpha. Without an interface it does nothing. A host exception
    /// leaves the text and the colours reconciled before it as reconciled, the others as they
    /// were.
    void UpdateDefaultAttribute();

    /// The item type code given to the main constructor; -1 for a default-constructed meshset.
    int GetMeshsetId() const { return m_meshsetId; }
    /// The child id given to the main constructor.
    int GetChildId() const { return m_childId; }
    /// The meshset's handle in the host database (0 when the host found none). The spelling
    /// `GetMeshsetHandel` is kept for compatibility: hosts compile against it.
    unsigned int GetMeshsetHandel() const { return m_meshsetHandle; }
    /// Stores the solver type and nothing else: the support table is not recomputed and keeps
    /// the previous solver's answer until the next SetCurrentAnalysisResult or
    /// SetRepresentation(..., true). CCorvaneDrawIt::Initialize calls it for every meshset.
    void SetSolverType(eDrawItSolverType type) { m_solverType = type; }
    /// The stored solver type.
    eDrawItSolverType GetSolverType() const { return m_solverType; }
    /// Writes the representation to `out`.
    void GetRepresentation(eRepresentation& out) const { out = m_representation; }

    /// Stores the node colour and writes it to the host (index kColorNode), as SetModelColor.
    void SetNodeColor(unsigned char red, unsigned char green, unsigned char blue);
    /// Stores the feature-edge colour and writes it to the host (index kColorFeatureEdge).
    void SetFeatureEdgeColor(unsigned char red, unsigned char green, unsigned char blue);
    /// Stores the boundary-edge colour and writes it to the host (index kColorBoundaryEdge).
    void SetBoundaryEdgeColor(unsigned char red, unsigned char green, unsigned char blue);
    /// Stores the normal-vector colour and writes it to the host (index kColorNormalVector).
    void SetNormalVectorColor(unsigned char red, unsigned char green, unsigned char blue);
    /// Stores the bounding-box colour and writes it to the host (index kColorBBox).
    void SetBBoxColor(unsigned char red, unsigned char green, unsigned char blue);
    /// Writes the stored model colour.
    void GetModelColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    /// Writes the stored node colour.
    void GetNodeColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    /// Writes the stored edge colour.
    void GetEdgeColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    /// Writes the stored feature-edge colour.
    void GetFeatureEdgeColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    /// Writes the stored boundary-edge colour.
    void GetBoundaryEdgeColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    /// Writes the stored normal-vector colour.
    void GetNormalVectorColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    /// Writes the stored bounding-box colour.
    void GetBBoxColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
    /// Runs the named setter of a colour index (kColorModel to kColorBBox; the virtual one for
    /// model and edge). An index outside 0 to 6 does nothing.
    void SetColorByIndex(int colorIndex, unsigned char red, unsigned char green,
                         unsigned char blue);
    /// Writes the colour of an index; an index outside 0 to 6 leaves the outputs as they were.
    void GetColorByIndex(int colorIndex, unsigned char& red, unsigned char& green,
                         unsigned char& blue) const;

    /// Writes the meshset's scene alpha, which chose its pipelines (#kOpaqueAlpha: opaque).
    void GetDrawItAlpha(unsigned char& out) const { out = m_drawItAlpha; }
    /// Writes the meshset alpha, the one that travels with its colours to the host.
    void GetMeshsetAlpha(unsigned char& out) const { out = m_meshsetAlpha; }
    /// Whether the meshset is shown.
    bool GetVisibility() const { return m_visibility; }
    /// Stores the feature-edge switch, for the host's primitives; the library never reads it.
    void SetDrawFeatureEdge(bool draw) { m_drawFeatureEdge = draw; }
    /// The feature-edge switch.
    bool GetDrawFeatureEdge() const { return m_drawFeatureEdge; }
    /// Stores the axis switch, for the host's drawing; the library never reads it.
    void SetDrawAxis(bool draw) { m_drawAxis = draw; }
    /// The axis switch.
    bool GetDrawAxis() const { return m_drawAxis; }
    /// Stores the bounding-box switch, for the host's drawing; the library never reads it.
    void SetDrawBBox(bool draw) { m_drawBBox = draw; }
    /// The bounding-box switch.
    bool GetDrawBBox() const { return m_drawBBox; }
    /// Stores the tips switch, for the host's drawing; the library never reads it.
    void SetShowTips(bool show) { m_showTips = show; }
    /// The tips switch (false from the start for air traps).
    bool GetShowTips() const { return m_showTips; }
    /// Stores the text up to its first NUL character.
    void SetMaterialInfo(const std::string& text);
    /// Replaces `out` with the stored material text.
    void GetMaterialInfo(std::string& out) const;
    /// The average element edge length a deriving class stored; -1.0 when none is available
    /// (the library never computes it).
    double GetAverageEdgeLength() const { return m_averageEdgeLength; }
    /// The values vector of the last binding (the host's; may be null).
    const std::vector<double>* GetResultValuePtr() const { return m_pResultValues; }
    /// Writes the stored box, computing nothing: minimum x, maximum x, minimum y, maximum y,
    /// minimum z, maximum z. Before the first UpdateBBox it is the unit box (0 to 1).
    void GetBBox(double& minX, double& maxX, double& minY, double& maxY, double& minZ,
                 double& maxZ) const;
    /// The connectivity list of an element shape (#CORVANE_DRAWIT_ELEMENT_SHAPES): MBTRI 2,
    /// MBQUAD 3, MBTET 5, MBPYRAMID 6, MBPRISM 7, MBHEX 9; null for any other value. The list is
    /// a member of this meshset, so the pointer stays valid as long as the meshset lives; its
    /// contents are replaced when CreateConnectivity runs again and emptied by
    /// CleanConnectivity and the destructor, which invalidates iterators and `data()` taken
    /// before. Each entry points into the host's storage (valid as long as the host keeps it)
    /// or is null for an element the host did not answer for.
    ConnectivityList* GetConnectivityPtr(int entityType);

    /// Writes the bound analysis code.
    void GetCurrentAnalysis(int& analysisCode) const { analysisCode = m_analysisCode; }
    /// Writes the bound analysis code, result code and result qualifier (the scope is never
    /// returned).
    void GetCurrentAnalysisResult(int& analysisCode, int& resultCode, int& resultQualifier) const;
    /// Writes the stored model outline.
    void GetResultModelOutline(eModelOutline& outline) const { outline = m_modelOutline; }
    /// True when the last SetCurrentAnalysisResult found a value range: false for a new
    /// meshset, after a rejected or empty binding and after SetAttribute; a direct
    /// UpdateResultRange does not change it.
    bool HasResultRange() const { return m_resultRangeFound; }

    /// One entry of the support table as last computed; false for an index outside 0 to 8.
    bool IsFunctionSupportable(eFunctionSupportTable entry) const;
    ///@}
    ///@}

    /// \name Result classifiers
    /// Each answers true exactly for the (analysis code, result code) pairs of its kind and
    /// false for every other pair; the three with a solver type answer true only for
    /// DrawItSolverShell. They depend on nothing but their arguments.
    ///@{

    /// Air traps and weld lines: (1, 1), (1, 2), (2, 1), (2, 2).
    static bool IsAirtrapWeldline(int analysisCode, int resultCode);
    /// Gate contribution: (1, 3), (2, 3).
    static bool IsGateContribution(int analysisCode, int resultCode);
    /// Melting core: (1, 25), (2, 23), (3, 25); the scene raises the range to the threshold.
    static bool IsMeltingCore(int analysisCode, int resultCode);
    /// Optics patterns: (5, 5), (5, 9), (5, 13); the scene's range counts hidden meshsets too.
    static bool IsOpticsPattern(int analysisCode, int resultCode);
    /// Shell velocity vector: shell solver only, (1, 28), (2, 26).
    static bool IsShellVelocityVector(eDrawItSolverType solverType, int analysisCode,
                                      int resultCode);
    /// Fibre orientation, skin: (1, 46), (2, 44).
    static bool IsFiberOrientationSkin(int analysisCode, int resultCode);
    /// Fibre orientation, core: (1, 45), (2, 43).
    static bool IsFiberOrientationCore(int analysisCode, int resultCode);
    /// Shell fibre orientation layer: shell solver only, (1, 49), (2, 47).
    static bool IsShellFiberOrientationLayer(eDrawItSolverType solverType, int analysisCode,
                                             int resultCode);
    /// Node-based vectors: (1, 27), (1, 37), (1, 45), (1, 65), (2, 25), (2, 35), (2, 43),
    /// (2, 63), (3, 24), (3, 53).
    static bool IsNodeBasedVector(int analysisCode, int resultCode);
    /// Surface unify: shell solver only, analysis 3 with result 3, 4, 6, 7, 8, 9, 26, 27, 35,
    /// 36, 37 or 38.
    static bool IsSurfaceUnify(eDrawItSolverType solverType, int analysisCode, int resultCode);
    ///@}

protected:
    /// \name For deriving classes
    ///@{

    /// Fills the six connectivity lists from the host: for Tri, Quad, Tet, Pyramid, Prism, Hex
    /// in that order, GetEntitiesOfType(handle, type, range, false), then for each element in
    /// ascending handle order GetElementNodes(element, entry, count, true, nullptr), with the
    /// entry set to null first so an element the host does not answer for stays null. Call it
    /// again after the host's mesh changed. Without an interface or with handle 0 it does
    /// nothing. A nested call from inside a host call (rebuilding or cleaning this meshset's
    /// lists) wins: the outer run stops and leaves the nested result standing; so does a
    /// copy-assignment into the meshset. All six lists are emptied before the first host call
    /// and filled together at the end, so a reader nested in a host call (a result binding, a
    /// box) finds empty lists, never those of an earlier mesh, and a host exception leaves all six
    /// empty, as after CleanConnectivity. Where memory cannot hold a pointer per element the host
    /// answered (a range of billions of handles), that shape's list stays empty and its elements
    /// are not asked for; nothing is thrown.
    void CreateConnectivity();
    /// Empties the six lists, keeping their capacity; no host call.
    void CleanConnectivity();
    /// Chooses #m_pipelineIM and #m_pipelineGPU from the representation, the scene alpha and
    /// the outline (see \ref pipelines). The library runs it from the main constructor,
    /// SetRepresentation, SetResultModelOutline and a changing SetDrawItAlpha.
    void AdjustRenderPipeline();

    /// The body every item type's UpdateFunctionSupportTables runs: the shell rules under the
    /// shell solver, the solid rules under any other.
    void RunSupportRulesForSolver();
    /// The body every item type's UpdateBBox runs (see UpdateBBox).
    bool ComputeBBoxFromNodes();
    /// The body every item type's SetAttribute runs: the shared defaults with the item type's
    /// own model, edge and feature-edge colours and visibility, then UpdateDefaultAttribute.
    void ApplyDefaultAttributes(const unsigned char modelColor[3], const unsigned char edgeColor[3],
                                const unsigned char featureEdgeColor[3], bool visible);
    ///@}

    // ---- The record, in its fixed order ----

    /// \name The record
    /// The members in their fixed order; a deriving class reads them and may write them.
    ///@{
    Nexil::CCorvaneInterface* m_pInterface;  ///< The host's mesh database; not owned; may be null.
    int m_meshsetId;                 ///< Item type code (0 to 35; -1 for the default constructor).
    int m_childId;                   ///< Number among the meshsets of its item type.
    unsigned int m_meshsetHandle;    ///< Handle in the host database; 0 means none.
    PipelineFn m_pipelineIM;         ///< The immediate-mode pipeline to call for drawing.
    PipelineFn m_pipelineGPU;        ///< The GPU pipeline to call for drawing.
    int m_resultScope;               ///< Bound result scope (starts at 1); never interpreted.
    int m_analysisCode;              ///< Bound analysis code; 0 means no analysis.
    int m_resultCode;                ///< Bound result code.
    int m_resultQualifier;           ///< Bound result qualifier; never interpreted.
    eDrawItSolverType m_solverType;  ///< Chooses the shell or the solid rules.
    double m_bboxMinX;               ///< Box, minimum x.
    double m_bboxMaxX;               ///< Box, maximum x.
    double m_bboxMinY;               ///< Box, minimum y.
    double m_bboxMaxY;               ///< Box, maximum y.
    double m_bboxMinZ;               ///< Box, minimum z.
    double m_bboxMaxZ;               ///< Box, maximum z.
    double m_resultMin;              ///< Value range, lower end; 0 when none was found.
    double m_resultMax;              ///< Value range, upper end; 0 when none was found.
    eModelOutline m_modelOutline;    ///< Style under RepresentationModelOutline.
    eRepresentation m_representation;      ///< How the meshset is drawn.
    unsigned char m_modelColor[3];         ///< Model colour, red, green, blue (index 0).
    unsigned char m_nodeColor[3];          ///< Node colour (index 1).
    unsigned char m_edgeColor[3];          ///< Edge colour (index 2).
    unsigned char m_featureEdgeColor[3];   ///< Feature-edge colour (index 3).
    unsigned char m_boundaryEdgeColor[3];  ///< Boundary-edge colour (index 4).
    unsigned char m_normalVectorColor[3];  ///< Normal-vector colour (index 5).
    unsigned char m_bboxColor[3];          ///< Bounding-box colour (index 6).
    unsigned char m_drawItAlpha;           ///< Scene alpha; #kOpaqueAlpha selects opaque pipelines.
    unsigned char m_meshsetAlpha;          ///< Alpha written with every colour to the host.
    bool m_visibility;                     ///< Shown; the scene's box and range count only these.
    bool m_drawFeatureEdge;                ///< Host switch: feature edges drawn.
    bool m_drawAxis;                       ///< Host switch: axis drawn.
    bool m_drawBBox;                       ///< Host switch: bounding box drawn.
    double m_averageEdgeLength;            ///< Average edge length; -1.0 when none is available.
    bool m_showTips;                       ///< Host switch: tips shown.
    std::string m_materialInfo;            ///< Material text read from the host.
    std::vector<double>* m_pResultValues;  ///< Bound values, the host's; may be null.
    bool m_functionSupport[kFunctionSupportCount];  ///< Support table, by eFunctionSupportTable.
    ConnectivityList m_triConnectivity;             ///< Tri elements.
    ConnectivityList m_quadConnectivity;            ///< Quad elements.
    ConnectivityList m_tetConnectivity;             ///< Tet elements.
    ConnectivityList m_pyramidConnectivity;         ///< Pyramid elements.
    ConnectivityList m_prismConnectivity;           ///< Prism elements.
    ConnectivityList m_hexConnectivity;             ///< Hex elements.
    /// Whether the last result binding found a value range (HasResultRange); added after the
    /// fixed record.
    bool m_resultRangeFound;
    /// Counts every rebuild and clean of the lists and every assignment into the meshset, so
    /// that a rebuild a host call re-entered can tell that a nested call superseded it and
    /// stop; added after the fixed record.
    RunCounter m_connectivityGeneration;
    /// Counts every box computation and assignment, to the same end; added after the fixed
    /// record.
    RunCounter m_bboxGeneration;
    ///@}

private:
    typedef unsigned char ColorTriple[3];
    struct ColorSlot;
    // The seven colours by index: their member and their named setter.
    static const ColorSlot kColorSlots[];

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

// What each pipeline calls, in order, for the reference (the bodies are the library's).
/// \fn void CCorvaneMeshsetBasic::PipelineNULL()
/// Calls nothing: the meshset is not drawn.
/// \fn void CCorvaneMeshsetBasic::PipelineNodeIM()
/// DrawNodeIM, DrawFeatureEdgeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineNodeGPU()
/// DrawNodeGPU, DrawFeatureEdgeGPU.
/// \fn void CCorvaneMeshsetBasic::PipelineWireframeIM()
/// DrawWireframeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineWireframeGPU()
/// DrawWireframeGPU.
/// \fn void CCorvaneMeshsetBasic::PipelineFeatureEdgeIM()
/// DrawFeatureEdgeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineFeatureEdgeGPU()
/// DrawFeatureEdgeGPU.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingIM()
/// DrawShadingIM, DrawFeatureEdgeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingTIM()
/// DrawShadingTIM, DrawFeatureEdgeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingGPU()
/// DrawShadingGPU, DrawFeatureEdgeGPU.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingTGPU()
/// DrawShadingGPU only: no feature edges.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingNodeIM()
/// DrawShadingIM, DrawFeatureEdgeIM, DrawNodeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingNodeTIM()
/// DrawShadingTIM, DrawFeatureEdgeIM, DrawNodeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingNodeGPU()
/// DrawShadingGPU, DrawFeatureEdgeGPU, DrawNodeGPU.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingNodeTGPU()
/// DrawShadingGPU, DrawNodeGPU: no feature edges.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingWireframeIM()
/// DrawShadingIM, DrawWireframeOverlayIM.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingWireframeTIM()
/// DrawShadingTIM, DrawWireframeOverlayIM.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingWireframeGPU()
/// DrawShadingGPU, DrawWireframeOverlayGPU.
/// \fn void CCorvaneMeshsetBasic::PipelineShadingWireframeTGPU()
/// DrawShadingGPU, DrawWireframeOverlayGPU (as the opaque one).
/// \fn void CCorvaneMeshsetBasic::PipelineResultIM()
/// As PipelineShadingIM: DrawShadingIM, DrawFeatureEdgeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineResultTIM()
/// As PipelineShadingTIM: DrawShadingTIM, DrawFeatureEdgeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineResultGPU()
/// As PipelineShadingGPU: DrawShadingGPU, DrawFeatureEdgeGPU.
/// \fn void CCorvaneMeshsetBasic::PipelineResultTGPU()
/// As PipelineShadingTGPU: DrawShadingGPU only.
/// \fn void CCorvaneMeshsetBasic::PipelineResultNodeIM()
/// As PipelineShadingNodeIM: DrawShadingIM, DrawFeatureEdgeIM, DrawNodeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineResultNodeTIM()
/// As PipelineShadingNodeTIM: DrawShadingTIM, DrawFeatureEdgeIM, DrawNodeIM.
/// \fn void CCorvaneMeshsetBasic::PipelineResultNodeGPU()
/// As PipelineShadingNodeGPU: DrawShadingGPU, DrawFeatureEdgeGPU, DrawNodeGPU.
/// \fn void CCorvaneMeshsetBasic::PipelineResultNodeTGPU()
/// As PipelineShadingNodeTGPU: DrawShadingGPU, DrawNodeGPU.
/// \fn void CCorvaneMeshsetBasic::PipelineResultWireframeIM()
/// As PipelineShadingWireframeIM: DrawShadingIM, DrawWireframeOverlayIM.
/// \fn void CCorvaneMeshsetBasic::PipelineResultWireframeTIM()
/// As PipelineShadingWireframeTIM: DrawShadingTIM, DrawWireframeOverlayIM.
/// \fn void CCorvaneMeshsetBasic::PipelineResultWireframeGPU()
/// As PipelineShadingWireframeGPU: DrawShadingGPU, DrawWireframeOverlayGPU.
/// \fn void CCorvaneMeshsetBasic::PipelineResultWireframeTGPU()
/// As PipelineShadingWireframeTGPU: DrawShadingGPU, DrawWireframeOverlayGPU.
/// \var CCorvaneMeshsetBasic::kColorModel
/// Colour index of the model colour (0).
/// \var CCorvaneMeshsetBasic::kColorNode
/// Colour index of the node colour (1).
/// \var CCorvaneMeshsetBasic::kColorEdge
/// Colour index of the edge colour (2).
/// \var CCorvaneMeshsetBasic::kColorFeatureEdge
/// Colour index of the feature-edge colour (3).
/// \var CCorvaneMeshsetBasic::kColorBoundaryEdge
/// Colour index of the boundary-edge colour (4).
/// \var CCorvaneMeshsetBasic::kColorNormalVector
/// Colour index of the normal-vector colour (5).
/// \var CCorvaneMeshsetBasic::kColorBBox
/// Colour index of the bounding-box colour (6).

}  // namespace CorvaneDrawIt

#endif
