/// \file
/// The library's vocabulary: solver kinds, representations, model outlines, vector components
/// and the entries of the function-support table, each with a public list that hosts loop over
/// to name and print the values. Every enumeration has the underlying type `int`, so every int a
/// host passes (-1, 10, a solver kind of 3) is a valid value of its type; what the library does
/// with values outside the named ones is documented on each type.
#ifndef CORVANE_DRAWIT_ENUMERATIONS_H
#define CORVANE_DRAWIT_ENUMERATIONS_H

/// Every representation in value order, each with the name hosts print:
/// `X(enumerator, "name")`. The library checks that entry i names the enumerator of value i.
/// \code
/// #define NAME_OF(value, name) name,
/// const char* const kNames[] = {CORVANE_DRAWIT_REPRESENTATIONS(NAME_OF)};  // "node", ...
/// \endcode
#define CORVANE_DRAWIT_REPRESENTATIONS(X)                                 \
    X(CorvaneDrawIt::RepresentationNode, "node")                          \
    X(CorvaneDrawIt::RepresentationWireframe, "wireframe")                \
    X(CorvaneDrawIt::RepresentationFeatureEdge, "feature-edge")           \
    X(CorvaneDrawIt::RepresentationShading, "shading")                    \
    X(CorvaneDrawIt::RepresentationShadingNode, "shading-node")           \
    X(CorvaneDrawIt::RepresentationShadingWireframe, "shading-wireframe") \
    X(CorvaneDrawIt::RepresentationResult, "result")                      \
    X(CorvaneDrawIt::RepresentationResultNode, "result-node")             \
    X(CorvaneDrawIt::RepresentationResultWireframe, "result-wireframe")   \
    X(CorvaneDrawIt::RepresentationModelOutline, "model-outline")

/// Every model outline in value order, each with the name hosts print: `X(enumerator, "name")`.
#define CORVANE_DRAWIT_MODEL_OUTLINES(X)                      \
    X(CorvaneDrawIt::ModelOutlineNone, "none")                \
    X(CorvaneDrawIt::ModelOutlineFeatureEdge, "feature-edge") \
    X(CorvaneDrawIt::ModelOutlineWireframe, "wireframe")      \
    X(CorvaneDrawIt::ModelOutlineTransparent, "transparent")

/// Every entry of the function-support table in index order, each with the name hosts print:
/// `X(enumerator, "name")`.
#define CORVANE_DRAWIT_SUPPORT_ENTRIES(X)                                \
    X(CorvaneDrawIt::FunctionResultValid, "result-valid")                \
    X(CorvaneDrawIt::FunctionAnalysisItem, "analysis-item")              \
    X(CorvaneDrawIt::FunctionAnalysisItemMirror, "analysis-item-mirror") \
    X(CorvaneDrawIt::FunctionClipping, "clipping")                       \
    X(CorvaneDrawIt::FunctionSlicing, "slicing")                         \
    X(CorvaneDrawIt::FunctionIsoSurface, "iso-surface")                  \
    X(CorvaneDrawIt::FunctionResultDisplay, "result-display")            \
    X(CorvaneDrawIt::FunctionWireframeOverlay, "wireframe-overlay")      \
    X(CorvaneDrawIt::FunctionColorMapping, "color-mapping")

/// The library: the scene, the meshset base, the item-type classes and their vocabulary.
namespace CorvaneDrawIt {

/// \defgroup vocabulary Vocabulary
/// The values hosts pass and read, and the public lists that name them.
/// @{

/// The solver whose results are shown. The scene takes it from the settings record's
/// `solverKind` in CCorvaneDrawIt::Initialize (0, 1 or 2; any other kind is read as shell) and
/// writes it into every meshset.
enum eDrawItSolverType : int {
    /// Shell solver: the meshsets' shell rules fill their support tables, the shell-only
    /// classifiers can answer true, and the scene reports clipping as supported.
    DrawItSolverShell = 0,
    DrawItSolverSolid = 1,  ///< Solid solver: the meshsets' solid rules fill their tables.
    DrawItSolverSolid2 = 2  ///< A second solid solver kind, treated exactly as DrawItSolverSolid.
};

/// How one meshset is drawn. Each value selects a pair of pipelines, one for the immediate-mode
/// path and one for the GPU path (see \ref pipelines); values 3 to 8 take their transparent
/// variants while the meshset's scene alpha is not #kOpaqueAlpha. Any value outside 0 to 9 draws
/// nothing (both paths hold PipelineNULL).
enum eRepresentation : int {
    RepresentationNode = 0,              ///< Nodes, then feature edges.
    RepresentationWireframe = 1,         ///< The element edges.
    RepresentationFeatureEdge = 2,       ///< Feature edges only.
    RepresentationShading = 3,           ///< Shaded faces in the model colour, with feature edges.
    RepresentationShadingNode = 4,       ///< Shaded faces, feature edges, then nodes.
    RepresentationShadingWireframe = 5,  ///< Shaded faces with the wireframe drawn over them.
    RepresentationResult = 6,            ///< The bound result as a contour, with feature edges.
    RepresentationResultNode = 7,        ///< The result contour, feature edges, then nodes.
    RepresentationResultWireframe = 8,   ///< The result contour with the wireframe over it.
    /// Drawn in the style of the meshset's eModelOutline, whatever its scene alpha.
    RepresentationModelOutline = 9
};

/// The style of a meshset drawn under RepresentationModelOutline; it has no effect under any
/// other representation. Any value outside 0 to 3 acts as ModelOutlineFeatureEdge.
enum eModelOutline : int {
    ModelOutlineNone = 0,         ///< Not drawn at all.
    ModelOutlineFeatureEdge = 1,  ///< Feature edges; the starting outline of meshsets and scene.
    ModelOutlineWireframe = 2,    ///< The wireframe.
    /// The transparent shading pipelines, even at an opaque scene alpha. With the scene's
    /// outline at this value, switching the animation on applies a colour-mapping alpha.
    ModelOutlineTransparent = 3
};

/// A component of a vector result. The library never reads it: CCorvaneDrawIt::SetVectorComponent
/// hands it on unchanged to every meshset's CCorvaneMeshsetBasic::ApplyVectorComponent.
/// The spelling `eVectroComponent` is kept for compatibility: hosts compile against it.
enum eVectroComponent : int {
    VectorComponentMagnitude = 0,  ///< The vector's length.
    VectorComponentX = 1,          ///< Its x component.
    VectorComponentY = 2,          ///< Its y component.
    VectorComponentZ = 3           ///< Its z component.
};

/// Index into a meshset's nine-entry function-support table, which its item type's rules fill
/// for the bound result, the solver and the representation
/// (CCorvaneMeshsetBasic::IsFunctionSupportable reads it).
enum eFunctionSupportTable : int {
    /// The bound result is valid for this meshset: it gates the value range, and the scene's
    /// IsResultValid collects it.
    FunctionResultValid = 0,
    /// The meshset counts as an analysis item for the result; the scene's IsAnalysisItem
    /// collects it.
    FunctionAnalysisItem = 1,
    FunctionAnalysisItemMirror = 2,  ///< Always equal to FunctionAnalysisItem; for hosts only.
    FunctionClipping = 3,    ///< Clipping applies; the scene's IsSupportClipping collects it.
    FunctionSlicing = 4,     ///< Slicing applies; the scene's IsSupportSlicing collects it.
    FunctionIsoSurface = 5,  ///< Iso-surfaces apply; the scene's IsSupportIsoSurface collects it.
    /// The result is valid and shown as a contour (representations 6 to 8); for hosts only: the
    /// test a shading primitive makes to draw the contour rather than the model colour.
    FunctionResultDisplay = 6,
    /// The representation draws the wireframe over the surface (5 or 8); for hosts only.
    FunctionWireframeOverlay = 7,
    /// The meshset takes the colour-mapping alpha in CCorvaneDrawIt::UpdateColorMapping; one
    /// without it receives #kOpaqueAlpha.
    FunctionColorMapping = 8
};

/// Number of entries of the function-support table.
constexpr int kFunctionSupportCount = 9;

/// The alpha that means opaque: a meshset draws its opaque pipelines at this scene alpha and
/// its transparent ones at any other.
constexpr unsigned char kOpaqueAlpha = 255;

/// @}

}  // namespace CorvaneDrawIt

#endif
