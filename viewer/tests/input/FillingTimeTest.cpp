// The computed filling time: it grows from the melt entrance over the elements.
#include "host/HostMeshDatabase.h"
#include "input/FillingTime.h"
#include "support/SmallModel.h"

#include <gtest/gtest.h>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

TEST(FillingTime, GrowsFromTheMeltEntranceAndLeavesUnreachedNodesOut) {
    MeshModel model = SmallModel();
    MeshGroup entrance;
    entrance.itemTypeCode = CorvaneDrawIt::CCorvaneMeltEntrance::kItemTypeCode;
    entrance.corners[kShapeTri] = {1, 2, 3};
    model.groups.push_back(entrance);
    HostMeshDatabase database(model, 0, 0.0);
    const FillingTime filling = ComputeFillingTime(database);
    ASSERT_EQ(filling.values.size(), 6u);
    EXPECT_EQ(filling.seeds, "MeltEntrance");
    EXPECT_EQ(filling.values[0], 0.0);
    EXPECT_NEAR(filling.values[3], 1.0 / kFlowFrontSpeed, 1e-12);  // node 4, one unit away
    EXPECT_EQ(filling.values[5], kUnfilledValue);                  // node 6 is in no element
    EXPECT_EQ(filling.filledNodes, 5u);
}

}  // namespace
}  // namespace corvane_view_test
