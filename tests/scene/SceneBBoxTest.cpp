// The scene bounding box: the union of the boxes that visible meshsets hold, and UpdateBBox.
#include <gtest/gtest.h>

#include <limits>

#include "SceneFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// Minimum and maximum alternate by axis, in the argument order of GetBBox and SetBox, so braced
// boxes must be written as x, x, y, y, z, z.
struct Box {
    double xMin, xMax, yMin, yMax, zMin, zMax;
};

// The comparison is exact, and NaN differs even from itself, so a box with NaN can serve as input
// but not as an expected result.
bool operator==(const Box& a, const Box& b) {
    return a.xMin == b.xMin && a.xMax == b.xMax && a.yMin == b.yMin && a.yMax == b.yMax &&
           a.zMin == b.zMin && a.zMax == b.zMax;
}

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "x " << b.xMin << ".." << b.xMax << ", y " << b.yMin << ".." << b.yMax << ", z "
              << b.zMin << ".." << b.zMax;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Each minimum lies above its maximum, so the box holds no point.
const Box kNoNodeBox = {1e20, -1e20, 1e20, -1e20, 1e20, -1e20};
const Box kUnitBox = {0, 1, 0, 1, 0, 1};

class SceneBBoxTest : public SceneTest {
protected:
    ObservingMeshset& AddBoxed(const Box& b, bool visible = true) {
        // The item type goes round through 0 to kItemTypeCodeCount - 1, so however many boxes a
        // test adds, the type stays in range.
        ObservingMeshset& m = AddMeshset(next++ % kItemTypeCodeCount);
        m.SetBox(b.xMin, b.xMax, b.yMin, b.yMax, b.zMin, b.zMax);
        m.SetVisibility(visible);
        return m;
    }
    Box SceneBox(bool* found) {
        // No test expects -7, so a coordinate that GetBBox left unwritten would show up in the
        // comparison.
        Box b = {-7, -7, -7, -7, -7, -7};
        *found = scene.GetBBox(b.xMin, b.xMax, b.yMin, b.yMax, b.zMin, b.zMax);
        return b;
    }
    int next = 0;
};

TEST_F(SceneBBoxTest, VisibleBoxesAreUnitedAndHiddenOnesIgnored) {
    AddBoxed({0, 1, 0, 1, 0, 1});
    AddBoxed({-2, 0.5, 0.25, 3, -1, 0});
    // If this hidden box counted, x would reach 100 and y would start at -100. The two visible
    // ones give x from min(0, -2) = -2 to max(1, 0.5) = 1.
    AddBoxed({0, 100, -100, 0, 0, 100}, false);
    bool found = false;
    EXPECT_EQ(SceneBox(&found), (Box{-2, 1, 0, 3, -1, 1}));
    EXPECT_TRUE(found);
}

TEST_F(SceneBBoxTest, APointBoxGrowsByOneEachWay) {
    AddBoxed({5, 5, 5, 5, 5, 5});
    bool found = false;
    EXPECT_EQ(SceneBox(&found), (Box{4, 6, 4, 6, 4, 6}));
    EXPECT_TRUE(found);
}

TEST_F(SceneBBoxTest, ABoxFlatOnOneOrTwoAxesIsReturnedAsItIs) {
    AddBoxed({0, 2, 0, 3, 7, 7});
    bool found = false;
    EXPECT_EQ(SceneBox(&found), (Box{0, 2, 0, 3, 7, 7}));
    // Without clearing, the first box would still widen x to 0..2.
    scene.Clear();
    AddBoxed({1, 1, 0, 3, 7, 7});
    EXPECT_EQ(SceneBox(&found), (Box{1, 1, 0, 3, 7, 7}));
}

TEST_F(SceneBBoxTest, OnlyABoxThinnerThanTheDegenerateExtentOnAllAxesGrows) {
    // Extents just below and above 1e-20, starting at 0 so that they are held exactly.
    struct Case {
        double x, y, z;  // extent on each axis
        bool grows;
    };
    // All three extents must lie below 1e-20 for the box to grow. A single axis of 2e-20 is enough
    // to keep it as it is.
    const Case cases[] = {
        {1e-21, 1e-21, 1e-21, true},  {9e-21, 9e-21, 9e-21, true},  {2e-20, 2e-20, 2e-20, false},
        {1e-21, 1e-21, 2e-20, false}, {2e-20, 1e-21, 1e-21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
        scene.Clear();
        const Box box = {0, c.x, 0, c.y, 0, c.z};
        AddBoxed(box);
        bool found = false;
        // Adding 1 to an extent this small gives exactly 1 in double precision, so the grown box
        // is -1..1 on each axis.
        const Box grown = {-1, 1 + c.x, -1, 1 + c.y, -1, 1 + c.z};
        EXPECT_EQ(SceneBox(&found), c.grows ? grown : box);
        EXPECT_TRUE(found);
    }
}

TEST_F(SceneBBoxTest, NoVisibleMeshsetGivesTheUnitBoxAndFalse) {
    // Starts as true, so that the false below must come from the call.
    bool found = true;
    EXPECT_EQ(SceneBox(&found), kUnitBox);
    EXPECT_FALSE(found);
    // A hidden box alone gives the same answer as an empty scene.
    AddBoxed({-5, 5, -5, 5, -5, 5}, false);
    EXPECT_EQ(SceneBox(&found), kUnitBox);
    EXPECT_FALSE(found);
}

TEST_F(SceneBBoxTest, BoxesHoldingNothingNeitherWidenNorCount) {
    // One bad axis is enough to discard the whole box: the second entry is inverted in x only,
    // though its y and z are sound.
    const Box empty[] = {
        kNoNodeBox,
        {2, 1, 0, 1, 0, 1},     // inverted in x
        {0, 1, 0, 1, 3, -3},    // inverted in z
        {kNaN, 1, 0, 1, 0, 1},  // NaN minimum
        {0, 1, 0, kNaN, 0, 1},  // NaN maximum
    };
    for (const Box& b : empty) {
        SCOPED_TRACE(testing::Message() << b);
        scene.Clear();
        AddBoxed(b);
        bool found = true;
        EXPECT_EQ(SceneBox(&found), kUnitBox);
        EXPECT_FALSE(found);
        // The result must be exactly 3..4. The unit box is a stand-by for an empty scene and must
        // not be joined to a real box, and the empty box must add nothing either.
        AddBoxed({3, 4, 3, 4, 3, 4});
        EXPECT_EQ(SceneBox(&found), (Box{3, 4, 3, 4, 3, 4}));
        EXPECT_TRUE(found);
    }
}

TEST_F(SceneTest, UpdateBBoxRecomputesEveryMeshsetsBoxFromItsNodes) {
    ObservingMeshset& meshset = AddMeshset(2);
    // The database gives the meshset's vertices from its elements.
    const unsigned int a = db.AddNode(-1, 2, 3);
    const unsigned int b = db.AddNode(4, 5, 6);
    const unsigned int c = db.AddNode(0, 0, 10);
    db.AddElement(meshset.GetMeshsetHandel(), moab::MBTRI, {a, b, c});
    AddMeshset(2);  // no nodes: the no-node box, which does not count
    // A null entry in the list has to be passed over, not followed.
    scene.Add(2, nullptr);

    EXPECT_TRUE(scene.UpdateBBox());
    double box[6];
    EXPECT_TRUE(scene.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]));
    // The nodes (-1, 2, 3), (4, 5, 6) and (0, 0, 10) give x -1..4, y 0..5 and z 3..10.
    EXPECT_EQ((Box{box[0], box[1], box[2], box[3], box[4], box[5]}), (Box{-1, 4, 0, 5, 3, 10}));
}

TEST_F(SceneTest, UpdateBBoxIsFalseWhenNoMeshsetIsVisited) {
    scene.Add(0, nullptr);
    AddMeshset(5);
    // A negative count makes the loop over type 5 run zero times, so its meshset is not reached.
    // The null entry under type 0 does not count as a visit either.
    scene.OverrideCount(5, -1);
    EXPECT_FALSE(scene.UpdateBBox());
}

}  // namespace
}  // namespace corvane_test
