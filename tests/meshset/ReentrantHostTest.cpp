// Hosts that call back into the meshset from inside its host calls: a database that loads
// lazily and so rebuilds, or cleans, the very lists being built; a host that recomputes the box
// while it is being computed; colour stores and material queries that misbehave. Run under
// AddressSanitizer, these catch writes into list storage a nested call freed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MeshsetFixture.h"

namespace corvane_test {
namespace {

using namespace CorvaneDrawIt;

// What the host does from inside the query.
enum class NestedAction {
    Grow,    // loads many more elements, then rebuilds the lists
    Shrink,  // drops all elements but one, then rebuilds the lists
    Clean    // cleans the lists
};

struct ReentryCase {
    HostCall call;
    int atCall;  // fires at this call of its kind (1 = the first)
    NestedAction action;
    const char* name;
};

class Reentry : public MeshsetFixture, public ::testing::WithParamInterface<ReentryCase> {
protected:
    Reentry() {
        for (int i = 0; i < 3; ++i) AddTri(1, 2, 3);
        db.AddElement(handle, moab::MBQUAD, {1, 2, 4, 3});
        db.AddElement(handle, moab::MBHEX, {1, 2, 4, 3, 5, 6, 8, 7});
    }

    // Arms the hook: at the chosen call of its kind it changes the mesh and acts on m.
    void Arm(TestMeshset& m, const ReentryCase& c) {
        db.beforeAnswer = [this, &m, c](HostCall call) {
            if (call != c.call || ++m_seen != c.atCall) return;
            db.beforeAnswer = nullptr;
            switch (c.action) {
                case NestedAction::Grow:
                    // Enough to move the list storage of every shape.
                    for (int i = 0; i < 100; ++i) AddTri(2, 3, 4);
                    for (int i = 0; i < 40; ++i) db.AddElement(handle, moab::MBTET, {1, 2, 3, 5});
                    m.CreateConnectivity();
                    break;
                case NestedAction::Shrink: {
                    const std::vector<unsigned int> tris = db.ElementsOfType(handle, moab::MBTRI);
                    for (std::size_t i = 1; i < tris.size(); ++i) db.DeleteElement(tris[i]);
                    for (unsigned int hex : db.ElementsOfType(handle, moab::MBHEX))
                        db.DeleteElement(hex);
                    m.CreateConnectivity();
                    break;
                }
                case NestedAction::Clean:
                    m.CleanConnectivity();
                    break;
            }
        };
    }

    // The lists hold exactly the host's elements, or nothing after a nested clean.
    void ExpectLists(TestMeshset& m, bool empty) {
        for (const TestElementShape& shape : kTestElementShapes) {
            SCOPED_TRACE(shape.type);
            const std::vector<unsigned int> elements = db.ElementsOfType(handle, shape.type);
            const Basic::ConnectivityList& list = *m.GetConnectivityPtr(shape.type);
            if (empty) {
                EXPECT_TRUE(list.empty());
                continue;
            }
            ASSERT_EQ(list.size(), elements.size());
            for (std::size_t i = 0; i < elements.size(); ++i)
                EXPECT_EQ(list[i], db.AnsweredNodes(elements[i]));
        }
    }
    typedef CCorvaneMeshsetBasic Basic;
    int m_seen = 0;
};

TEST_P(Reentry, ListsEndAsTheLastCompletedRebuildSawThem) {
    const ReentryCase& c = GetParam();
    TestMeshset m(&db, 3, 0);
    Arm(m, c);
    // The query's outer operation: a rebuild for the mesh queries, the box for coordinates,
    // the reconciliation for colour and material queries.
    switch (c.call) {
        case HostCall::GetNodeCoordinates:
            m.UpdateBBox();
            break;
        case HostCall::GetMeshsetColor:
        case HostCall::SetMeshsetColor:
        case HostCall::GetMeshsetMaterialInfo:
            m.UpdateDefaultAttribute();
            break;
        default:
            m.CreateConnectivity();
            break;
    }
    ASSERT_FALSE(db.beforeAnswer) << "the hook never fired";
    ExpectLists(m, c.action == NestedAction::Clean);
    // The lists stay sound for drawing: every pointer reads its corner nodes.
    m.SetRepresentation(RepresentationShading, false);
    m.RunIM();
}

const ReentryCase kReentryCases[] = {
    {HostCall::GetElementNodes, 2, NestedAction::Grow, "ElementNodesGrow"},
    {HostCall::GetElementNodes, 2, NestedAction::Shrink, "ElementNodesShrink"},
    {HostCall::GetElementNodes, 2, NestedAction::Clean, "ElementNodesClean"},
    {HostCall::GetElementNodes, 4, NestedAction::Grow, "ElementNodesGrowInSecondShape"},
    {HostCall::GetEntitiesOfType, 1, NestedAction::Grow, "EntitiesGrow"},
    {HostCall::GetEntitiesOfType, 3, NestedAction::Shrink, "EntitiesShrink"},
    {HostCall::GetEntitiesOfType, 6, NestedAction::Clean, "EntitiesCleanAtLastShape"},
    {HostCall::GetNodeCoordinates, 2, NestedAction::Grow, "CoordinatesGrow"},
    {HostCall::GetNodeCoordinates, 2, NestedAction::Clean, "CoordinatesClean"},
    {HostCall::GetMeshsetColor, 3, NestedAction::Grow, "ColorQueryGrow"},
    {HostCall::GetMeshsetColor, 1, NestedAction::Shrink, "ColorQueryShrink"},
    {HostCall::SetMeshsetColor, 2, NestedAction::Clean, "ColorWriteClean"},
    {HostCall::GetMeshsetMaterialInfo, 1, NestedAction::Grow, "MaterialGrow"},
};

INSTANTIATE_TEST_SUITE_P(Hosts, Reentry, ::testing::ValuesIn(kReentryCases),
                         [](const ::testing::TestParamInfo<ReentryCase>& info) {
                             return std::string(info.param.name);
                         });

class ReentrantRead : public MeshsetFixture {};

TEST_F(ReentrantRead, AWalkDuringARebuildAfterTheMeshChangedReadsNoFreedStorage) {
    // A host that computes a range while a rebuild after a mesh change is under way (from a
    // progress report, say): the list being rebuilt must hold no pointer of the earlier run,
    // whose node storage the change freed. AddressSanitizer sees any such read.
    for (int i = 0; i < 3; ++i) AddTri(1, 2, 3);
    TestMeshset m(&db, 3, 0);
    m.shellTable[FunctionResultValid] = true;
    // The change: the earlier triangles go (their node storage is freed), others come.
    for (unsigned int tri : db.ElementsOfType(handle, moab::MBTRI)) db.DeleteElement(tri);
    for (int i = 0; i < 5; ++i) AddTri(2, 3, 4);
    std::vector<double> values = {1, 2, 3, 4, 5, 6, 7, 8};
    int seen = 0;
    bool walked = false;
    db.beforeAnswer = [&](HostCall call) {
        if (call != HostCall::GetElementNodes || ++seen != 1) return;
        db.beforeAnswer = nullptr;
        walked = m.SetCurrentAnalysisResult(1, 1, 4, 0, &values);
    };
    m.CreateConnectivity();
    EXPECT_TRUE(walked);
    const std::vector<unsigned int> tris = db.ElementsOfType(handle, moab::MBTRI);
    const CCorvaneMeshsetBasic::ConnectivityList& list = *m.GetConnectivityPtr(moab::MBTRI);
    ASSERT_EQ(list.size(), tris.size());
    for (std::size_t i = 0; i < tris.size(); ++i) EXPECT_EQ(list[i], db.AnsweredNodes(tris[i]));
    // And the walk after the rebuild takes every triangle's corners.
    ASSERT_TRUE(m.SetCurrentAnalysisResult(1, 1, 4, 0, &values));
    double lo = 0, hi = 0;
    m.GetResultRange(lo, hi);
    EXPECT_EQ(lo, 2.0);
    EXPECT_EQ(hi, 4.0);
}

class ReentrantBox : public MeshsetFixture {};

TEST_F(ReentrantBox, ANestedBoxOfTheGrownMeshStands) {
    AddTri(1, 2, 3);
    TestMeshset m(&db, 3, 0);
    int seen = 0;
    db.beforeAnswer = [&](HostCall call) {
        if (call != HostCall::GetNodeCoordinates || ++seen != 2) return;
        db.beforeAnswer = nullptr;
        AddTri(1, 2, db.AddNode(-7.0, 9.0, 0.5));
        EXPECT_TRUE(m.UpdateBBox());
    };
    EXPECT_TRUE(m.UpdateBBox());
    double box[6];
    m.GetBBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    const double expected[6] = {-7.0, 1.0, 0.0, 9.0, 0.0, 0.5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(box[i], expected[i]) << i;
}

TEST_F(ReentrantBox, ANestedBoxOfAnEmptiedMeshsetStandsAsNotFound) {
    const unsigned int tri = AddTri(1, 2, 3);
    TestMeshset m(&db, 3, 0);
    db.beforeAnswer = [&](HostCall call) {
        if (call != HostCall::GetNodeCoordinates) return;
        db.beforeAnswer = nullptr;
        db.DeleteElement(tri);
        EXPECT_FALSE(m.UpdateBBox());
    };
    EXPECT_FALSE(m.UpdateBBox());
    double minX, maxX, minY, maxY, minZ, maxZ;
    m.GetBBox(minX, maxX, minY, maxY, minZ, maxZ);
    EXPECT_GT(minX, maxX);
}

// Colour stores that lie: each answer has one defined outcome.
class HostileColorStore : public MeshsetFixture {};

TEST_F(HostileColorStore, EachAnswerHasADefinedOutcome) {
    const unsigned int red = PackColor(200, 10, 20, 77);
    struct Case {
        ColorStoreAnswer answer;
        unsigned char expectedModel[3];
        unsigned char expectedAlpha;
        bool hostHoldsMeshsetColour;  // the store holds what the meshset has afterwards
    } cases[] = {
        // True without writing: the zero the library starts from is read, black with alpha 0.
        {ColorStoreAnswer::TrueWithoutWriting, {0, 0, 0}, 0, false},
        // A value written with false is ignored: the meshset's own colour goes to the host.
        {ColorStoreAnswer::GarbageAndFalse, {1, 2, 3}, 255, true},
        // A store that ignores writes: the meshset keeps its own colour, the store stays empty;
        // the stored edge colour still brings its alpha.
        {ColorStoreAnswer::IgnoreWrites, {1, 2, 3}, 77, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        TestMeshDatabase store;
        const unsigned int h = store.AddMeshset(3, 0);
        store.StoreColor(h, CCorvaneMeshsetBasic::kColorEdge, red);
        store.colorStoreAnswer = c.answer;
        TestMeshset m(&store, 3, 0);
        m.SetModelColor(1, 2, 3);
        store.ForgetColor(h, CCorvaneMeshsetBasic::kColorModel);
        m.UpdateDefaultAttribute();
        unsigned char rgb[3];
        m.GetModelColor(rgb[0], rgb[1], rgb[2]);
        EXPECT_EQ(rgb[0], c.expectedModel[0]);
        EXPECT_EQ(rgb[1], c.expectedModel[1]);
        EXPECT_EQ(rgb[2], c.expectedModel[2]);
        unsigned char alpha = 0;
        m.GetMeshsetAlpha(alpha);
        EXPECT_EQ(alpha, c.expectedAlpha);
        EXPECT_EQ(store.HasStoredColor(h, CCorvaneMeshsetBasic::kColorModel),
                  c.hostHoldsMeshsetColour);
    }
}

TEST_F(HostileColorStore, MaterialTextLeftUnwrittenKeepsTheTextThatWasThere) {
    db.SetMaterial(handle, "PA66 GF30");
    TestMeshset m(&db, 3, 0);
    m.UpdateDefaultAttribute();
    db.SetMaterial(handle, "PP");
    db.materialUnwritten = true;
    m.UpdateDefaultAttribute();
    std::string text;
    m.GetMaterialInfo(text);
    EXPECT_EQ(text, "PA66 GF30");
}

TEST_F(HostileColorStore, AMaterialQueryThatReplacesTheTextWritesIntoNoFreedStorage) {
    db.SetMaterial(handle, std::string(200, 'm'));  // beyond any small-string buffer
    TestMeshset m(&db, 3, 0);
    m.SetMaterialInfo("short");
    db.beforeAnswer = [&](HostCall call) {
        if (call != HostCall::GetMeshsetMaterialInfo) return;
        m.SetMaterialInfo(std::string(500, 'n'));  // moves the member's storage
    };
    m.UpdateDefaultAttribute();
    std::string text;
    m.GetMaterialInfo(text);
    EXPECT_EQ(text, std::string(200, 'm'));
}

}  // namespace
}  // namespace corvane_test
