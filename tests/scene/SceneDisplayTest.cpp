// Scene-wide display settings: representation and outline of all meshsets, the scene
// transparency and its levels, and the animation option.
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;
typedef CCorvaneDrawIt::eTransparencyLevel Level;

// The setting goes to the meshsets of different item types, and each one rebuilds its support
// table. The scene's own modified flag stays clear, so a caller cannot rely on it to notice this
// change.
TEST_F(SceneTest, AllMeshsetRepresentationReachesEveryMeshsetWithoutMarkingTheScene) {
    ObservingMeshset& a = AddMeshset(0);
    ObservingMeshset& b = AddMeshset(21);
    scene.SetAllMeshsetRepresentation(RepresentationFeatureEdge);
    for (ObservingMeshset* m : {&a, &b}) {
        EXPECT_EQ(m->m_representation, RepresentationFeatureEdge);
        EXPECT_EQ(m->shellRuns, 1);  // the support table is recomputed
    }
    EXPECT_FALSE(scene.IsModified());
}

TEST_F(SceneTest, AllMeshsetOutlineReachesEveryMeshsetButNotTheScene) {
    ObservingMeshset& a = AddMeshset(0);
    ObservingMeshset& b = AddMeshset(21);
    scene.SetAllMeshsetModelOutline(ModelOutlineTransparent);
    for (ObservingMeshset* m : {&a, &b}) EXPECT_EQ(m->m_modelOutline, ModelOutlineTransparent);
    // The scene's own outline is a separate value and keeps its default; the getter does not
    // report what was last sent to the meshsets.
    EXPECT_EQ(scene.GetAllMeshsetModelOutline(), ModelOutlineFeatureEdge);
}

// GetDrawItAlpha has two forms: with an argument it hands out the stored alpha, without one it
// tells whether the switch is on.
TEST_F(SceneTest, AlphaIsStoredAndPassedOnOnlyWhileTheSwitchIsOn) {
    scene.SetDrawItAlpha(50);
    unsigned char alpha = 0;
    scene.GetDrawItAlpha(alpha);
    EXPECT_EQ(alpha, 50);
    EXPECT_TRUE(scene.appliedAlphas.empty());
    EXPECT_FALSE(scene.GetDrawItAlpha());

    // Writing the field applies nothing, so the 50 stored earlier never appears in appliedAlphas;
    // only the later 60 and 30 do.
    scene.m_drawItAlphaEnabled = true;
    EXPECT_TRUE(scene.GetDrawItAlpha());
    scene.SetDrawItAlpha(60);
    scene.SetDrawItAlphaLevel(CCorvaneDrawIt::TransparencyHigh);
    EXPECT_EQ(scene.appliedAlphas, (std::vector<unsigned char>{60, 30}));
}

TEST_F(SceneTest, AlphaNeverReachesTheMeshsets) {
    ObservingMeshset& meshset = AddMeshset(0);
    scene.m_drawItAlphaEnabled = true;
    scene.SetDrawItAlpha(40);
    unsigned char alpha = 0;
    meshset.GetDrawItAlpha(alpha);
    // The scene's 40 stays with the scene, and the meshset keeps its own opaque value.
    EXPECT_EQ(alpha, 255);
}

TEST_F(SceneTest, LevelSetsItsOwnAlphaAndAnyOtherValueTheLowStep) {
    struct Case {
        int level;
        unsigned char alpha;
    };
    // Only an exact 30, 100 or 200 is kept. Other numbers are not rounded to the nearest step: 99
    // gives 200, not 100.
    const Case cases[] = {{30, 30},  {100, 100}, {200, 200}, {0, 200},
                          {31, 200}, {99, 200},  {255, 200}, {-1, 200}};
    scene.m_drawItAlphaEnabled = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Cleared for each case, so that the comparison below also proves the alpha was applied
        // exactly once.
        scene.appliedAlphas.clear();
        scene.SetDrawItAlphaLevel(static_cast<Level>(c.level));
        EXPECT_EQ(scene.m_drawItAlpha, c.alpha);
        EXPECT_EQ(scene.appliedAlphas, std::vector<unsigned char>{c.alpha});
    }
}

TEST_F(SceneTest, LevelOfTheStoredAlphaIsTheSmallestStepAtOrAboveIt) {
    struct Case {
        unsigned char alpha;
        Level level;
    };
    // The steps are upper bounds: 30 is still high and 31 already medium. An alpha above the last
    // step, such as 255, also answers low.
    const Case cases[] = {
        {0, CCorvaneDrawIt::TransparencyHigh},    {30, CCorvaneDrawIt::TransparencyHigh},
        {31, CCorvaneDrawIt::TransparencyMedium}, {100, CCorvaneDrawIt::TransparencyMedium},
        {101, CCorvaneDrawIt::TransparencyLow},   {200, CCorvaneDrawIt::TransparencyLow},
        {255, CCorvaneDrawIt::TransparencyLow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alpha));
        scene.SetDrawItAlpha(c.alpha);
        EXPECT_EQ(scene.GetDrawItAlphaLevel(), c.level);
    }
    // The switch was off throughout, so none of the stored values was passed on.
    EXPECT_TRUE(scene.appliedAlphas.empty());
}

TEST_F(SceneTest, MediumLevelWhileTheSwitchIsOffIsOnlyStored) {
    scene.SetDrawItAlphaLevel(CCorvaneDrawIt::TransparencyMedium);
    EXPECT_EQ(scene.m_drawItAlpha, 100);
    EXPECT_TRUE(scene.appliedAlphas.empty());
    EXPECT_EQ(scene.GetDrawItAlphaLevel(), CCorvaneDrawIt::TransparencyMedium);
}

// ---- Animation option ----

class AnimationTest : public SceneTest {
protected:
    void SetUp() override {
        mapped = &AddMeshset(0);
        mapped->shellTable[FunctionColorMapping] = true;
        unmapped = &AddMeshset(1);
        Select(1, 2);
    }
    // One entry for each recorded call: whether mapping was switched on, and the alpha given with
    // it.
    typedef std::vector<std::pair<bool, unsigned char>> Mappings;
    ObservingMeshset* mapped = nullptr;
    ObservingMeshset* unmapped = nullptr;
};

TEST_F(AnimationTest, TransparentOutlineUnderASolidSolverMapsWithAlpha25) {
    for (eDrawItSolverType solver : {DrawItSolverSolid, DrawItSolverSolid2}) {
        SCOPED_TRACE(solver);
        mapped->colorMappings.clear();
        unmapped->colorMappings.clear();
        // Setting the option to the value it already holds does nothing, so without this reset the
        // second solver would record no mapping at all.
        scene.m_animationOptions = false;
        scene.m_modelOutline = ModelOutlineTransparent;
        scene.m_solverType = solver;
        scene.SetAnimationOptions(true);
        bool on = false;
        scene.GetAnimationOptions(on);
        EXPECT_TRUE(on);
        EXPECT_EQ(mapped->colorMappings, (Mappings{{true, 25}}));
        // The reduced alpha goes only to the meshset whose support table allows color mapping. The
        // other one is still called, but with the opaque 255.
        EXPECT_EQ(unmapped->colorMappings, (Mappings{{true, 255}}));
    }
}

// The solver is left at the scene's default here. A transparent outline is not enough by itself;
// without a solid solver even the meshset that supports color mapping gets 255.
TEST_F(AnimationTest, TransparentOutlineUnderTheShellSolverKeepsEveryMeshsetOpaque) {
    scene.m_modelOutline = ModelOutlineTransparent;
    scene.SetAnimationOptions(true);
    EXPECT_EQ(mapped->colorMappings, (Mappings{{true, 255}}));
    EXPECT_EQ(unmapped->colorMappings, (Mappings{{true, 255}}));
}

TEST_F(AnimationTest, SameValueTwiceDoesNothingTheSecondTime) {
    scene.m_modelOutline = ModelOutlineTransparent;
    scene.m_solverType = DrawItSolverSolid;
    scene.SetAnimationOptions(true);
    scene.SetAnimationOptions(true);
    // The second call left no entry, so the option is compared with the stored one before anything
    // is sent out.
    EXPECT_EQ(mapped->colorMappings.size(), 1u);
    scene.SetAnimationOptions(false);
    scene.SetAnimationOptions(false);
    // Switching off restores the opaque 255, where switching on had given 25.
    EXPECT_EQ(mapped->colorMappings, (Mappings{{true, 25}, {false, 255}}));
}

TEST_F(AnimationTest, OtherOutlinesOnlyStoreTheOptionWhenSwitchedOn) {
    // 7 is not a listed outline and behaves like the others that are not transparent.
    for (int outline : {0, 1, 2, 7}) {
        SCOPED_TRACE(outline);
        scene.m_modelOutline = static_cast<eModelOutline>(outline);
        // Each round must start from off, or the call below would change nothing and the check for
        // empty mappings would prove nothing.
        scene.m_animationOptions = false;
        scene.SetAnimationOptions(true);
        EXPECT_TRUE(scene.m_animationOptions);
        EXPECT_TRUE(mapped->colorMappings.empty());
    }
}

TEST_F(AnimationTest, SwitchingOffMapsEveryMeshsetOpaque) {
    // The option has to be on first, since switching off counts only as a change. Unlike switching
    // on, it reaches the meshsets even with no outline set.
    scene.m_animationOptions = true;
    scene.m_modelOutline = ModelOutlineNone;
    scene.SetAnimationOptions(false);
    EXPECT_FALSE(scene.m_animationOptions);
    EXPECT_EQ(mapped->colorMappings, (Mappings{{false, 255}}));
    EXPECT_EQ(unmapped->colorMappings, (Mappings{{false, 255}}));
}

}  // namespace
}  // namespace corvane_test
