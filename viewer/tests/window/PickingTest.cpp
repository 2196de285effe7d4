// Picking a face where a boundary group lies on a volume's skin: the group drawn in front wins;
// picking a beam drawn as a tube: on its surface, with the value there; picking a slice or an
// iso-surface inside the block drawn as its outline: the value there.
#include "base/SectionTool.h"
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

TEST(Picking, ASliceOrIsoSurfaceInsideTheOutlinedModelGivesTheValueThere) {
    // The block's view "Height" is each node's z. A slice x = 20 is met by a ray along x at
    // z = 3.7 before the block's far skin; the value there is interpolated on the slice's face.
    ViewerOptions options;
    options.modelPath = ModelPath("block-views.msh");
    ViewerSession session(options, nullptr);
    SceneSection section;
    SectionPlane plane;
    plane.normal[0] = 1.0;
    plane.offset = 20.0;
    section.slices = {plane};
    session.UseSectionTool(kToolSlicing, options);
    BuildSceneSection(*session.scene, session.context, section);
    const glm::dvec3 along(1.0, 0.0, 0.0);
    const PickResult slice =
        PickScene(*session.scene, session.context, section, glm::dvec3(-5.0, 7.0, 3.7), along);
    ASSERT_TRUE(slice.hit);
    EXPECT_EQ(slice.on, PickSurface::Slice);
    EXPECT_NEAR(slice.point.x, 20.0, 1e-9);
    ASSERT_TRUE(slice.hasValue);
    EXPECT_NEAR(slice.value, 3.7, 1e-6);
    EXPECT_NE(DescribePick(slice, "Height").find("on a slice: Height = 3.7"), std::string::npos)
        << DescribePick(slice, "Height");

    // The iso-surface of 4.5 is the plane z = 4.5; from above, it is hit below the top face.
    section.slices.clear();
    section.isoValues = {4.5};
    session.UseSectionTool(kToolIsoSurface, options);
    BuildSceneSection(*session.scene, session.context, section);
    const PickResult iso = PickScene(*session.scene, session.context, section,
                                     glm::dvec3(13.0, 7.0, 20.0), glm::dvec3(0.0, 0.0, -1.0));
    ASSERT_TRUE(iso.hit);
    EXPECT_EQ(iso.on, PickSurface::IsoSurface);
    EXPECT_NEAR(iso.point.z, 4.5, 1e-6);
    ASSERT_TRUE(iso.hasValue);
    EXPECT_DOUBLE_EQ(iso.value, 4.5);

    // Without a tool, the same ray meets the block's top face.
    section.isoValues.clear();
    session.UseSectionTool(kToolNone, options);
    BuildSceneSection(*session.scene, session.context, section);
    const PickResult top = PickScene(*session.scene, session.context, section,
                                     glm::dvec3(13.0, 7.0, 20.0), glm::dvec3(0.0, 0.0, -1.0));
    ASSERT_TRUE(top.hit);
    EXPECT_EQ(top.on, PickSurface::Face);
    EXPECT_NEAR(top.point.z, 10.0, 1e-9);
}

}  // namespace
}  // namespace corvane_view_test
