// Scene-wide display settings: representation and model outline of every meshset, the scene
// transparency and its levels, and the animation option.
#include <CorvaneDrawIt/Scene.h>

#include "scene/MeshsetWalk.h"

namespace CorvaneDrawIt {

namespace {

typedef CCorvaneDrawIt::eTransparencyLevel TransparencyLevel;

// The transparency steps, each with the highest stored alpha it covers. A step's alpha is its
// value; a level that names no step is stored as the last one.
struct TransparencyStep {
    TransparencyLevel level;
    unsigned char highestAlpha;
};
const TransparencyStep kTransparencySteps[] = {
    {CCorvaneDrawIt::TransparencyHigh, 30},
    {CCorvaneDrawIt::TransparencyMedium, 100},
    {CCorvaneDrawIt::TransparencyLow, kOpaqueAlpha},
};
const int kTransparencyStepCount = sizeof(kTransparencySteps) / sizeof(kTransparencySteps[0]);

unsigned char AlphaOfLevel(TransparencyLevel level) {
    for (const TransparencyStep& step : kTransparencySteps) {
        if (step.level == level) return static_cast<unsigned char>(step.level);
    }
    return static_cast<unsigned char>(kTransparencySteps[kTransparencyStepCount - 1].level);
}

TransparencyLevel LevelOfAlpha(unsigned char alpha) {
    for (const TransparencyStep& step : kTransparencySteps) {
        if (alpha <= step.highestAlpha) return step.level;
    }
    return kTransparencySteps[kTransparencyStepCount - 1].level;
}

// Animation under the transparent outline: the shell solver keeps meshsets opaque, the solid
// solvers let colour-mapped meshsets show through.
const unsigned char kAnimationAlphaShell = kOpaqueAlpha;
const unsigned char kAnimationAlphaSolid = 25;
const unsigned char kAnimationOffAlpha = kOpaqueAlpha;

}  // namespace

void CCorvaneDrawIt::SetAllMeshsetRepresentation(eRepresentation representation) {
    const detail::OperationRun run(m_sceneOperationGeneration);
    detail::WalkMeshsetsOf(run, *this, [representation](CCorvaneMeshsetBasic& meshset) {
        meshset.SetRepresentation(representation, true);
    });
}

void CCorvaneDrawIt::SetAllMeshsetModelOutline(eModelOutline outline) {
    const detail::OperationRun run(m_sceneOperationGeneration);
    detail::WalkMeshsetsOf(run, *this, [outline](CCorvaneMeshsetBasic& meshset) {
        meshset.SetResultModelOutline(outline);
    });
}

void CCorvaneDrawIt::SetDrawItAlpha(unsigned char alpha) {
    m_drawItAlpha = alpha;
    if (m_drawItAlphaEnabled) ApplyDrawItAlpha(alpha);
}

void CCorvaneDrawIt::SetDrawItAlphaLevel(eTransparencyLevel level) {
    SetDrawItAlpha(AlphaOfLevel(level));
}

CCorvaneDrawIt::eTransparencyLevel CCorvaneDrawIt::GetDrawItAlphaLevel() const {
    return LevelOfAlpha(m_drawItAlpha);
}

void CCorvaneDrawIt::SetAnimationOptions(bool on) {
    if (on == m_animationOptions) return;
    m_animationOptions = on;
    if (!on) {
        UpdateColorMapping(false, kAnimationOffAlpha);
        return;
    }
    if (m_modelOutline != ModelOutlineTransparent) return;
    UpdateColorMapping(
        true, m_solverType == DrawItSolverShell ? kAnimationAlphaShell : kAnimationAlphaSolid);
}

}  // namespace CorvaneDrawIt
