// The library's vocabulary: solver kinds, representations, outlines, vector components and the
// indices of the function-support table. All take any int a host passes as a valid value.
#ifndef CORVANE_DRAWIT_ENUMERATIONS_H
#define CORVANE_DRAWIT_ENUMERATIONS_H

namespace CorvaneDrawIt {

// The solver whose results are shown. Solid2 is treated exactly as Solid everywhere.
enum eDrawItSolverType : int {
    DrawItSolverShell = 0,
    DrawItSolverSolid = 1,
    DrawItSolverSolid2 = 2
};

// How one meshset is drawn; each value selects a pair of pipelines (immediate mode and GPU).
// Values outside 0 to 9 draw nothing.
enum eRepresentation : int {
    RepresentationNode = 0,
    RepresentationWireframe = 1,
    RepresentationFeatureEdge = 2,
    RepresentationShading = 3,
    RepresentationShadingNode = 4,
    RepresentationShadingWireframe = 5,
    RepresentationResult = 6,
    RepresentationResultNode = 7,
    RepresentationResultWireframe = 8,
    RepresentationModelOutline = 9
};

// The style used under RepresentationModelOutline. Values outside 0 to 3 act as FeatureEdge.
enum eModelOutline : int {
    ModelOutlineNone = 0,
    ModelOutlineFeatureEdge = 1,
    ModelOutlineWireframe = 2,
    ModelOutlineTransparent = 3
};

// A component of a vector result; the library only hands it on to the host's hooks.
enum eVectroComponent : int {
    VectorComponentMagnitude = 0,
    VectorComponentX = 1,
    VectorComponentY = 2,
    VectorComponentZ = 3
};

// Index into a meshset's nine-entry function-support table.
enum eFunctionSupportTable : int {
    FunctionResultValid = 0,
    FunctionAnalysisItem = 1,
    FunctionAnalysisItemMirror = 2,
    FunctionClipping = 3,
    FunctionSlicing = 4,
    FunctionIsoSurface = 5,
    FunctionResultDisplay = 6,
    FunctionWireframeOverlay = 7,
    FunctionColorMapping = 8
};

// Number of entries of the function-support table.
constexpr int kFunctionSupportCount = 9;

}  // namespace CorvaneDrawIt

#endif
