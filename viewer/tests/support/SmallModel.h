// A small model the host-side tests share.
#ifndef CORVANE_VIEW_TESTS_SMALL_MODEL_H
#define CORVANE_VIEW_TESTS_SMALL_MODEL_H

#include "base/MeshModel.h"

namespace corvane_view_test {

// Nodes 1..6: a unit tet (1-4), a triangle on its base with node 5, and a lone node 6.
inline corvane_view::MeshModel SmallModel() {
    using namespace corvane_view;
    MeshModel model;
    model.coordinates = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 5, 5, 5};
    model.nodeTags = {1, 2, 3, 4, 5, 6};
    MeshGroup plastic;
    plastic.groupName = "Plastic:PP";
    plastic.material = "PP";
    plastic.itemTypeCode = CorvaneDrawIt::CCorvanePlastic::kItemTypeCode;
    plastic.corners[kShapeTet] = {1, 2, 3, 4};
    MeshGroup runner;
    runner.groupName = "ColdRunner";
    runner.itemTypeCode = CorvaneDrawIt::CCorvaneColdRunner::kItemTypeCode;
    runner.corners[kShapeTri] = {2, 5, 3};
    model.groups = {plastic, runner};
    return model;
}

}  // namespace corvane_view_test

#endif
