// Picking a face where a boundary group lies on a volume's skin: the group drawn in front wins;
// picking a beam drawn as a tube: on its surface, with the value there.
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

TEST(Picking, ATubeIsPickedOnItsSurfaceWithTheValueAlongTheBeam) {
    // The beam of the beam-fed plate runs from (5, 5, 10) down to the plate's centre; as a tube
    // of diameter 2 its side faces x = 4 from the left. No line tolerance: only the tube is hit.
    ViewerOptions options;
    options.modelPath = ModelPath("beam-feed.msh");
    options.resultSource = ResultSource::Computed;
    options.beamDiameters = {{"ColdRunner", 2.0}};
    ViewerSession session(options, nullptr);
    const PickResult pick = PickScene(*session.scene, session.context, SceneSection(),
                                      glm::dvec3(-5.0, 5.0, 5.0), glm::dvec3(1.0, 0.0, 0.0), 0.0);
    ASSERT_TRUE(pick.hit);
    EXPECT_EQ(pick.itemTypeCode, CorvaneDrawIt::CCorvaneColdRunner::kItemTypeCode);
    // A side of ten is a chord: it lies between the radius and its cosine of 18 degrees.
    EXPECT_GT(pick.point.x, 4.0 - 1e-9);
    EXPECT_LT(pick.point.x, 5.0 - 0.95);
    ASSERT_TRUE(pick.hasValue);
    // Halfway down the beam, between the entrance's time 0 and the plate's centre.
    EXPECT_GT(pick.value, 0.0);
}

}  // namespace
}  // namespace corvane_view_test
