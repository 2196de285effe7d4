// Selecting a result for the whole scene: the representation each meshset gets, the binding,
// the notification, and the hand-on of vector component and colour mapping.
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

struct RepresentationCase {
    int analysisCode;
    int resultCode;
    bool withWireframe;
    eRepresentation current;
    eRepresentation expected;
};

// Prints the case in readable form when a parameterised test fails; the representations appear as
// their numeric values.
void PrintTo(const RepresentationCase& c, std::ostream* os) {
    *os << "(" << c.analysisCode << ", " << c.resultCode << ") wireframe " << c.withWireframe
        << " current " << c.current << " -> " << c.expected;
}

class RepresentationChoice : public SceneTest,
                             public ::testing::WithParamInterface<RepresentationCase> {};

// The current representation is written straight into the field, so the selection is the only call
// that can change it or react to it.
TEST_P(RepresentationChoice, MeshsetGetsTheRepresentationOfTheSelection) {
    const RepresentationCase& c = GetParam();
    ObservingMeshset& meshset = AddMeshset(3);
    meshset.m_representation = c.current;
    scene.SetCurrentAnalysisResult(1, c.analysisCode, c.resultCode, 0, &values, c.withWireframe);
    EXPECT_EQ(meshset.m_representation, c.expected);
}

// With any nonzero analysis, -1 included, the base is the result representation, even for result
// 0. The wireframe overlay is added if the flag asks for it or the current representation already
// has it, so RepresentationResultWireframe survives a false flag while RepresentationResultNode
// falls back to plain result. Without an analysis the result code decides: 0 gives shading with
// the same overlay rule, 1 gives wireframe unconditionally, and other codes, negative ones too,
// give shading that keeps an existing overlay but ignores the flag.
INSTANTIATE_TEST_SUITE_P(
    SceneSelection, RepresentationChoice,
    ::testing::Values(
        // An analysis is selected.
        RepresentationCase{1, 2, false, RepresentationShading, RepresentationResult},
        RepresentationCase{1, 2, true, RepresentationShading, RepresentationResultWireframe},
        RepresentationCase{1, 2, false, RepresentationShadingWireframe,
                           RepresentationResultWireframe},
        RepresentationCase{1, 2, false, RepresentationResultWireframe,
                           RepresentationResultWireframe},
        RepresentationCase{1, 2, false, RepresentationResultNode, RepresentationResult},
        RepresentationCase{5, 0, false, RepresentationNode, RepresentationResult},
        RepresentationCase{-1, 1, true, RepresentationWireframe, RepresentationResultWireframe},
        // No analysis, result 0: shading.
        RepresentationCase{0, 0, false, RepresentationShading, RepresentationShading},
        RepresentationCase{0, 0, true, RepresentationShading, RepresentationShadingWireframe},
        RepresentationCase{0, 0, false, RepresentationShadingWireframe,
                           RepresentationShadingWireframe},
        RepresentationCase{0, 0, false, RepresentationResultWireframe,
                           RepresentationShadingWireframe},
        RepresentationCase{0, 0, false, RepresentationResult, RepresentationShading},
        // No analysis, result 1: wireframe, whatever else holds.
        RepresentationCase{0, 1, false, RepresentationShading, RepresentationWireframe},
        RepresentationCase{0, 1, true, RepresentationShadingWireframe, RepresentationWireframe},
        RepresentationCase{0, 1, false, RepresentationResultWireframe, RepresentationWireframe},
        // No analysis, any other result: shading, the overlay only kept.
        RepresentationCase{0, 7, false, RepresentationShading, RepresentationShading},
        RepresentationCase{0, 7, true, RepresentationShading, RepresentationShading},
        RepresentationCase{0, -3, true, RepresentationModelOutline, RepresentationShading},
        RepresentationCase{0, 7, true, RepresentationShadingWireframe,
                           RepresentationShadingWireframe},
        RepresentationCase{0, 7, false, RepresentationResultWireframe,
                           RepresentationShadingWireframe}));

// The overlay is decided for each meshset from its own current representation, not once for the
// scene. Both sit at the same item type code, so a choice made per code would fail as well.
TEST_F(SceneTest, EachMeshsetKeepsItsOwnWireframeOverlay) {
    ObservingMeshset& plain = AddMeshset(0);
    ObservingMeshset& overlaid = AddMeshset(0);
    overlaid.m_representation = RepresentationShadingWireframe;
    Select(1, 2);
    EXPECT_EQ(plain.m_representation, RepresentationResult);
    EXPECT_EQ(overlaid.m_representation, RepresentationResultWireframe);
}

// Scope, analysis, result and qualifier all differ (4, 2, 65, 9), so swapped arguments would be
// noticed. The pointer comparison shows that each meshset refers to the caller's vector itself,
// which must therefore outlive the binding.
TEST_F(SceneTest, SelectionStoresTheNumbersAndBindsTheValuesToEveryMeshset) {
    ObservingMeshset& a = AddMeshset(1);
    ObservingMeshset& b = AddMeshset(30);
    scene.SetCurrentAnalysisResult(4, 2, 65, 9, &values, false);
    EXPECT_EQ(scene.m_resultScope, 4);
    EXPECT_EQ(scene.m_analysisCode, 2);
    EXPECT_EQ(scene.m_resultCode, 65);
    EXPECT_EQ(scene.m_resultQualifier, 9);
    for (ObservingMeshset* m : {&a, &b}) {
        EXPECT_EQ(m->m_resultScope, 4);
        EXPECT_EQ(m->m_analysisCode, 2);
        EXPECT_EQ(m->m_resultCode, 65);
        EXPECT_EQ(m->m_resultQualifier, 9);
        EXPECT_EQ(m->GetResultValuePtr(), &values);
    }
}

// The support run records the representation it sees. If binding came before the representation
// change, the recorded entry would be the old representation and the table would be computed for
// the wrong display mode.
TEST_F(SceneTest, RepresentationIsSetBeforeTheBindingRecomputesTheSupportTable) {
    ObservingMeshset& meshset = AddMeshset(2);
    Select(3, 4);
    // One support run only: the representation change itself does not recompute the table.
    ASSERT_EQ(meshset.representationsAtSupportRun.size(), 1u);
    EXPECT_EQ(meshset.representationsAtSupportRun[0], RepresentationResult);
}

// One capable meshset is enough for true, and an incapable one visited earlier doesn't spoil the
// answer. The second selection also shows that the result is worked out afresh each time.
TEST_F(SceneTest, SelectionReturnsWhetherAnyMeshsetCanShowTheResult) {
    ObservingMeshset& cannot = AddMeshset(0);
    EXPECT_FALSE(Select(1, 2));
    ObservingMeshset& can = AddMeshset(7);
    can.shellTable[FunctionResultValid] = true;
    EXPECT_TRUE(Select(1, 2));
    EXPECT_FALSE(cannot.IsFunctionSupportable(FunctionResultValid));
}

TEST_F(SceneTest, SelectionWithoutMeshsetsStillNotifiesAndRecomputesTheFlags) {
    // Raised by hand so that the selection has something stale to clear. With no meshset to
    // contribute, the other two flags must come from the scene's own rules: the pair (1, 28) marks
    // the analysis item, and clipping is granted by the solver rule.
    scene.m_supportSlicing = true;
    EXPECT_FALSE(Select(1, 28));
    EXPECT_EQ(scene.sceneChanges, 1);
    EXPECT_EQ(scene.m_analysisCode, 1);
    EXPECT_EQ(scene.m_resultCode, 28);
    EXPECT_FALSE(scene.m_supportSlicing);
    EXPECT_TRUE(scene.m_analysisItem);
    EXPECT_TRUE(scene.m_supportClipping);
}

// The notification belongs to the selection as a whole: two meshsets still cause one scene change,
// just as an empty scene does.
TEST_F(SceneTest, SelectionNotifiesTheSceneOnce) {
    AddMeshset(0);
    AddMeshset(1);
    Select(1, 2);
    EXPECT_EQ(scene.sceneChanges, 1);
}

TEST_F(SceneTest, PerMeshsetQueriesReadTheMeshsetsOwnBinding) {
    ObservingMeshset& meshset = AddMeshset(5);
    meshset.shellTable[FunctionResultValid] = true;
    Select(1, 2);
    // The meshset is rebound on its own; the scene reports the meshset's binding.
    meshset.SetCurrentAnalysisResult(1, 3, 4, 5, &values);
    // The scene's own selection is still (1, 2), so reading 3, 4 and 5 proves that the query goes
    // to the meshset and not to the scene's stored codes.
    int analysis = 0, result = 0, qualifier = 0;
    scene.GetCurrentAnalysisResult(5, 0, analysis, result, qualifier);
    EXPECT_EQ(analysis, 3);
    EXPECT_EQ(result, 4);
    EXPECT_EQ(qualifier, 5);
    EXPECT_TRUE(scene.IsResultValid(5, 0));
    // Changing the entry has no effect by itself. The meshset answers from its computed table, so
    // the table has to be updated before the scene can report the result as invalid.
    meshset.shellTable[FunctionResultValid] = false;
    meshset.UpdateFunctionSupportTables();
    EXPECT_FALSE(scene.IsResultValid(5, 0));
}

TEST_F(SceneTest, PerMeshsetQueriesAtAnEmptyPlaceLeaveOutputsAndAnswerFalse) {
    AddMeshset(5).shellTable[FunctionResultValid] = true;
    Select(1, 2);
    scene.Add(6, nullptr);
    // The four places fail in different ways: an index past the last meshset, a stored null entry,
    // a negative code, and a code and index that are both out of range.
    for (std::pair<int, int> place : {std::make_pair(5, 1), std::make_pair(6, 0),
                                      std::make_pair(-1, 0), std::make_pair(99, -5)}) {
        SCOPED_TRACE(place.first);
        // Three distinct negative markers show that an empty place leaves every output as the
        // caller set it. Callers must initialise them, because GetCurrentAnalysisResult gives no
        // sign here that nothing was there.
        int analysis = -7, result = -8, qualifier = -9;
        scene.GetCurrentAnalysisResult(place.first, place.second, analysis, result, qualifier);
        EXPECT_EQ(analysis, -7);
        EXPECT_EQ(result, -8);
        EXPECT_EQ(qualifier, -9);
        EXPECT_FALSE(scene.IsResultValid(place.first, place.second));
    }
}

// The null entry sits next to the first meshset at code 0, and the walk must pass it and still
// reach code 33. The vector is handed on by address.
TEST_F(SceneTest, VectorComponentReachesEveryMeshset) {
    ObservingMeshset& a = AddMeshset(0);
    scene.Add(0, nullptr);
    ObservingMeshset& b = AddMeshset(33);
    std::vector<double> vectors = {1.0, 2.0};
    EXPECT_TRUE(scene.SetVectorComponent(&vectors, VectorComponentZ));
    for (ObservingMeshset* m : {&a, &b}) {
        EXPECT_EQ(m->lastVectorValues, &vectors);
        EXPECT_EQ(m->lastVectorComponent, VectorComponentZ);
    }
    // Null is a legal argument and is passed on as it is, replacing the earlier pointer in the
    // meshset; the call still answers true.
    EXPECT_TRUE(scene.SetVectorComponent(nullptr, VectorComponentMagnitude));
    EXPECT_EQ(a.lastVectorValues, nullptr);
}

// Both meshsets are told about every change and receive the same on/off flag, but only the
// supporting one gets the requested alpha. The other gets 255: calls with 25 and 40 arrive there
// as 255 both times.
TEST_F(SceneTest, ColorMappingAlphaGoesOnlyToMeshsetsThatSupportIt) {
    ObservingMeshset& mapped = AddMeshset(0);
    mapped.shellTable[FunctionColorMapping] = true;
    ObservingMeshset& unmapped = AddMeshset(0);
    Select(1, 2);
    EXPECT_TRUE(scene.UpdateColorMapping(true, 25));
    EXPECT_TRUE(scene.UpdateColorMapping(false, 40));
    // The alias keeps the expected lists short, and the parentheses around them below stop the
    // preprocessor from splitting the macro argument at the commas inside the braces.
    typedef std::vector<std::pair<bool, unsigned char>> Mappings;
    EXPECT_EQ(mapped.colorMappings, (Mappings{{true, 25}, {false, 40}}));
    EXPECT_EQ(unmapped.colorMappings, (Mappings{{true, 255}, {false, 255}}));
}

}  // namespace
}  // namespace corvane_test
