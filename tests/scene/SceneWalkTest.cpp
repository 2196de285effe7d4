// The meshset walk that every scene-wide operation makes: codes 0 to 35 in ascending order, each
// count asked once, indices 0 to count - 1, null entries skipped, nothing cached.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "SceneFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// Builds the expected query log: the codes 0 to 35 once per walk, one walk after another. Two
// walks give 72 entries, so two walks interleaved code by code would not match.
std::vector<int> CodesAskedInWalks(int walks) {
    std::vector<int> codes;
    for (int w = 0; w < walks; ++w) {
        for (int code = 0; code < CorvaneDrawIt::kItemTypeCodeCount; ++code) codes.push_back(code);
    }
    return codes;
}

struct SceneWideOperation {
    const char* name;
    std::function<void(RecordingScene&, std::vector<double>*)> run;
    int walks;
};

// The last number is how many complete walks the operation makes. Selecting a result takes two, in
// line with one pass over the meshsets and one more for the support flags, which cost a single
// walk when recomputed alone. An operation that gains or loses a pass needs its number changed
// here.
const SceneWideOperation kSceneWideOperations[] = {
    {"Initialize", [](RecordingScene& s, std::vector<double>*) { s.Initialize(nullptr); }, 2},
    {"SetCurrentAnalysisResult",
     [](RecordingScene& s, std::vector<double>* v) {
         s.SetCurrentAnalysisResult(1, 1, 2, 0, v, false);
     },
     2},
    {"SetVectorComponent",
     [](RecordingScene& s, std::vector<double>* v) { s.SetVectorComponent(v, VectorComponentX); },
     1},
    {"UpdateColorMapping",
     [](RecordingScene& s, std::vector<double>*) { s.UpdateColorMapping(true, 9); }, 1},
    {"GetResultRange",
     [](RecordingScene& s, std::vector<double>*) {
         double lo, hi;
         s.GetResultRange(lo, hi);
     },
     1},
    {"UpdateFunctionSupportFlag",
     [](RecordingScene& s, std::vector<double>*) { s.UpdateFunctionSupportFlag(); }, 1},
    {"SetAllMeshsetRepresentation",
     [](RecordingScene& s, std::vector<double>*) {
         s.SetAllMeshsetRepresentation(RepresentationNode);
     },
     1},
    {"SetAllMeshsetModelOutline",
     [](RecordingScene& s, std::vector<double>*) {
         s.SetAllMeshsetModelOutline(ModelOutlineWireframe);
     },
     1},
    {"SetAnimationOptions off",
     [](RecordingScene& s, std::vector<double>*) {
         // Starting from on makes the call below a real change instead of a repeat of the current
         // state.
         s.m_animationOptions = true;
         s.SetAnimationOptions(false);
     },
     1},
    {"UpdateBBox", [](RecordingScene& s, std::vector<double>*) { s.UpdateBBox(); }, 1},
    {"GetBBox",
     [](RecordingScene& s, std::vector<double>*) {
         double b[6];
         s.GetBBox(b[0], b[1], b[2], b[3], b[4], b[5]);
     },
     1},
};

// Code 4 holds a meshset, a null entry and a meshset; code 6 reports -2 over a stored meshset;
// code 8 reports 3 while holding one.
class SceneWalkTest : public SceneTest {
protected:
    void SetUp() override {
        AddMeshset(4);
        scene.Add(4, nullptr);
        AddMeshset(4);
        AddMeshset(6);
        scene.OverrideCount(6, -2);
        AddMeshset(8);
        scene.OverrideCount(8, 3);
    }
    // Code 6 is missing because a count of -2 yields no index at all. The null entry (4, 1) and
    // the places (8, 1) and (8, 2), where nothing is stored, are still asked for: the walk trusts
    // the reported count and has to cope with null answers.
    const std::vector<std::pair<int, int>> kPlacesAsked = {{4, 0}, {4, 1}, {4, 2},
                                                           {8, 0}, {8, 1}, {8, 2}};
};

TEST_F(SceneWalkTest, EverySceneWideOperationAsksEachCountOnceInAscendingOrder) {
    for (const SceneWideOperation& op : kSceneWideOperations) {
        SCOPED_TRACE(op.name);
        // Both logs are emptied before each operation, since adding meshsets or running the
        // previous operation may have left entries behind.
        scene.countQueries.clear();
        scene.meshsetQueries.clear();
        op.run(scene, &values);
        EXPECT_EQ(scene.countQueries, CodesAskedInWalks(op.walks));
        std::vector<std::pair<int, int>> places;
        for (int w = 0; w < op.walks; ++w) {
            places.insert(places.end(), kPlacesAsked.begin(), kPlacesAsked.end());
        }
        EXPECT_EQ(scene.meshsetQueries, places);
    }
}

// The walk must go on after a null instead of ending there: index 2 of code 4 gets the call
// although index 1 is empty. Each reached meshset is called exactly once.
TEST_F(SceneWalkTest, NullEntriesAreSkippedAndLaterIndicesStillVisited) {
    scene.SetVectorComponent(&values, VectorComponentY);
    RecordingScene::Meshset* first = scene.meshsets[4][0];
    RecordingScene::Meshset* third = scene.meshsets[4][2];
    for (RecordingScene::Meshset* m : {first, third}) {
        EXPECT_EQ(static_cast<ObservingMeshset*>(m)->calls,
                  std::vector<std::string>{"ApplyVectorComponent"});
    }
    // The meshset behind the negative count is never reached.
    EXPECT_TRUE(static_cast<ObservingMeshset*>(scene.meshsets[6][0])->calls.empty());
}

// The answer follows the meshsets present at the moment of the call: false when empty, true after
// one is added, false again after Clear. A walk that kept a list from an earlier call would fail
// at the second or the last step.
TEST_F(SceneTest, AWalkSeesMeshsetsAddedSinceTheLastOne) {
    EXPECT_FALSE(scene.UpdateBBox());
    AddMeshset(20);
    EXPECT_TRUE(scene.UpdateBBox());
    scene.Clear();
    EXPECT_FALSE(scene.UpdateBBox());
}

}  // namespace
}  // namespace corvane_test
