/*
 * Checks how a meshset's bounding box follows from the node coordinates its host database hands
 * out. Each test fills a TestMeshDatabase, builds a TestMeshset for item type 3 and child 0, calls
 * UpdateBBox and compares the six bounds that BoxOf collects. The return value is checked apart
 * from the box: the call reports true when the host lists nodes, even if none of them yields a
 * coordinate. A database has to be filled before UpdateBBox runs, since the box is taken from what
 * the host answers at that moment.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// The bounds come back in the order min x, max x, min y, max y, min z, max z, and the expected
// boxes are written in that same order.
std::vector<double> BoxOf(const CCorvaneMeshsetBasic& m) {
    double b[6];
    m.GetBBox(b[0], b[1], b[2], b[3], b[4], b[5]);
    return std::vector<double>(b, b + 6);
}

// Each minimum lies above its maximum, which marks a box that no node has touched.
const std::vector<double> kNoNodeBox = {1e20, -1e20, 1e20, -1e20, 1e20, -1e20};

TEST(BoundingBox, SpansTheMeshsetsNodes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<std::vector<double>> nodes;
        std::vector<double> box;
    };
    // In the second case (-1, 5, 2) joins the origin, so x runs from -1 to 0, y from 0 to 5 and z
    // from 0 to 2. In the NaN case y and z of the same node still count.
    const Case cases[] = {
        {"one node", {{1, 2, 3}}, {1, 1, 2, 2, 3, 3}},
        {"two nodes", {{0, 0, 0}, {-1, 5, 2}}, {-1, 0, 0, 5, 0, 2}},
        {"NaN x leaves x alone", {{0, 0, 0}, {nan, 7, -7}}, {0, 0, 0, 7, -7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMeshDatabase db;
        const unsigned int set = db.AddMeshset(3, 0);
        for (const std::vector<double>& n : c.nodes)
            db.AddFreeNode(set, db.AddNode(n[0], n[1], n[2]));
        TestMeshset m(&db, 3, 0);
        // Clears the queries logged so far, so the count below is that of UpdateBBox alone: one
        // coordinate query per node.
        db.ResetLog();
        EXPECT_TRUE(m.UpdateBBox());
        EXPECT_EQ(BoxOf(m), c.box);
        EXPECT_EQ(db.calls.getNodeCoordinates, static_cast<int>(c.nodes.size()));
    }
}

TEST(BoundingBox, NodesTheHostDoesNotAnswerChangeNoBound) {
    // Handles past the database's nodes: the host writes no coordinates for them.
    struct Case {
        const char* name;
        std::vector<unsigned int> answer;
        std::vector<double> box;
    };
    // Node 2 sits at (-1, 5, 0), so with {2, 99} the box shrinks to that point. If an unanswered
    // node were taken as the origin, max x would become 0 and min y would become 0.
    const Case cases[] = {
        {"only unanswered nodes", {98, 99}, kNoNodeBox},
        {"after answered ones", {1, 2, 98, 99}, {-1, 1, 2, 5, 0, 3}},
        {"after one answered", {2, 99}, {-1, -1, 5, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMeshDatabase db;
        const unsigned int set = db.AddMeshset(3, 0);
        db.AddNode(1, 2, 3);
        db.AddNode(-1, 5, 0);
        db.SetVertexAnswer(set, c.answer);
        TestMeshset m(&db, 3, 0);
        EXPECT_TRUE(m.UpdateBBox());
        EXPECT_EQ(BoxOf(m), c.box);
    }
}

TEST(BoundingBox, NoNodesGiveTheSentinelBoxAndNoHostKeepsTheBox) {
    TestMeshDatabase db;
    db.AddMeshset(3, 0);
    TestMeshset empty(&db, 3, 0);
    EXPECT_FALSE(empty.UpdateBBox());
    EXPECT_EQ(BoxOf(empty), kNoNodeBox);

    // With no host the box keeps the 0 to 1 range it was constructed with instead of turning into
    // the sentinel.
    TestMeshset noHost(nullptr, 3, 0);
    EXPECT_FALSE(noHost.UpdateBBox());
    EXPECT_EQ(BoxOf(noHost), (std::vector<double>{0, 1, 0, 1, 0, 1}));
}

TEST(BoundingBox, HandleZeroIsAskedAndGivesTheSentinelBox) {
    TestMeshDatabase db;
    TestMeshset unknown(&db, 3, 0);  // the host knows no such meshset
    db.ResetLog();
    EXPECT_FALSE(unknown.UpdateBBox());
    ASSERT_EQ(db.entityQueries.size(), 1u);
    EXPECT_EQ(db.entityQueries[0].meshsetHandle, 0u);
    EXPECT_EQ(db.entityQueries[0].type, moab::MBVERTEX);
    EXPECT_EQ(BoxOf(unknown), kNoNodeBox);
}

TEST(BoundingBox, ShrinksWhenNodesAreRemovedAndIgnoresUnknownNodes) {
    TestMeshDatabase db;
    const unsigned int set = db.AddMeshset(3, 0);
    const unsigned int a = db.AddNode(0, 0, 0);
    const unsigned int b = db.AddNode(10, 10, 10);
    db.SetVertexAnswer(set, {a, b});
    TestMeshset m(&db, 3, 0);
    m.UpdateBBox();
    EXPECT_EQ(BoxOf(m), (std::vector<double>{0, 10, 0, 10, 0, 10}));
    // Node 99 is unknown to the host, which writes no coordinates for it.
    db.SetVertexAnswer(set, {a, 99});
    EXPECT_TRUE(m.UpdateBBox());
    EXPECT_EQ(BoxOf(m), (std::vector<double>{0, 0, 0, 0, 0, 0}));
    // Computing the box leaves the average edge length at its starting value of -1.
    EXPECT_EQ(m.GetAverageEdgeLength(), -1.0);
}

}  // namespace
}  // namespace corvane_test
