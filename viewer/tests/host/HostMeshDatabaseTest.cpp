// The viewer's mesh database in process: its handle conventions and stores, and the library's
// meshsets built on it.
#include "host/HostMeshDatabase.h"
#include "scene/MeshsetFactory.h"
#include "support/SmallModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

using namespace corvane_view;

constexpr int kPlastic = CorvaneDrawIt::CCorvanePlastic::kItemTypeCode;

TEST(HostMeshDatabase, HandlesFollowMoabConventions) {
    MeshModel model = SmallModel();
    HostMeshDatabase database(model, 1, 42.5);
    // Both outputs start at 7, so the checks below show that each call wrote its answer: an index
    // past the last plastic meshset must store 0, not leave the variable alone.
    unsigned int plastic = 7, missing = 7;
    database.FindMeshsetHandle(kPlastic, 0, &plastic);
    database.FindMeshsetHandle(kPlastic, 1, &missing);
    EXPECT_EQ(TypeOfHandle(plastic), moab::MBENTITYSET);
    EXPECT_EQ(missing, 0u);

    moab::Range tets;
    database.GetEntitiesOfType(plastic, moab::MBTET, tets, false);
    ASSERT_EQ(tets.size(), 1u);
    const unsigned int tet = *tets.begin();
    EXPECT_EQ(TypeOfHandle(tet), moab::MBTET);
    const unsigned int* nodes = nullptr;
    int count = 0;
    database.GetElementNodes(tet, nodes, count, true, nullptr);
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(std::vector<unsigned int>(nodes, nodes + 4), (std::vector<unsigned int>{1, 2, 3, 4}));

    // The vertices of a meshset are those of its elements: node 5 and 6 belong to none here.
    moab::Range vertices;
    database.GetEntitiesOfType(plastic, moab::MBVERTEX, vertices, false);
    // MOAB numbers the vertex type 0, so a vertex handle has no type bits and equals its node
    // number; that is why plain 1 to 4 can be compared here.
    EXPECT_EQ(std::vector<unsigned int>(vertices.begin(), vertices.end()),
              (std::vector<unsigned int>{1, 2, 3, 4}));

    double xyz[3] = {0, 0, 0};
    const unsigned int node4 = 4, node9 = 9;
    database.GetNodeCoordinates(&node4, 1, xyz);
    EXPECT_EQ(xyz[2], 1.0);
    // The buffer still holds node 4's position from the call before, so a NaN here can only come
    // from the lookup of the unknown node itself.
    database.GetNodeCoordinates(&node9, 1, xyz);
    EXPECT_TRUE(std::isnan(xyz[0]));

    // The second and third constructor arguments come back as settings; 42.5 has an exact binary
    // form, so comparing with == is sound.
    EXPECT_EQ(database.GetSettings()->solverKind, 1);
    EXPECT_EQ(database.GetSettings()->resultThreshold, 42.5);
}

TEST(HostMeshDatabase, HandleZeroAndForeignHandlesAnswerNothing) {
    MeshModel model = SmallModel();
    HostMeshDatabase database(model, 0, 0.0);
    // Three ways to miss: the null handle, a meshset id that is not in the model, and a
    // tetrahedron's handle given where a meshset's is expected.
    for (unsigned int handle :
         {0u, MakeHandle(moab::MBENTITYSET, 99), MakeHandle(moab::MBTET, 1)}) {
        SCOPED_TRACE(handle);
        moab::Range range;
        database.GetEntitiesOfType(handle, moab::MBVERTEX, range, false);
        // Both queries add to the same range, so the one emptiness check covers vertices and
        // tetrahedra.
        database.GetEntitiesOfType(handle, moab::MBTET, range, false);
        EXPECT_TRUE(range.empty());
        database.SetMeshsetColor(handle, 0, 0xff0000ffu);
        unsigned int packed = 0;
        // Reading back right after the write shows that a colour set on such a handle is dropped,
        // not stored under a new key.
        EXPECT_FALSE(database.GetMeshsetColor(handle, 0, &packed));
        std::string material = "left over";
        database.GetMeshsetMaterialInfo(handle, &material);
        EXPECT_EQ(material, "");
    }
    const unsigned int* nodes = nullptr;
    int count = 0;
    database.GetElementNodes(MakeHandle(moab::MBTET, 2), nodes, count, true, nullptr);
    EXPECT_EQ(nodes, nullptr);
}

TEST(HostMeshDatabase, LibraryMeshsetsTakeColoursMaterialAndConnectivityFromIt) {
    MeshModel model = SmallModel();
    HostMeshDatabase database(model, 0, 0.0);
    DrawContext context;
    context.database = &database;
    // Declared after the model, database and context, the meshset is destroyed before them; keep
    // this order, since it is built from pointers to the last two.
    const MeshsetPtr meshset =
        CreateMeshset(CorvaneDrawIt::CCorvanePlastic::kItemTypeCode, &database, 0, &context);
    ASSERT_NE(meshset, nullptr);
    meshset->SetAttribute();
    EXPECT_EQ(meshset->GetConnectivityPtr(moab::MBTET)->size(), 1u);
    // A shape the meshset does not have gives an empty list, not a null pointer.
    EXPECT_EQ(meshset->GetConnectivityPtr(moab::MBTRI)->size(), 0u);
    std::string material;
    meshset->GetMaterialInfo(material);
    EXPECT_EQ(material, "PP");
    // The plastic's default model colour went to the store with alpha 255.
    unsigned int packed = 0;
    ASSERT_TRUE(database.GetMeshsetColor(meshset->GetMeshsetHandel(), 0, &packed));
    // The bytes are packed from the lowest up, 255, 255, 198 and then alpha 255 on top, which
    // makes 0xffc6ffff.
    EXPECT_EQ(packed, 255u | (255u << 8) | (198u << 16) | (255u << 24));
    EXPECT_EQ(database.ColorStore().size(), 7u);
    // The function table travels in the smart pointer's deleter, so the call takes the raw meshset
    // as its first argument.
    EXPECT_STREQ(meshset.get_deleter().ops->pipelineName(meshset.get(), true),
                 "PipelineShadingGPU");
    EXPECT_EQ(CreateMeshset(2, &database, 0, &context), nullptr);  // a code without a class
}

}  // namespace
}  // namespace corvane_view_test
