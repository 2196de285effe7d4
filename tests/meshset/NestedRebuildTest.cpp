// Nestings the library must survive on one meshset: a result bound from inside a rebuild after
// the mesh changed (every shape's storage freed, not only the first's), and a copy-assignment
// into the meshset from inside its own rebuild or box. Run under AddressSanitizer, a read of an
// earlier mesh's lists is a use after free; without it, the values those lists reach show up in
// the range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// Node values: the old mesh's own nodes carry 99, so a walk over its lists shows in the range.
const double kOldMeshValue = 99.0;

class NestedRebuild : public MeshsetFixture {
protected:
    NestedRebuild() {
        // Nodes 1 to 8 are the fixture's cube; 9 to 16 belong to the old mesh only.
        for (int i = 0; i < 8; ++i) db.AddNode(i, 0, 1);
        values.assign(16, 1.0);
        for (std::size_t i = 8; i < 16; ++i) values[i] = kOldMeshValue;
        for (const ElementShape& shape : kElementShapes) {
            std::vector<unsigned int> nodes;
            for (int c = 0; c < shape.corners; ++c) nodes.push_back(9u + c);
            db.AddElement(handle, shape.type, nodes);
        }
    }
    // The mesh changes: every old element goes (its node storage is freed), one triangle of
    // nodes 2 to 4 comes.
    void ChangeMesh() {
        for (const ElementShape& shape : kElementShapes)
            for (unsigned int e : db.ElementsOfType(handle, shape.type)) db.DeleteElement(e);
        AddTri(2, 3, 4);
    }
    std::vector<double> values;
};

struct NestedBindCase {
    HostCall call;
    int atCall;
    const char* name;
};

class NestedBind : public NestedRebuild, public ::testing::WithParamInterface<NestedBindCase> {};

TEST_P(NestedBind, AWalkInsideARebuildReadsNoListOfTheEarlierMesh) {
    TestMeshset m(&db, 3, 0);
    m.shellTable[FunctionResultValid] = true;
    ChangeMesh();
    int seen = 0;
    double nestedLo = 0, nestedHi = 0;
    db.beforeAnswer = [&](HostCall call) {
        if (call != GetParam().call || ++seen != GetParam().atCall) return;
        db.beforeAnswer = nullptr;
        ASSERT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
        m.GetResultRange(nestedLo, nestedHi);
    };
    m.CreateConnectivity();
    ASSERT_FALSE(db.beforeAnswer) << "the hook never fired";
    // Whatever the nested walk found, it took nothing of the old mesh.
    EXPECT_NE(nestedHi, kOldMeshValue);
    // The rebuild still completes, and a walk afterwards sees exactly the new triangle.
    for (const ElementShape& shape : kElementShapes)
        EXPECT_EQ(m.GetConnectivityPtr(shape.type)->size(), shape.type == moab::MBTRI ? 1u : 0u)
            << shape.name;
    ASSERT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
    EXPECT_TRUE(m.HasResultRange());
    double lo = 0, hi = 0;
    m.GetResultRange(lo, hi);
    EXPECT_EQ(lo, 1.0);
    EXPECT_EQ(hi, 1.0);
}

const NestedBindCase kNestedBindCases[] = {
    {HostCall::GetEntitiesOfType, 1, "AtTheFirstShapesQuery"},
    {HostCall::GetEntitiesOfType, 4, "AtALaterShapesQuery"},
    {HostCall::GetElementNodes, 1, "AtTheFirstElement"},
};
INSTANTIATE_TEST_SUITE_P(Hosts, NestedBind, ::testing::ValuesIn(kNestedBindCases),
                         [](const ::testing::TestParamInfo<NestedBindCase>& info) {
                             return std::string(info.param.name);
                         });

// Copy-assignment from inside the meshset's own operations: the assigned state stands, even
// where both meshsets have run the same number of rebuilds and boxes.
class NestedAssignment : public MeshsetFixture {
protected:
    NestedAssignment() {
        for (int i = 0; i < 4; ++i) AddTri(1, 2, 3);
        setB = db.AddMeshset(3, 1);
        for (int i = 0; i < 9; ++i) db.AddElement(setB, moab::MBTRI, {5, 6, 8});
    }
    unsigned int setB = 0;
};

TEST_F(NestedAssignment, AssignmentDuringARebuildLeavesTheAssignedLists) {
    for (HostCall call : {HostCall::GetEntitiesOfType, HostCall::GetElementNodes}) {
        SCOPED_TRACE(static_cast<int>(call));
        TestMeshset m(&db, 3, 0);
        TestMeshset b(&db, 3, 1);
        // B has run one rebuild more than M: as many as M's run is counted at.
        b.CreateConnectivity();
        db.beforeAnswer = [&](HostCall c) {
            if (c != call) return;
            db.beforeAnswer = nullptr;
            m = b;
        };
        m.CreateConnectivity();
        ASSERT_FALSE(db.beforeAnswer);
        EXPECT_EQ(m.GetMeshsetHandel(), setB);
        const std::vector<unsigned int> tris = db.ElementsOfType(setB, moab::MBTRI);
        const CCorvaneMeshsetBasic::ConnectivityList& list = *m.GetConnectivityPtr(moab::MBTRI);
        ASSERT_EQ(list.size(), 9u);
        for (std::size_t i = 0; i < tris.size(); ++i) EXPECT_EQ(list[i], db.AnsweredNodes(tris[i]));
    }
}

TEST_F(NestedAssignment, SelfAssignmentDuringARebuildChangesNothing) {
    TestMeshset m(&db, 3, 0);
    AddTri(2, 3, 4);  // the mesh grows: the rebuild must take in five triangles
    db.beforeAnswer = [&](HostCall c) {
        if (c != HostCall::GetElementNodes) return;
        db.beforeAnswer = nullptr;
        TestMeshset& self = m;
        m = self;
    };
    m.CreateConnectivity();
    ASSERT_FALSE(db.beforeAnswer);
    EXPECT_EQ(m.GetConnectivityPtr(moab::MBTRI)->size(), 5u);
}

TEST_F(NestedAssignment, AssignmentDuringABoxLeavesTheAssignedBox) {
    TestMeshset m(&db, 3, 0);
    TestMeshset b(&db, 3, 1);
    // B has computed one box more than M: as many as M's next run is counted at.
    ASSERT_TRUE(b.UpdateBBox());
    ASSERT_TRUE(b.UpdateBBox());
    ASSERT_TRUE(m.UpdateBBox());
    db.MoveNode(1, -50.0, 0.0, 0.0);
    db.beforeAnswer = [&](HostCall c) {
        if (c != HostCall::GetNodeCoordinates) return;
        db.beforeAnswer = nullptr;
        m = b;
    };
    EXPECT_TRUE(m.UpdateBBox());
    double box[6];
    m.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    const double expected[6] = {0.0, 1.0, 0.0, 1.0, 1.0, 1.0};  // set B: nodes 5, 6, 8
    for (int i = 0; i < 6; ++i) EXPECT_EQ(box[i], expected[i]) << i;
}

}  // namespace
}  // namespace corvane_test
