// Picking a face where a boundary group lies on a volume's skin: the group drawn in front wins.
#include "run/ViewerSession.h"
#include "scene/SceneSection.h"
#include "support/ViewerRun.h"
#include "window/Picking.h"

#include <gtest/gtest.h>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

TEST(Picking, ABoundaryGroupOnAVolumesFaceIsPickedRatherThanTheVolume) {
    // The box's volume is in no group (Plastic), its face x = 0 is the group "wall", mapped to an
    // item type walked after Plastic, so that the volume's skin is met first.
    ViewerOptions options;
    options.modelPath = ModelPath("tag0-41.msh");
    options.groupMappings = {"wall=MoldInsert"};
    options.showAll = true;
    ViewerSession session(options, nullptr);
    const PickResult pick = PickScene(*session.scene, session.context, SceneSection(),
                                      glm::dvec3(-1.0, 0.4, 0.6), glm::dvec3(1.0, 0.0, 0.0));
    ASSERT_TRUE(pick.hit);
    EXPECT_EQ(pick.itemTypeCode, CorvaneDrawIt::CCorvaneMoldInsert::kItemTypeCode);
    EXPECT_NEAR(pick.point.x, 0.0, 1e-9);
    // Through the far face, x = 1, only the volume is there.
    const PickResult back = PickScene(*session.scene, session.context, SceneSection(),
                                      glm::dvec3(2.0, 0.4, 0.6), glm::dvec3(-1.0, 0.0, 0.0));
    ASSERT_TRUE(back.hit);
    EXPECT_EQ(back.itemTypeCode, CorvaneDrawIt::CCorvanePlastic::kItemTypeCode);
}

}  // namespace
}  // namespace corvane_view_test
