// The computed filling time: it grows from every melt entrance over every element the melt
// carries, beams included, and names the nodes no entrance reaches.
#include "host/HostMeshDatabase.h"
#include "input/FillingTime.h"
#include "support/SmallModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane_view_test {
namespace {

using namespace corvane_view;
using CorvaneDrawIt::CCorvaneColdRunner;
using CorvaneDrawIt::CCorvaneMeltEntrance;
using CorvaneDrawIt::CCorvanePlastic;

MeshGroup Group(const char* name, int code) {
    MeshGroup group;
    group.groupName = name;
    group.itemTypeCode = code;
    return group;
}

// The beam-fed plate in small: a plate of two triangles (nodes 1-4, side 10) with a
// centre node 5, a vertical beam of two segments from node 7 (z = 10) through node 6 down to
// node 5, and the entrance at node 7.
MeshModel BeamFedPlate() {
    MeshModel model;
    model.coordinates = {0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0, 5, 5, 0, 5, 5, 5, 5, 5, 10};
    model.nodeTags = {1, 2, 3, 4, 5, 6, 7};
    MeshGroup plate = Group("Plastic", CCorvanePlastic::kItemTypeCode);
    plate.corners[kShapeTri] = {1, 2, 5, 2, 3, 5, 3, 4, 5, 4, 1, 5};
    MeshGroup beam = Group("ColdRunner", CCorvaneColdRunner::kItemTypeCode);
    beam.lines = {7, 6, 6, 5};
    MeshGroup entrance = Group("MeltEntrance", CCorvaneMeltEntrance::kItemTypeCode);
    entrance.points = {7};
    model.groups = {plate, beam, entrance};
    return model;
}

double Time(const FillingTime& filling, unsigned int node) { return filling.values[node - 1]; }

TEST(FillingTime, GrowsFromTheMeltEntranceAndLeavesUnreachedNodesOut) {
    MeshModel model = SmallModel();
    MeshGroup entrance;
    entrance.itemTypeCode = CCorvaneMeltEntrance::kItemTypeCode;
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

TEST(FillingTime, FlowsDownTheBeamIntoThePlate) {
    MeshModel model = BeamFedPlate();
    HostMeshDatabase database(model, 0, 0.0);
    const FillingTime filling = ComputeFillingTime(database);
    EXPECT_EQ(Time(filling, 7), 0.0);
    EXPECT_NEAR(Time(filling, 6), 5.0 / kFlowFrontSpeed, 1e-12);
    EXPECT_NEAR(Time(filling, 5), 10.0 / kFlowFrontSpeed, 1e-12);
    EXPECT_NEAR(Time(filling, 1), (10.0 + std::sqrt(50.0)) / kFlowFrontSpeed, 1e-12);
    EXPECT_EQ(filling.filledNodes, 7u);
    EXPECT_TRUE(filling.unreached.empty());
    EXPECT_EQ(DescribeUnreached(filling), "");
}

// Where the melt enters: at a shell node, at a node inside a solid, at two entrances at once,
// and at a point that no element holds (the melt enters at the nearest node).
TEST(FillingTime, EntersAtEveryEntranceWhereverItLies) {
    struct Case {
        const char* name;
        std::vector<unsigned int> entrancePoints;
        unsigned int zeroAt;  // a node with time 0
        unsigned int node;    // a node whose time is checked
        double distance;      // its path length from the nearest entrance
        std::size_t moved;    // entrances moved onto the mesh
    };
    const Case cases[] = {
        {"shell node", {1}, 1, 3, 2.0 * std::sqrt(50.0), 0},
        {"beam end and a shell corner", {7, 3}, 3, 2, 10.0, 0},
        {"lone point above the beam", {8}, 7, 5, 10.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshModel model = BeamFedPlate();
        model.coordinates.insert(model.coordinates.end(), {5, 5, 12});  // node 8, on nothing
        model.nodeTags.push_back(8);
        model.groups[2].points = c.entrancePoints;
        HostMeshDatabase database(model, 0, 0.0);
        const FillingTime filling = ComputeFillingTime(database);
        EXPECT_EQ(Time(filling, c.zeroAt), 0.0);
        EXPECT_NEAR(Time(filling, c.node), c.distance / kFlowFrontSpeed, 1e-12);
        EXPECT_EQ(filling.movedEntrances, c.moved);
    }
}

TEST(FillingTime, EntersAtANodeInsideASolid) {
    // Two tetrahedra sharing the face 1-2-3; the entrance is node 5, inside neither's face.
    MeshModel model;
    model.coordinates = {0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 4, 1, 1, 1};
    model.nodeTags = {1, 2, 3, 4, 5};
    MeshGroup solid = Group("Plastic", CCorvanePlastic::kItemTypeCode);
    solid.corners[kShapeTet] = {1, 2, 3, 5, 1, 2, 5, 4, 2, 3, 5, 4, 3, 1, 5, 4};
    MeshGroup entrance = Group("MeltEntrance", CCorvaneMeltEntrance::kItemTypeCode);
    entrance.points = {5};
    model.groups = {solid, entrance};
    HostMeshDatabase database(model, 0, 0.0);
    const FillingTime filling = ComputeFillingTime(database);
    EXPECT_EQ(Time(filling, 5), 0.0);
    EXPECT_NEAR(Time(filling, 1), std::sqrt(3.0) / kFlowFrontSpeed, 1e-12);
    EXPECT_EQ(filling.filledNodes, 5u);
}

TEST(FillingTime, NamesTheMeshsetsNoEntranceReaches) {
    MeshModel model = BeamFedPlate();
    model.coordinates.insert(model.coordinates.end(), {20, 0, 0, 30, 0, 0, 20, 10, 0});
    model.nodeTags.insert(model.nodeTags.end(), {8, 9, 10});
    MeshGroup island = Group("Plastic:island", CCorvanePlastic::kItemTypeCode);
    island.corners[kShapeTri] = {8, 9, 10};
    model.groups.push_back(island);
    HostMeshDatabase database(model, 0, 0.0);
    const FillingTime filling = ComputeFillingTime(database);
    EXPECT_EQ(Time(filling, 9), kUnfilledValue);
    ASSERT_EQ(filling.unreached.size(), 1u);
    EXPECT_EQ(filling.unreached[0].groupName, "Plastic:island");
    EXPECT_EQ(filling.unreached[0].nodes, 3u);
    EXPECT_NE(DescribeUnreached(filling).find("3 node(s)"), std::string::npos);
    EXPECT_NE(DescribeUnreached(filling).find("3 in 'Plastic:island'"), std::string::npos);
}

}  // namespace
}  // namespace corvane_view_test
