/*
 * Checks the per-shape lists through which a meshset reaches the corner nodes of its elements. The
 * fixture's database holds the elements, and constructing a TestMeshset or calling
 * CreateConnectivity asks it for the handles of each collected shape and then for each element's
 * nodes. The lists hold the host's own node pointers, so the tests compare addresses with
 * ElementNodesPtr and not node numbers. A change to the mesh shows up in the lists only after
 * another CreateConnectivity.
 */
#include <gtest/gtest.h>

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

class Connectivity : public MeshsetFixture {};

TEST_F(Connectivity, EachShapeGetsOnePointerPerElementInHandleOrder) {
    const unsigned int tri = AddTri(1, 2, 3);
    const unsigned int quad = db.AddElement(handle, moab::MBQUAD, {1, 2, 4, 3});
    const unsigned int tet = db.AddElement(handle, moab::MBTET, {1, 2, 3, 5});
    const unsigned int pyr = db.AddElement(handle, moab::MBPYRAMID, {1, 2, 4, 3, 5});
    const unsigned int pri = db.AddElement(handle, moab::MBPRISM, {1, 2, 3, 5, 6, 7});
    const unsigned int hex = db.AddElement(handle, moab::MBHEX, {1, 2, 4, 3, 5, 6, 8, 7});
    db.AddElement(handle, moab::MBEDGE, {1, 2});  // other types are not collected
    db.AddElement(handle, moab::MBPOLYGON, {1, 2, 3, 4, 5});
    TestMeshset m(&db, 3, 0);
    // The numbers are MOAB's entity type values. The gaps are the types without a list, such as 4
    // for the polygon added above.
    const struct {
        int type;
        unsigned int element;
    } lists[] = {{2, tri}, {3, quad}, {5, tet}, {6, pyr}, {7, pri}, {9, hex}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.type);
        ASSERT_EQ(m.GetConnectivityPtr(l.type)->size(), 1u);
        EXPECT_EQ((*m.GetConnectivityPtr(l.type))[0], db.ElementNodesPtr(l.element));
    }
    // Queries go out in the fixed shape order with the flag false.
    ASSERT_EQ(db.entityQueries.size(), 6u);
    // The log was not reset, so these six queries are the ones the constructor made.
    const moab::EntityType order[6] = {moab::MBTRI,     moab::MBQUAD,  moab::MBTET,
                                       moab::MBPYRAMID, moab::MBPRISM, moab::MBHEX};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(db.entityQueries[i].type, order[i]);
        EXPECT_EQ(db.entityQueries[i].meshsetHandle, handle);
        EXPECT_FALSE(db.entityQueries[i].recursive);
    }
}

TEST_F(Connectivity, HandlesInSeveralIntervalsKeepAscendingOrder) {
    // The ids arrive out of order and form two runs, 5 to 7 and 20 to 21. The list has to follow
    // the handles, not the order of insertion.
    for (unsigned int id : {20u, 5u, 21u, 7u, 6u}) {
        db.AddElementWithId(handle, moab::MBTRI, id, {1, 2, 3});
    }
    TestMeshset m(&db, 3, 0);
    const std::vector<const unsigned int*>& tris = *m.GetConnectivityPtr(2);
    ASSERT_EQ(tris.size(), 5u);
    const unsigned int ids[5] = {5, 6, 7, 20, 21};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tris[i], db.ElementNodesPtr(MakeHandle(moab::MBTRI, ids[i])));
    }
    for (int type : {3, 5, 6, 7, 9}) EXPECT_TRUE(m.GetConnectivityPtr(type)->empty());
}

TEST_F(Connectivity, RebuildAfterTheMeshShrankLeavesNoStaleTail) {
    std::vector<unsigned int> tris;
    for (int i = 0; i < 4; ++i) tris.push_back(AddTri(1, 2, 3));
    TestMeshset m(&db, 3, 0);
    ASSERT_EQ(m.GetConnectivityPtr(2)->size(), 4u);
    // The first and the last of four triangles go, so the two survivors must move to the front and
    // the size must drop from 4 to 2.
    db.RemoveElement(handle, tris[0]);
    db.RemoveElement(handle, tris[3]);
    m.CreateConnectivity();
    ASSERT_EQ(m.GetConnectivityPtr(2)->size(), 2u);
    EXPECT_EQ((*m.GetConnectivityPtr(2))[0], db.ElementNodesPtr(tris[1]));
    EXPECT_EQ((*m.GetConnectivityPtr(2))[1], db.ElementNodesPtr(tris[2]));
}

TEST_F(Connectivity, ElementTheHostDoesNotAnswerHoldsNullEvenAfterAnEarlierRun) {
    const unsigned int a = AddTri(1, 2, 3);
    const unsigned int b = AddTri(2, 3, 4);
    TestMeshset m(&db, 3, 0);
    ASSERT_NE((*m.GetConnectivityPtr(2))[0], nullptr);
    // One element gets no answer and the other gets a null answer. Both slots held valid pointers
    // from the constructor's run, so this shows that a rebuild doesn't leave an old pointer in
    // place. The slots themselves remain, which keeps list positions in step with the handles.
    db.SetElementAnswer(a, ElementAnswer::Nothing);
    db.SetElementAnswer(b, ElementAnswer::Null);
    m.CreateConnectivity();
    EXPECT_EQ((*m.GetConnectivityPtr(2))[0], nullptr);
    EXPECT_EQ((*m.GetConnectivityPtr(2))[1], nullptr);
}

TEST_F(Connectivity, NullInterfaceOrHandleZeroMakesNoHostCall) {
    AddTri(1, 2, 3);
    TestMeshset unknown(&db, 9, 9);  // handle 0
    TestMeshset noHost(nullptr, 3, 0);
    // Construction looks up the handle in the host, so the log is cleared here to count just the
    // two rebuilds.
    db.ResetLog();
    unknown.CreateConnectivity();
    noHost.CreateConnectivity();
    EXPECT_EQ(db.calls.Total(), 0);
    for (int type : {2, 3, 5, 6, 7, 9}) {
        EXPECT_TRUE(unknown.GetConnectivityPtr(type)->empty());
        EXPECT_TRUE(noHost.GetConnectivityPtr(type)->empty());
    }
}

TEST_F(Connectivity, CleanEmptiesTheListsButKeepsThem) {
    AddTri(1, 2, 3);
    TestMeshset m(&db, 3, 0);
    db.ResetLog();
    m.CleanConnectivity();
    EXPECT_EQ(db.calls.Total(), 0);
    // The list object outlives the clean, so a caller may still ask for it and gets an empty list,
    // not null.
    ASSERT_NE(m.GetConnectivityPtr(2), nullptr);
    EXPECT_TRUE(m.GetConnectivityPtr(2)->empty());
}

TEST_F(Connectivity, OnlyTheSixCollectedTypesHaveAList) {
    TestMeshset m(&db, 3, 0);
    // A null result means the type is never collected, whereas an empty list means the meshset has
    // no such element at present. Negative and very large types give null as well.
    for (int type : {0, 1, 4, 8, 10, 11, 12, -1, 1000}) {
        EXPECT_EQ(m.GetConnectivityPtr(type), nullptr) << type;
    }
}

}  // namespace
}  // namespace corvane_test
