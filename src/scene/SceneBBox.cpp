// The scene bounding box: the union of the boxes the visible meshsets hold.
#include <CorvaneDrawIt/Scene.h>

#include <cmath>

#include "meshset/Sentinels.h"
#include "scene/MeshsetWalk.h"

namespace CorvaneDrawIt {

namespace {

// A box thinner than this on all three axes is a point; it grows by kPointBoxGrowth each way.
const double kDegenerateExtent = 1e-20;
const double kPointBoxGrowth = 1.0;
// Without a counting meshset the scene box runs from 0 to 1 on every axis.
const double kUnitBoxMin = 0.0;
const double kUnitBoxMax = 1.0;

enum Axis : int { AxisX = 0, AxisY = 1, AxisZ = 2, AxisCount = 3 };

struct Box {
    double min[AxisCount];
    double max[AxisCount];
};

Box BoxOf(const CCorvaneMeshsetBasic& meshset) {
    Box box;
    meshset.GetBBox(box.min[AxisX], box.max[AxisX], box.min[AxisY], box.max[AxisY], box.min[AxisZ],
                    box.max[AxisZ]);
    return box;
}

// A box counts only when it holds something on every axis: the no-node box (1e20 minima,
// -1e20 maxima), an inverted box and one holding NaN fail the comparison.
bool HoldsSomething(const Box& box) {
    for (int axis = 0; axis < AxisCount; ++axis) {
        if (!(box.min[axis] <= box.max[axis])) return false;
    }
    return true;
}

bool IsPoint(const Box& box) {
    for (int axis = 0; axis < AxisCount; ++axis) {
        if (!(std::fabs(box.min[axis] - box.max[axis]) < kDegenerateExtent)) return false;
    }
    return true;
}

}  // namespace

bool CCorvaneDrawIt::UpdateBBox() {
    const detail::OperationRun run(m_sceneOperationGeneration);
    return detail::WalkMeshsetsOf(run, *this,
                                  [](CCorvaneMeshsetBasic& meshset) { meshset.UpdateBBox(); });
}

bool CCorvaneDrawIt::GetBBox(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                             double& zMax) {
    Box scene = {{meshset::kSearchStartMin, meshset::kSearchStartMin, meshset::kSearchStartMin},
                 {meshset::kSearchStartMax, meshset::kSearchStartMax, meshset::kSearchStartMax}};
    bool found = false;
    detail::WalkMeshsets(*this, [&](CCorvaneMeshsetBasic& meshset) {
        if (!meshset.GetVisibility()) return;
        const Box box = BoxOf(meshset);
        if (!HoldsSomething(box)) return;
        for (int axis = 0; axis < AxisCount; ++axis) {
            if (box.min[axis] < scene.min[axis]) scene.min[axis] = box.min[axis];
            if (box.max[axis] > scene.max[axis]) scene.max[axis] = box.max[axis];
        }
        found = true;
    });

    if (!found) {
        for (int axis = 0; axis < AxisCount; ++axis) {
            scene.min[axis] = kUnitBoxMin;
            scene.max[axis] = kUnitBoxMax;
        }
    } else if (IsPoint(scene)) {
        for (int axis = 0; axis < AxisCount; ++axis) {
            scene.min[axis] -= kPointBoxGrowth;
            scene.max[axis] += kPointBoxGrowth;
        }
    }

    xMin = scene.min[AxisX];
    xMax = scene.max[AxisX];
    yMin = scene.min[AxisY];
    yMax = scene.max[AxisY];
    zMin = scene.min[AxisZ];
    zMax = scene.max[AxisZ];
    return found;
}

}  // namespace CorvaneDrawIt
