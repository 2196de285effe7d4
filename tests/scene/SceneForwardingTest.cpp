// Settings the scene passes on to one meshset named by (item type code, index): what reaches
// the meshset, when the scene counts as modified, and what a getter leaves at an empty place.
#include <gtest/gtest.h>

#include <functional>

#include "SceneFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// Takes the scene, an item type code and an index, so the same table row can be run at the
// fixture's meshset, (3, 0), and at every empty place.
typedef std::function<void(RecordingScene&, int, int)> PlaceCall;

struct SetterRow {
    const char* name;
    PlaceCall call;
    // What IsModified() must return after the call at (3, 0) when it was false before; at an empty
    // place it must stay false whatever this column says.
    bool marksModified;
};

// The representation, visibility, axis and box rows pass values other than the meshset's starting
// ones, so a call that strayed onto it from an empty place would show. A new setter needs a row
// here to be covered by both table tests.
const SetterRow kSetters[] = {
    {"SetRepresentation",
     [](RecordingScene& s, int c, int i) { s.SetRepresentation(c, i, RepresentationNode); }, true},
    {"SetModelColor", [](RecordingScene& s, int c, int i) { s.SetModelColor(c, i, 1, 2, 3); },
     true},
    {"SetNodeColor", [](RecordingScene& s, int c, int i) { s.SetNodeColor(c, i, 1, 2, 3); }, true},
    {"SetEdgeColor", [](RecordingScene& s, int c, int i) { s.SetEdgeColor(c, i, 1, 2, 3); }, true},
    {"SetFeatureEdgeColor",
     [](RecordingScene& s, int c, int i) { s.SetFeatureEdgeColor(c, i, 1, 2, 3); }, true},
    {"SetBoundaryEdgeColor",
     [](RecordingScene& s, int c, int i) { s.SetBoundaryEdgeColor(c, i, 1, 2, 3); }, true},
    {"SetNormalVectorColor",
     [](RecordingScene& s, int c, int i) { s.SetNormalVectorColor(c, i, 1, 2, 3); }, true},
    {"SetBBoxColor", [](RecordingScene& s, int c, int i) { s.SetBBoxColor(c, i, 1, 2, 3); }, true},
    {"SetVisibility", [](RecordingScene& s, int c, int i) { s.SetVisibility(c, i, false); }, false},
    {"SetDrawAxis", [](RecordingScene& s, int c, int i) { s.SetDrawAxis(c, i, true); }, false},
    {"SetDrawBBox", [](RecordingScene& s, int c, int i) { s.SetDrawBBox(c, i, false); }, false},
};

// Code 3 holds one meshset, code 4 a null entry; (3, 1), (4, 0), (7, 0) and (-2, -1) are empty.
class ForwardingTest : public SceneTest {
protected:
    void SetUp() override {
        meshset = &AddMeshset(3);
        scene.Add(4, nullptr);
        // Done last, so that the settings request made while the scene was constructed does not
        // count and the tests see just the host calls they cause.
        db.ResetLog();
    }
    // Points into the fixture's list, which owns the meshset and keeps its address for the whole
    // test.
    ObservingMeshset* meshset = nullptr;
    // One of each kind of empty place: an index one past the end, a null entry, a code without
    // meshsets, and a negative code with a negative index.
    const std::vector<std::pair<int, int>> kEmptyPlaces = {{3, 1}, {4, 0}, {7, 0}, {-2, -1}};
};

TEST_F(ForwardingTest, SettersMarkTheSceneModifiedOnlyAsTheTableSays) {
    for (const SetterRow& row : kSetters) {
        SCOPED_TRACE(row.name);
        // Cleared for each row because nothing the setters do clears it: after SetRepresentation
        // has marked the scene, the SetVisibility row would otherwise read true.
        scene.m_modified = false;
        row.call(scene, 3, 0);
        EXPECT_EQ(scene.IsModified(), row.marksModified);
    }
}

TEST_F(ForwardingTest, SettersAtAnEmptyPlaceChangeNothing) {
    for (const SetterRow& row : kSetters) {
        for (const std::pair<int, int>& place : kEmptyPlaces) {
            SCOPED_TRACE(testing::Message()
                         << row.name << " at (" << place.first << ", " << place.second << ")");
            row.call(scene, place.first, place.second);
            // Neither the flag nor the colour count is reset inside the loops, so both checks
            // cover every call made so far. The first failure reported names the row and place at
            // fault.
            EXPECT_FALSE(scene.IsModified());
            EXPECT_EQ(db.calls.setMeshsetColor, 0);
        }
    }
    // These are the starting values of the one real meshset; the rows pass RepresentationNode,
    // false, true and false for them, so any of those calls landing on it would fail here.
    EXPECT_EQ(meshset->m_representation, RepresentationShading);
    EXPECT_TRUE(meshset->GetVisibility());
    EXPECT_FALSE(meshset->GetDrawAxis());
    EXPECT_TRUE(meshset->GetDrawBBox());
    EXPECT_EQ(scene.sceneChanges, 0);
}

TEST_F(ForwardingTest, ModifiedStaysSetOnceMarked) {
    scene.SetNodeColor(3, 0, 1, 2, 3);
    // An empty place and then a setter that does not mark the scene: neither may write false over
    // the mark left by the first call.
    scene.SetNodeColor(7, 0, 1, 2, 3);
    scene.SetDrawAxis(3, 0, false);
    EXPECT_TRUE(scene.IsModified());
}

// Pairs a colour's setter and getter as member pointers of the base class, so one loop can call
// them on the recording scene. colorIndex is the index the host must receive with the write.
struct ColorRow {
    const char* name;
    void (CCorvaneDrawIt::*set)(int, int, unsigned char, unsigned char, unsigned char);
    void (CCorvaneDrawIt::*get)(int, int, unsigned char&, unsigned char&, unsigned char&);
    int colorIndex;
};

const ColorRow kColors[] = {
    {"model", &CCorvaneDrawIt::SetModelColor, &CCorvaneDrawIt::GetModelColor, 0},
    {"node", &CCorvaneDrawIt::SetNodeColor, &CCorvaneDrawIt::GetNodeColor, 1},
    {"edge", &CCorvaneDrawIt::SetEdgeColor, &CCorvaneDrawIt::GetEdgeColor, 2},
    {"feature edge", &CCorvaneDrawIt::SetFeatureEdgeColor, &CCorvaneDrawIt::GetFeatureEdgeColor, 3},
    {"boundary edge", &CCorvaneDrawIt::SetBoundaryEdgeColor, &CCorvaneDrawIt::GetBoundaryEdgeColor,
     4},
    {"normal vector", &CCorvaneDrawIt::SetNormalVectorColor, &CCorvaneDrawIt::GetNormalVectorColor,
     5},
    {"bounding box", &CCorvaneDrawIt::SetBBoxColor, &CCorvaneDrawIt::GetBBoxColor, 6},
};

TEST_F(ForwardingTest, EachColourReachesTheHostUnderItsIndexAndReadsBack) {
    const unsigned int handle = meshset->GetMeshsetHandel();
    // Comparing handles below means something only if the database really knows the meshset, so a
    // zero handle ends the test here.
    ASSERT_NE(handle, 0u);
    for (const ColorRow& row : kColors) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, so that exactly one write is expected and entry 0 belongs to this
        // row's setter.
        db.ResetLog();
        // The red part differs from row to row, 10 for model up to 16 for bounding box. A getter
        // that read another row's colour would return the wrong red, although green and blue are
        // the same throughout.
        const unsigned char r = static_cast<unsigned char>(10 + row.colorIndex);
        (scene.*row.set)(3, 0, r, 20, 30);
        ASSERT_EQ(db.colorWrites.size(), 1u);
        EXPECT_EQ(db.colorWrites[0].meshsetHandle, handle);
        EXPECT_EQ(db.colorWrites[0].colorIndex, row.colorIndex);
        // Alpha is 255 in the node row too, because the meshset's own alpha, which that colour
        // packs, has not been changed in this test.
        EXPECT_EQ(db.colorWrites[0].packedColor, PackColor(r, 20, 30, 255));
        unsigned char gotR = 0, gotG = 0, gotB = 0;
        (scene.*row.get)(3, 0, gotR, gotG, gotB);
        EXPECT_EQ(gotR, r);
        EXPECT_EQ(gotG, 20);
        EXPECT_EQ(gotB, 30);
    }
}

TEST_F(ForwardingTest, NodeColourPacksTheMeshsetAlpha) {
    meshset->SetMeshsetAlpha(77);
    scene.SetNodeColor(3, 0, 10, 20, 30);
    // Still a single write: setting the alpha beforehand sends no colour to the host by itself,
    // and 77 arrives only with the node colour that follows.
    ASSERT_EQ(db.colorWrites.size(), 1u);
    EXPECT_EQ(db.colorWrites[0].colorIndex, 1);
    EXPECT_EQ(db.colorWrites[0].packedColor, PackColor(10, 20, 30, 77));
    EXPECT_TRUE(scene.IsModified());
}

TEST_F(ForwardingTest, ModelColourGoesThroughTheMeshsetsOverride) {
    scene.SetModelColor(3, 0, 5, 6, 7);
    EXPECT_EQ(meshset->modelColorOverrideCalls, 1);
    // The node colour must not pass through SetModelColor, so the count stays at 1.
    scene.SetNodeColor(3, 0, 5, 6, 7);
    EXPECT_EQ(meshset->modelColorOverrideCalls, 1);
}

TEST_F(ForwardingTest, GettersAtAnEmptyPlaceLeaveColoursAndRepresentationAsTheyWere) {
    for (const std::pair<int, int>& place : kEmptyPlaces) {
        for (const ColorRow& row : kColors) {
            SCOPED_TRACE(testing::Message()
                         << row.name << " at (" << place.first << ", " << place.second << ")");
            // Three different values, so a getter that cleared, overwrote or swapped the caller's
            // variables would be noticed.
            unsigned char r = 1, g = 2, b = 3;
            (scene.*row.get)(place.first, place.second, r, g, b);
            EXPECT_EQ(r, 1);
            EXPECT_EQ(g, 2);
            EXPECT_EQ(b, 3);
        }
        eRepresentation representation = RepresentationModelOutline;
        scene.GetRepresentation(place.first, place.second, representation);
        EXPECT_EQ(representation, RepresentationModelOutline);
    }
}

// Unlike the colour and representation getters, these write their output even when there is no
// meshset, so a caller cannot keep a default of true in the variable.
TEST_F(ForwardingTest, FlagGettersAtAnEmptyPlaceWriteFalse) {
    typedef void (CCorvaneDrawIt::*FlagGetter)(int, int, bool&);
    const FlagGetter getters[] = {&CCorvaneDrawIt::GetVisibility, &CCorvaneDrawIt::GetDrawAxis,
                                  &CCorvaneDrawIt::GetDrawBBox};
    for (const std::pair<int, int>& place : kEmptyPlaces) {
        for (FlagGetter get : getters) {
            // Starts as true so that the false checked below can only have been written by the
            // getter.
            bool value = true;
            (scene.*get)(place.first, place.second, value);
            EXPECT_FALSE(value);
        }
    }
}

TEST_F(ForwardingTest, RepresentationIsStoredAndTheSupportTableRecomputed) {
    // Filling the table changes nothing yet; the entry becomes visible through
    // IsFunctionSupportable once SetRepresentation has made the meshset recompute, which shellRuns
    // counts as exactly one run.
    meshset->shellTable[FunctionClipping] = true;
    scene.SetRepresentation(3, 0, RepresentationResultNode);
    EXPECT_EQ(meshset->m_representation, RepresentationResultNode);
    EXPECT_EQ(meshset->shellRuns, 1);
    EXPECT_TRUE(meshset->IsFunctionSupportable(FunctionClipping));
    eRepresentation read = RepresentationNode;
    scene.GetRepresentation(3, 0, read);
    EXPECT_EQ(read, RepresentationResultNode);
}

// SetVisibility returns whether the state really changed, and the scene is notified once per real
// change: of the four calls here only the second, from visible to hidden, counts.
TEST_F(ForwardingTest, VisibilityChangeNotifiesTheScene) {
    EXPECT_FALSE(scene.SetVisibility(3, 0, true));  // already visible
    EXPECT_EQ(scene.sceneChanges, 0);
    EXPECT_TRUE(scene.SetVisibility(3, 0, false));
    EXPECT_EQ(scene.sceneChanges, 1);
    bool visible = true;
    scene.GetVisibility(3, 0, visible);
    EXPECT_FALSE(visible);
    EXPECT_FALSE(scene.SetVisibility(3, 0, false));
    EXPECT_EQ(scene.sceneChanges, 1);
    // An empty place has no state to change, so the result is false and no notification follows.
    EXPECT_FALSE(scene.SetVisibility(7, 0, true));
    EXPECT_EQ(scene.sceneChanges, 1);
}

TEST_F(ForwardingTest, AxisAndBoxSwitchesAreWrittenAndRead) {
    scene.SetDrawAxis(3, 0, true);
    scene.SetDrawBBox(3, 0, false);
    EXPECT_TRUE(meshset->GetDrawAxis());
    EXPECT_FALSE(meshset->GetDrawBBox());
    // Each variable starts opposite to the expected value, so a getter that wrote nothing would
    // fail.
    bool axis = false, box = true;
    scene.GetDrawAxis(3, 0, axis);
    scene.GetDrawBBox(3, 0, box);
    EXPECT_TRUE(axis);
    EXPECT_FALSE(box);
}

TEST_F(ForwardingTest, PlacesArePassedToTheHostAsGiven) {
    // The pair (-2, 99) must arrive unaltered in a single query. The scene neither checks the
    // range nor asks for a count first, so the host's GetMeshset has to answer any pair, with null
    // where it has nothing.
    scene.meshsetQueries.clear();
    bool out = false;
    scene.GetDrawAxis(-2, 99, out);
    ASSERT_EQ(scene.meshsetQueries.size(), 1u);
    EXPECT_EQ(scene.meshsetQueries[0], std::make_pair(-2, 99));
    EXPECT_TRUE(scene.countQueries.empty());
}

// ---- Type groups ----

TEST_F(SceneTest, ShowTipsIsWrittenToEveryMeshsetOfItsCodeOnly) {
    ObservingMeshset& a = AddMeshset(9);
    // The null entry stands between two real meshsets, so the walk has to skip it and go on to
    // reach b.
    scene.Add(9, nullptr);
    ObservingMeshset& b = AddMeshset(9);
    ObservingMeshset& other = AddMeshset(10);
    scene.SetShowTips(9, false);
    // The count is asked for once, before the walk, and for no other code.
    EXPECT_EQ(scene.countQueries, std::vector<int>{9});
    EXPECT_FALSE(a.GetShowTips());
    EXPECT_FALSE(b.GetShowTips());
    EXPECT_TRUE(other.GetShowTips());
    EXPECT_FALSE(scene.GetShowTips(9));
    EXPECT_TRUE(scene.GetShowTips(10));
}

TEST_F(SceneTest, ShowTipsOfAGroupIsItsFirstMeshsetsAskedWithoutTheCount) {
    // Index 0 is null and the real meshset stands at index 1; the getter looks at index 0 alone
    // and so returns false, though the meshset behind it shows tips.
    scene.Add(11, nullptr);
    AddMeshset(11);
    scene.countQueries.clear();
    EXPECT_FALSE(scene.GetShowTips(11));  // index 0 is null
    EXPECT_FALSE(scene.GetShowTips(12));  // no meshsets at all
    EXPECT_TRUE(scene.countQueries.empty());
    scene.SetShowTips(12, true);
    // With a count of -1 the walk covers no index, so the meshset at index 1 keeps its tips
    // although it is there.
    scene.OverrideCount(11, -1);
    scene.SetShowTips(11, false);
    // The scene stores base pointers; the cast holds because AddMeshset placed an ObservingMeshset
    // at this index.
    EXPECT_TRUE(static_cast<ObservingMeshset*>(scene.meshsets[11][1])->GetShowTips());
}

}  // namespace
}  // namespace corvane_test
